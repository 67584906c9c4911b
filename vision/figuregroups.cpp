// SPDX-License-Identifier: MIT
#include "vision/figuregroups.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>

#include "vision/cardfinding.h"
#include "vision/figures.h"
#include "vision/tablegrid.h"

namespace sethulp::vision {
namespace {

// Ink: pixels whose channels spread at least this far (white, grey and black text spread
// nearly none; even a figure's thin outline, blurred, spreads more).
constexpr int kInkChroma = 50;
// A figure is at least this many pixels, at least this thick, and this many times as long as
// thick at most; it fills less of its rectangle than a button or a coloured bar does (a
// stadium-shaped oval fills 0.9).
constexpr double kLeastFigureArea = 40;
constexpr double kLeastThickness = 3;
constexpr double kMostElongation = 8;
constexpr double kMostRectangleFill = 0.93;
// Two figures of one card: of one size (lengths within kSameFigureLength, areas within this
// share), lying the same way, side by side across their length, their middles at most this
// many thicknesses apart.
constexpr double kSameArea = 0.7;
constexpr double kParallel = 0.9;
constexpr double kMostAlongCosine = 0.35;
constexpr double kMostSpacing = 2.4;
// Within a card the figures are evenly spaced; a gap this many times the narrowest one in a
// row of figures parts two cards.
constexpr double kCardGap = 1.25;
// Words and letters of a line of text lie end to end closer than this share of their height.
constexpr double kTextGap = 1.0;
// The estimated card: this many times as wide as its figures are long, and as long as this
// many times its width.
constexpr double kCardWidthPerFigure = 1.5;
constexpr double kCardLengthPerWidth = 1.5;

struct Mark {
    cv::Point2d centre;
    cv::Point2d axis;
    double length = 0;
    double thickness = 0;
    double area = 0;
};

std::vector<Mark> MarksOf(const cv::Mat& bgra) {
    const auto [darkest, lightest] = ChannelExtremesOf(bgra);
    const cv::Mat ink = (lightest - darkest) >= kInkChroma;
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(ink, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Mark> marks;
    for (const std::vector<cv::Point>& outline : outlines) {
        const double area = cv::contourArea(outline);
        if (area < kLeastFigureArea) {
            continue;
        }
        // The axes from the second moments, which a diamond's diagonals are (its smallest
        // rectangle lies along a side), and the extent along each.
        const cv::Moments moments = cv::moments(outline);
        const double angle = 0.5 * std::atan2(2 * moments.mu11, moments.mu20 - moments.mu02);
        const cv::Point2d axis(std::cos(angle), std::sin(angle));
        const cv::Point2d centre(moments.m10 / moments.m00, moments.m01 / moments.m00);
        double along[2] = {0, 0};
        double across[2] = {0, 0};
        for (const cv::Point& point : outline) {
            const cv::Point2d offset = cv::Point2d(point) - centre;
            const double a = offset.dot(axis);
            const double b = offset.x * -axis.y + offset.y * axis.x;
            along[0] = std::min(along[0], a);
            along[1] = std::max(along[1], a);
            across[0] = std::min(across[0], b);
            across[1] = std::max(across[1], b);
        }
        const double length = along[1] - along[0];
        const double thickness = across[1] - across[0];
        if (thickness < kLeastThickness || length > kMostElongation * thickness ||
            area > kMostRectangleFill * length * thickness) {
            continue;
        }
        marks.push_back({centre, axis, length, thickness, area});
    }
    return marks;
}

bool OneSize(const Mark& a, const Mark& b) {
    return std::min(a.length, b.length) >= kSameFigureLength * std::max(a.length, b.length) &&
           std::min(a.area, b.area) >= kSameArea * std::max(a.area, b.area);
}

// Whether a mark is a word of a line of text (a heading in the cards' colours): a mark of
// another size (a letter, a shorter word) lies end to end with it, closer than it is thick. End
// to end with a figure lie only the figures of the neighbouring cards, of its own size, which
// may be as close on small cards that nearly touch.
bool InALineOfText(const Mark& mark, const std::vector<Mark>& marks) {
    const cv::Point2d across(-mark.axis.y, mark.axis.x);
    return std::any_of(marks.begin(), marks.end(), [&](const Mark& other) {
        const cv::Point2d between = other.centre - mark.centre;
        if (&other == &mark || OneSize(mark, other) ||
            std::abs(between.dot(across)) > mark.thickness / 2) {
            return false;
        }
        // The other mark's extent along this one's axis.
        const double cosine = std::abs(other.axis.dot(mark.axis));
        const double extent =
            other.length * cosine + other.thickness * std::sqrt(std::max(0.0, 1 - cosine * cosine));
        const double gap = std::abs(between.dot(mark.axis)) - (mark.length + extent) / 2;
        return gap < kTextGap * mark.thickness;
    });
}

bool OfOneCard(const Mark& a, const Mark& b) {
    const cv::Point2d between = b.centre - a.centre;
    const double distance = std::hypot(between.x, between.y);
    return OneSize(a, b) && std::abs(a.axis.dot(b.axis)) >= kParallel &&
           std::abs(between.dot(a.axis)) <= kMostAlongCosine * distance &&
           distance <= kMostSpacing * std::max(a.thickness, b.thickness);
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) {
        i = parent[i] = parent[parent[i]];
    }
    return i;
}

// A row of linked figures, parted into cards at its wide gaps; rows of more than three figures
// with no wide gap are no cards.
void AddGroups(const std::vector<Mark>& marks, std::vector<std::size_t> row,
               std::vector<FigureGroup>& groups) {
    const cv::Point2d across = marks[row.front()].axis;
    const cv::Point2d along(-across.y, across.x);
    std::sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) {
        return marks[a].centre.dot(along) < marks[b].centre.dot(along);
    });
    std::vector<double> gaps;
    for (std::size_t i = 1; i < row.size(); ++i) {
        gaps.push_back((marks[row[i]].centre - marks[row[i - 1]].centre).dot(along));
    }
    const double narrowest = gaps.empty() ? 0 : *std::min_element(gaps.begin(), gaps.end());
    std::size_t first = 0;
    for (std::size_t end = 1; end <= row.size(); ++end) {
        if (end < row.size() && gaps[end - 1] <= kCardGap * narrowest) {
            continue;
        }
        const auto count = static_cast<int>(end - first);
        if (count <= kMostFigures) {
            FigureGroup group;
            group.figureAxis = across;
            for (std::size_t i = first; i < end; ++i) {
                group.middle += marks[row[i]].centre / static_cast<double>(count);
                group.centres.push_back(marks[row[i]].centre);
                group.figureLength = std::max(group.figureLength, marks[row[i]].length);
            }
            const double width = kCardWidthPerFigure * group.figureLength;
            const double length = kCardLengthPerWidth * width;
            const bool acrossIsX = std::abs(across.x) >= std::abs(across.y);
            const cv::Size2d size =
                acrossIsX ? cv::Size2d(width, length) : cv::Size2d(length, width);
            group.box = cv::Rect(cvRound(group.middle.x - size.width / 2),
                                 cvRound(group.middle.y - size.height / 2), cvRound(size.width),
                                 cvRound(size.height));
            groups.push_back(group);
        }
        first = end;
    }
}

}  // namespace

