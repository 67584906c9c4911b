// SPDX-License-Identifier: MIT
// Last stage of the reader: each attribute from one measure of the card's figures. Every
// measure has a band around each boundary in which the answer is kNotSure.
#pragma once

#include <optional>
#include <vector>

#include "vision/figures.h"

namespace sethulp::vision {

// 0, 1, 2 for one, two or three equal figures side by side across their long axis. Taken
// alone, like the fill, only when the shape is known (see ReadCards).
int ReadCount(const CardFigures& card);
// 0 red, 1 green, 2 purple, violet or blue: the hue of the figures' strongest pixels.
int ReadColour(const CardFigures& card);
// A band of hues in degrees, running from `from` up to `to`, round through 0 where `from` is
// the larger.
struct HueBand {
    double from;
    double to;
};
bool InBand(double hue, const HueBand& band);
// The hue of the figures' strongest pixels, in degrees from 0 to 360, when they show one ink.
std::optional<double> InkHue(const CardFigures& card);
// What a figure's shape is read from: how much of its hull it fills, its deepest hollow along
// a side as a share of its thickness, how much of its rectangle it fills, and how much of it
// stays in place mirrored across its long axis. Nothing for an outline that shows two figures
// touching end to end, or one broken open.
struct ShapeMeasures {
    double solidity = 0;
    double hollow = 0;
    double fill = 0;
    double mirror = 0;
};
std::optional<ShapeMeasures> MeasureShape(const Figure& figure);
// The shape that one figure's outline shows by the fixed measures, or kNotSure.
int ReadFigureShape(const Figure& figure);
// 0 oval, 1 diamond, 2 wave: how deep the outline's hollows are and how much of its
// rectangle the figure fills. All figures must agree.
int ReadShape(const CardFigures& card);
// 0 outline only, 1 shaded, 2 solid: how much colour lies inside the outline, against the
// colour of the outline itself. All figures must agree.
int ReadFill(const CardFigures& card);
// The fill that each figure's own outline and inside show by the fixed measures, or kNotSure,
// one per figure; nothing where the card's fill cannot be read at all.
std::vector<int> ReadFigureFills(const CardFigures& card);
// What a figure's fill is compared by with the other figures on its table: how strong the colour
// is in the deeper half of the figure, against the outline's, and what share of those pixels is
// light. One per figure; nothing where ReadFill could not read the card or a figure is too thin.
// Its rings too: the colour's strength in each ring of whole pixels from the edge, from the
// second (past the anti-aliased edge) in, as deep as each ring holds enough pixels to tell.
struct FillMeasures {
    double strength = 0;
    double light = 0;
    std::vector<double> rings;
};
std::optional<std::vector<FillMeasures>> MeasureFills(const CardFigures& card);

}  // namespace sethulp::vision
