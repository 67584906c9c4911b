// SPDX-License-Identifier: MIT
// Values decided by the table where a card alone leaves them unsure: a table's cards show the
// inks of one palette and the figures of one drawing, so an ink that fixed hue bands cannot name
// (a teal green, a pink red) is named by where it lies among the table's other inks, and a
// figure drawn unlike the usual ones by its likeness to the table's other figures.
#pragma once

#include <optional>
#include <vector>

#include "vision/cardreading.h"
#include "vision/figures.h"

namespace sethulp::vision {

// A card read at its place, with the figures it was read from (none where no card was read).
struct PlaceReading {
    CardRead read;
    std::optional<CardFigures> figures;
};

// Cards whose figures touch so closely along their sides that they were taken as one mark, cut
// into two or three figures of equal breadth, where the parts read as one shape and each is as
// broad as the figures of that shape read apart on the table. Their count, shape and fill are
// then read from the parts. A mark as broad as one such figure is one: a figure that seems to run
// along the card (an S-shaped wave that leans far, a small diamond nearly as thick as long).
void FiguresByTable(std::vector<PlaceReading>& places);

// The colour of each card left unsure, when the table's inks form three clusters clearly
// apart on the colour circle, each of a hue that one of the three colours can have, or on a
// table of two colours two such clusters, each in a different colour's range; and every colour
// already read agrees with its cluster's name. Otherwise nothing changes.
void ColoursByTable(std::vector<PlaceReading>& places);

// The shape of each card left unsure whose figures measure clearly like those of one shape read
// on the table, and far from the others' (where every shape was read, also when they lie far
// nearer one shape than the others); or, where only two shapes were read, unsure cards that
// measure alike and far from both show the third. Where no wave was read and the ovals and
// diamonds read are symmetric, unsure cards alike whose figures all bend are waves first. Their
// count and fill are then read too. The steps run again for as long as they tell another card,
// whose figures the others are then compared with too.
void ShapesByTable(std::vector<PlaceReading>& places);

// The fill of each card left unsure whose shape is known and whose figures all measure clearly
// like the figures of one fill read on the table, outline only or shaded, and far from those of
// the other fills (of the solid ones only where the figures show no light pixels), unless they
// lie far past the figures of their own shape and that fill towards another fill. A card whose
// figures show light pixels and lie between the open and the solid figures of its own shape,
// far from both, is shaded where no figure of that shape was read shaded; so is one whose
// figures show no light pixels and are far weaker than every solid figure, or whose ink is far
// weaker than that of the solid cards of its colour (a tint in a thin outline). A card still
// unsure whose figures show light pixels takes the fill, open or shaded, whose figures its own lie
// clearly with ring by ring from the edge in, compared with the figures then read, those that the
// table told among them: first its own shape's, whose rings it needs to reach less deep, then
// every shape's. Where open and solid figures were read and no
// shaded ones, unsure cards of more than one shape whose figures all measure alike and far from
// both are shaded. A table's shaded figures are drawn alike and so
// are its open ones, while the fixed bands must hold for every drawing (a small figure's outline
// blurs into its inside). The steps run again for as long as they tell another card, whose
// figures the others are then compared with too.
void FillsByTable(std::vector<PlaceReading>& places);

// A table of twelve cards nearly always shows all three fills, and its shaded figures are drawn
// alike. Where no card is read solid and the figures of the cards read shaded fall apart into
// kinds that no chain of alike figures links, the shaded value is named for two kinds of figure:
// a drawing whose solid fill is a tint, or stripes beside a tint, whose solid figures the fixed
// measures took for shaded ones. Which kind is which the table does not tell, so every card read
// shaded is left empty.
void ShadedOfTwoKinds(std::vector<PlaceReading>& places);

// No two cards of the deck are equal: where two places read whole read alike, some value of one
// of them is wrong, and which the reading does not tell. Every value of both is left empty.
void EqualCardsEmptied(std::vector<PlaceReading>& places);

}  // namespace sethulp::vision
