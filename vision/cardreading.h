// SPDX-License-Identifier: MIT
// Reads the cards of the game from a picture: a screenshot of a table of cards, a picture of a
// puzzle page, a photo. A card is a light rectangle with rounded corners that shows one, two or
// three equal figures along its long side; it is found by its white or, where that does not
// show, by its figures. The cards of the largest size in the picture are read, smaller ones (a
// page's list of sets already found) and everything off the table's grid are ignored.
//
// The reader never guesses: a value whose measure falls near a boundary between two values is
// returned as kNotSure, so that a person enters it; a wrong value would silently give wrong sets.
//
// This layer knows neither Qt nor the windows: it takes plain pixels and returns value indices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sethulp::vision {

// A picture of 32-bit pixels, each stored as the bytes blue, green, red and one that is
// ignored: QImage's Format_RGB32 on a little-endian machine. Rows are bytesPerLine apart.
struct PixelView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t bytesPerLine = 0;
};

inline constexpr int kAttributeCount = 4;
inline constexpr int kNotSure = -1;

// Where a card lies in the picture: its upright bounding rectangle, in picture pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One card. values[a - 1] is attribute a (1 count, 2 colour, 3 shape, 4 fill) as the value
// index in the deck's order, or kNotSure:
//   count:  0 one figure, 1 two, 2 three
//   colour: 0 red, 1 green, 2 the third colour (purple, violet or blue)
//   shape:  0 oval, 1 diamond, 2 wave
//   fill:   0 outline only, 1 shaded (stripes, hatching or a light tint), 2 solid
struct CardRead {
    std::array<int, kAttributeCount> values{kNotSure, kNotSure, kNotSure, kNotSure};
    Box where;

    bool Whole() const;
};

// The places of the table's grid in reading order, rows from top to bottom, each from left to
// right: the k-th is the table's k-th card, and a place where no card could be read is there
// too, with every value kNotSure, so that no card moves into another's place. Where the cards
// found form no grid (scattered on a page), the cards found in reading order: cards whose
// vertical middles lie within half a card's height of each other form a row. Empty when the
// picture holds no card. Any size of picture is accepted; the caller limits what it decodes.
std::vector<CardRead> ReadCards(const PixelView& picture);

}  // namespace sethulp::vision
