// SPDX-License-Identifier: MIT
// Second stage of the reader: the figures on one card, and the colours they are drawn in.
#pragma once

#include <opencv2/core.hpp>
#include <optional>
#include <vector>

#include "vision/cardfinding.h"

namespace sethulp::vision {

// A card shows one to three figures, of one size: each at least this share of the largest
// one's length.
inline constexpr int kMostFigures = 3;
inline constexpr double kSameFigureLength = 0.85;

// A figure's extent along its own axes (from its second moments: a diamond's diagonals, an
// oval's length), which hold however the card lies.
struct Figure {
    std::vector<cv::Point> outline;  // in the card's own pixels
    double area = 0;
    cv::Point2d centre;
    cv::Point2d axis;  // unit vector along its length
    double length = 0;
    double thickness = 0;
};

// One card cut out of the picture, with what the attributes are read from.
struct CardFigures {
    cv::Mat bgr;                  // the card's bounding rectangle
    cv::Vec3d white;              // the card's own white (blue, green, red)
    cv::Vec3d ink;                // the figures' colour where it is strongest
    cv::Mat colourMask;           // figure pixels drawn in that strong colour
    std::vector<Figure> figures;  // one to three, largest first
    // Each figure runs across the card's length, as figures do: marks that run along it
    // are figures that touch and were taken as one, whose count, shape and fill are unknown.
    bool figuresApart = true;
    // The figures stand in the card's middle, as all of a card's figures do: none was lost.
    bool figuresCentred = true;
    // Ink that is no figure, yet nearly of a figure's size: a figure too faint or too broken
    // to be measured, or one cut by the edge of a region that is only part of a card.
    bool strayFigure = false;
    // The card's long axis (unit vector), when the card is oblong enough to show it: figures
    // stand side by side along it.
    std::optional<cv::Point2d> cardAxis;
};

// A card is oblong when its long side is at least this many times its short side; only then
// does it show which way it lies.
inline constexpr double kOblongCard = 1.15;

// The figures on a candidate card, or nothing when it is no card: too little of it is white
// (asked only of a candidate that the grid did not place), it shows no figure or more than
// three, its marks stand off its middle, or they have no colour (text on a white button) or
// none at their edges (grey marks around coloured ones).
std::optional<CardFigures> FindFigures(const cv::Mat& bgra, const CardCandidate& candidate);

// Pixel by pixel, how far a colour lies from the card's white (Euclidean, in BGR).
cv::Mat DistanceFrom(const cv::Mat& bgr, const cv::Vec3d& colour);

// How far a figure reaches along a direction (a unit vector), in pixels.
double ExtentAlong(const Figure& figure, const cv::Point2d& direction);

// The card's one mark cut across the card into `parts` slabs of equal breadth along its axis:
// figures that touch along their sides so closely that no waist, inside or seam shows between
// them. Nothing where the card shows no axis or more than one mark, or where the slabs are not
// figures of one size that run across the card.
std::optional<CardFigures> CutIntoEqualParts(const CardFigures& card, int parts);

}  // namespace sethulp::vision
