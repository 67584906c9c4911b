// SPDX-License-Identifier: MIT
#include "vision/cardfinding.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <opencv2/imgproc.hpp>

namespace sethulp::vision {
namespace {

// Cards are looked for in a copy no longer than this on its long side: a 4K screenshot is
// searched whole (at half its size, the figures of its smallest cards cut their light regions
// apart), an 8K one at a quarter of its pixels. The figures are read from the full picture.
constexpr int kLongestSearchSide = 4000;
// The levels tried, strictest first: whiteness at falling levels, then one of brightness, just
// below the grey of an off-white card and above the palest grey of a page, sharp and smoothed.
// Tried last, they only add the cards that whiteness does not show.
struct Level {
    Lightness measure;
    int level;
};
constexpr std::array<Level, 7> kLevels = {{{Lightness::Whiteness, 245},
                                           {Lightness::Whiteness, 228},
                                           {Lightness::Whiteness, 208},
                                           {Lightness::Whiteness, 182},
                                           {Lightness::Whiteness, 150},
                                           {Lightness::Brightness, 244},
                                           {Lightness::SmoothedBrightness, 244}}};
// The smallest card region in searched pixels: a long side of 24.
constexpr double kSmallestCardArea = 24.0 * 12.0;
// A card fills its bounding rectangle but for its rounded corners. Its light region may be
// notched where figures come close to the card's edge and cut its white there: then the
// region's hull fills the rectangle, and the region itself at least the lower share.
constexpr double kLeastRectangleFill = 0.86;
constexpr double kLeastNotchedFill = 0.6;
// Long side over short side. Cards are usually 1.3 to 1.8; a nearly square card is drawn by
// some puzzle pages, and two cards merged by a loose level are wider than this.
constexpr double kLargestAspect = 2.3;
// A region covering most of the picture is its background, not a card.
constexpr double kLargestShareOfPicture = 0.7;

enum class CardShape { None, Whole, Notched };

CardShape CardShapeOf(const std::vector<cv::Point>& outline, double pictureArea) {
    const double area = cv::contourArea(outline);
    if (area < kSmallestCardArea || area > kLargestShareOfPicture * pictureArea) {
        return CardShape::None;
    }
    const cv::RotatedRect rectangle = cv::minAreaRect(outline);
    const double longSide = std::max(rectangle.size.width, rectangle.size.height);
    const double shortSide = std::min(rectangle.size.width, rectangle.size.height);
    if (shortSide <= 0 || longSide / shortSide > kLargestAspect) {
        return CardShape::None;
    }
    const double rectangleArea = longSide * shortSide;
    if (area >= kLeastRectangleFill * rectangleArea) {
        return CardShape::Whole;
    }
    if (area < kLeastNotchedFill * rectangleArea) {
        return CardShape::None;
    }
    std::vector<cv::Point> hull;
    cv::convexHull(outline, hull);
    return cv::contourArea(hull) >= kLeastRectangleFill * rectangleArea ? CardShape::Notched
                                                                        : CardShape::None;
}

int Depth(const std::vector<cv::Vec4i>& hierarchy, int contour) {
    int depth = 0;
    for (int parent = hierarchy[static_cast<std::size_t>(contour)][3]; parent >= 0;
         parent = hierarchy[static_cast<std::size_t>(parent)][3]) {
        ++depth;
    }
    return depth;
}

}  // namespace

ChannelExtremes ChannelExtremesOf(const cv::Mat& picture) {
    std::vector<cv::Mat> channels;
    cv::split(picture, channels);
    ChannelExtremes extremes;
    cv::min(channels[0], channels[1], extremes.darkest);
    cv::min(extremes.darkest, channels[2], extremes.darkest);
    cv::max(channels[0], channels[1], extremes.lightest);
    cv::max(extremes.lightest, channels[2], extremes.lightest);
    return extremes;
}

cv::Mat Whiteness(const cv::Mat& bgra) {
    const auto [darkest, lightest] = ChannelExtremesOf(bgra);
    // darkest - (lightest - darkest), saturated at 0.
    cv::Mat whiteness;
    cv::addWeighted(darkest, 2.0, lightest, -1.0, 0.0, whiteness, CV_8U);
    return whiteness;
}

cv::Mat LightnessOf(const cv::Mat& bgra, Lightness measure) {
    if (measure == Lightness::Whiteness) {
        return Whiteness(bgra);
    }
    cv::Mat grey;
    cv::cvtColor(bgra, grey, bgra.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    if (measure == Lightness::SmoothedBrightness) {
        cv::medianBlur(grey, grey, 3);
    }
    return grey;
}

std::vector<CardCandidate> FindCardCandidates(const cv::Mat& bgra) {
    const int longSide = std::max(bgra.cols, bgra.rows);
    const double scale = std::min(1.0, static_cast<double>(kLongestSearchSide) / longSide);
    // A strip whose short side would shrink to nothing holds no card (and cannot be resized).
    if (cvRound(std::min(bgra.cols, bgra.rows) * scale) < 1) {
        return {};
    }
    cv::Mat searched = bgra;
    if (scale < 1.0) {
        cv::resize(bgra, searched, cv::Size(), scale, scale, cv::INTER_AREA);
    }
    const std::array<cv::Mat, 3> lightness = {LightnessOf(searched, Lightness::Whiteness),
                                              LightnessOf(searched, Lightness::Brightness),
                                              LightnessOf(searched, Lightness::SmoothedBrightness)};
    const double pictureArea = static_cast<double>(searched.cols) * searched.rows;

    std::vector<CardCandidate> candidates;
    std::vector<CardCandidate> lastResorts;
    cv::Mat light;
    const cv::Mat passage = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    for (const auto [measure, level] : kLevels) {
        cv::threshold(lightness[static_cast<std::size_t>(measure)], light, level - 1, 255,
                      cv::THRESH_BINARY);
        // A hairline border lets the card's white touch a white page corner to corner, through
        // its diagonal steps, and lighter anti-aliased pixels: widened by a pixel, it closes.
        cv::erode(light, light, passage);
        std::vector<std::vector<cv::Point>> outlines;
        std::vector<cv::Vec4i> hierarchy;
        // Every edge, nested: the outer edges of light regions lie at even depths, their holes
        // at odd ones. A card on a white page is a light region inside a hole of the page's.
        cv::findContours(light, outlines, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            std::vector<cv::Point>& outline = outlines[i];
            const CardShape shape = CardShapeOf(outline, pictureArea);
            const bool outerEdge = Depth(hierarchy, static_cast<int>(i)) % 2 == 0;
            // A hole with notches is no card's: two cards whose gap the page's light did
            // not enter, or more.
            if (shape == CardShape::None || (!outerEdge && shape == CardShape::Notched)) {
                continue;
            }
            for (cv::Point& point : outline) {
                point = cv::Point(cvRound(point.x / scale), cvRound(point.y / scale));
            }
            const cv::Rect box = cv::boundingRect(outline) & cv::Rect(0, 0, bgra.cols, bgra.rows);
            const bool whole = outerEdge && shape == CardShape::Whole;
            (whole ? candidates : lastResorts).push_back({std::move(outline), box, measure, level});
        }
    }
    // A card whose figures come close to its edge may show no whole light region: only one
    // with notches, or, when it has a border on a light page, the hole the border cuts into
    // the page's region. These come last, largest first, and only add what whole regions did
    // not show: a smaller one may be part of a card, or a figure's hole inside one.
    std::stable_sort(lastResorts.begin(), lastResorts.end(),
                     [](const auto& a, const auto& b) { return a.box.area() > b.box.area(); });
    candidates.insert(candidates.end(), std::make_move_iterator(lastResorts.begin()),
                      std::make_move_iterator(lastResorts.end()));
    return candidates;
}

}  // namespace sethulp::vision
