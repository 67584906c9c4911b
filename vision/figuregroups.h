// SPDX-License-Identifier: MIT
// Cards found by their figures: whatever the page and however faint a card's edge, its figures
// show their coloured ink clearly. A card is a group of one to three equal figures side by side
// across their length, evenly spaced; the gap to the next card's figures is wider.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace sethulp::vision {

// Cards of one size, or the figures of cards of one size: each at least this share of the
// largest one's length.
inline constexpr double kSameSize = 0.8;

struct FigureGroup {
    cv::Point2d middle;                // of the figures, which is the card's middle
    cv::Point2d figureAxis;            // unit vector along the figures' length, across the card
    double figureLength = 0;           // the longest figure's
    std::vector<cv::Point2d> centres;  // of its figures
    // Where the card lies, as far as its figures tell: as wide as the figures are long and
    // some, and half as long again.
    cv::Rect box;
};

// The groups of the largest figures that make at least three groups, each within kSameSize of
// the largest (the table's cards, not the smaller ones of a panel of sets found), in no order.
// `bgra` is the whole picture.
std::vector<FigureGroup> FindFigureGroups(const cv::Mat& bgra);

}  // namespace sethulp::vision
