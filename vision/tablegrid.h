// SPDX-License-Identifier: MIT
// The table's grid: the cards of a table lie in rows and columns of even pitch, so each card
// found has a place, and a place where no card was found is known too. Reading by place keeps
// every card in its own slot when one of them is missed, and leaves out what lies off the grid
// (a panel, a button, a card of the sets already found).
#pragma once

#include <opencv2/core.hpp>
#include <optional>
#include <vector>

namespace sethulp::vision {

inline constexpr int kNoCardFound = -1;

// The fewest cards of one size that show a table: fewer, found by their white or by their
// figures, may be a white panel with a coloured mark or two small cards, and form no grid.
inline constexpr std::size_t kLeastTableCards = 3;

// One place of the grid: where a card of the table's size lies there, and the index of the
// found card that lies there, or kNoCardFound.
struct GridPlace {
    cv::Rect box;
    int card = kNoCardFound;
};

// The places of the grid that the found cards (their boxes) lie in, in reading order: rows from
// top to bottom, each from left to right. Nothing when they form no grid: too few cards, rows
// or columns of uneven pitch, or a grid mostly empty (cards scattered on a page).
std::optional<std::vector<GridPlace>> TableGrid(const std::vector<cv::Rect>& cards,
                                                const cv::Size& picture);

// The lines of places one pitch beyond the edges of the cards' grid (a column to its left and
// one to its right, a row above and one below, where the grid shows that pitch), each line only
// where all its places lie within the picture: where a whole line of cards went unfound, it lies
// there. Nothing when the cards form no grid.
std::vector<std::vector<cv::Rect>> LinesBeyond(const std::vector<cv::Rect>& cards,
                                               const cv::Size& picture);

}  // namespace sethulp::vision