std::vector<FigureGroup> FindFigureGroups(const cv::Mat& bgra) {
    const std::vector<Mark> found = MarksOf(bgra);
    std::vector<Mark> marks;
    for (const Mark& mark : found) {
        if (!InALineOfText(mark, found)) {
            marks.push_back(mark);
        }
    }
    std::vector<std::size_t> parent(marks.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t a = 0; a < marks.size(); ++a) {
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            if (OfOneCard(marks[a], marks[b])) {
                parent[Root(parent, a)] = Root(parent, b);
            }
        }
    }
    std::vector<std::vector<std::size_t>> rows(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        rows[Root(parent, i)].push_back(i);
    }
    std::vector<FigureGroup> groups;
    for (const std::vector<std::size_t>& row : rows) {
        if (!row.empty()) {
            AddGroups(marks, row, groups);
        }
    }
    // The table's figures are the largest that many groups share.
    std::sort(groups.begin(), groups.end(), [](const FigureGroup& a, const FigureGroup& b) {
        return a.figureLength > b.figureLength;
    });
    for (std::size_t first = 0; first < groups.size();) {
        std::size_t end = first;
        while (end < groups.size() &&
               groups[end].figureLength >= kSameSize * groups[first].figureLength) {
            ++end;
        }
        if (end - first >= kLeastTableCards) {
            return {groups.begin() + static_cast<std::ptrdiff_t>(first),
                    groups.begin() + static_cast<std::ptrdiff_t>(end)};
        }
        first = end;
    }
    return {};
}

}  // namespace sethulp::vision
