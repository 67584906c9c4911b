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
// The levels tried: whiteness at falling levels, strictest first, then one of brightness, just
// below the grey of an off-white card and above the palest grey of a page, sharp and smoothed.
// Tried later, they only add the cards that whiteness does not show; so does, last, a level that
// only the purest white passes: a card a shade off white (cream, pink, a grey of 250) on a white
// page, or a white card on a page a shade off it, whose hairline border JPEG wiped away in
// places, stands apart only there (as a hole in the page, or as a region of its own). Earlier,
// its regions would stand for cards that the noise along their edges had shrunk.
struct Level {
    Lightness measure;
    int level;
};
constexpr std::array<Level, 8> kLevels = {{{Lightness::Whiteness, 245},
                                           {Lightness::Whiteness, 228},
                                           {Lightness::Whiteness, 208},
                                           {Lightness::Whiteness, 182},
                                           {Lightness::Whiteness, 150},
                                           {Lightness::Brightness, 244},
                                           {Lightness::SmoothedBrightness, 244},
                                           {Lightness::Whiteness, 252}}};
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
// A card in the hole that its border cuts into a white page may be a little less white than the
// page: a cream card, whose rounded corners JPEG blurs into the page at every level that shows
// the cream as light. Its own white is looked for at a level this much looser than the page's.
constexpr int kHoleCardSlack = 17;

// A card whose figures cut its white apart shows no light region of card shape; the page
// around it still shows its outline, as a hole in the page's own colour. The page's colour is
// the commonest, in bins of kPageBin levels, among the pixels just around the regions of the
// brightness level (their holes filled: a card's figures lie in them), where a card's edge
// meets the page (a screenshot's desktop may cover more of the picture than the page does).
// The palest cards are 247 grey: a page lighter than kLightestPage leaves too little room for a
// tolerance between the two, and is left to the levels above.
constexpr int kPageBin = 8;
// The pixels looked at lie kPageRing deep past the regions' edges widened by kPageFromLight:
// past the pixel the level's erosion took, and the edge's anti-aliasing.
constexpr int kPageFromLight = 2;
constexpr int kPageRing = 2;
constexpr double kPalestCard = 247;
constexpr double kLightestPage = 243;
constexpr double kMostPageTolerance = 12;
// On a picture longer than this the page is looked at in a copy of half the size, for a
// quarter of the time and memory: a card's hole keeps its shape there (the card in it is then
// taken from the picture itself).
constexpr int kLongestPageSearchSide = 1000;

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

// A level's light regions with their holes filled (a card's figures lie in them), drawn at
// 1 / 2^shift of the size.
cv::Mat FilledRegions(const std::vector<std::vector<cv::Point>>& outlines,
                      const std::vector<cv::Vec4i>& hierarchy, const cv::Size& size, int shift) {
    cv::Mat filled = cv::Mat::zeros(size, CV_8U);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (Depth(hierarchy, static_cast<int>(i)) % 2 == 0) {
            const cv::Point* points = outlines[i].data();
            const int count = static_cast<int>(outlines[i].size());
            cv::fillPoly(filled, &points, &count, 1, cv::Scalar(255), cv::LINE_8, shift);
        }
    }
    return filled;
}

// The page's colour: the mean of the pixels around light regions (filled) in the commonest bin.
cv::Vec3d PageColour(const cv::Mat& bgra, const cv::Mat& lightRegions) {
    const auto widened = [&](int by) {
        cv::Mat wider;
        cv::dilate(lightRegions, wider,
                   cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * by + 1, 2 * by + 1)));
        return wider;
    };
    const cv::Mat around = widened(kPageFromLight + kPageRing) & ~widened(kPageFromLight);
    constexpr int kBins = 256 / kPageBin;
    std::vector<int> counts(kBins * kBins * kBins, 0);
    std::vector<cv::Vec3d> sums(counts.size(), cv::Vec3d(0, 0, 0));
    std::vector<cv::Point> ring;
    cv::findNonZero(around, ring);
    for (const cv::Point& at : ring) {
        const cv::Vec4b pixel = bgra.at<cv::Vec4b>(at);
        const std::size_t bin = static_cast<std::size_t>(
            ((pixel[0] / kPageBin) * kBins + pixel[1] / kPageBin) * kBins + pixel[2] / kPageBin);
        ++counts[bin];
        sums[bin] += cv::Vec3d(pixel[0], pixel[1], pixel[2]);
    }
    const auto commonest =
        static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    return counts[commonest] == 0 ? cv::Vec3d(255, 255, 255) : sums[commonest] / counts[commonest];
}

// The card in a hole of the page: the hull of its white (at `level`), without the fringe of
// neither page nor card that compression leaves around it, which may hold colour of its own
// (a green felt's ringing beside a card whose figures are faint).
std::vector<cv::Point> CardInHole(const std::vector<cv::Point>& hole, const cv::Mat& whiteness,
                                  int level) {
    const cv::Rect box = cv::boundingRect(hole);
    cv::Mat inHole = cv::Mat::zeros(box.size(), CV_8U);
    const std::vector<std::vector<cv::Point>> outline = {hole};
    cv::fillPoly(inHole, outline, cv::Scalar(255), cv::LINE_8, 0, -box.tl());
    cv::Mat white = (whiteness(box) >= level) & inHole;
    // A light speck in the fringe would widen the hull.
    cv::erode(white, white, cv::Mat());
    std::vector<std::vector<cv::Point>> parts;
    cv::findContours(white, parts, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Point> points;
    for (const std::vector<cv::Point>& part : parts) {
        points.insert(points.end(), part.begin(), part.end());
    }
    std::vector<cv::Point> hull;
    if (!points.empty()) {
        cv::convexHull(points, hull);
    }
    for (cv::Point& point : hull) {
        point += box.tl();
    }
    return hull;
}

// Cards in holes of card shape in the page's colour, with the whiteness level halfway between
// the page's and the palest card's that tells the card's white from its figures; nothing when
// the page is as light as a card. The page is looked at in the size of `lightRegions`.
std::vector<CardCandidate> PageHoles(const cv::Mat& searched, const cv::Mat& whiteness,
                                     const cv::Mat& lightRegions) {
    cv::Mat bgra = searched;
    if (lightRegions.size() != searched.size()) {
        cv::resize(searched, bgra, lightRegions.size(), 0, 0, cv::INTER_AREA);
    }
    const double toSearched = static_cast<double>(searched.cols) / bgra.cols;
    const double pageArea = static_cast<double>(bgra.cols) * bgra.rows;
    const double searchedArea = static_cast<double>(searched.cols) * searched.rows;
    const cv::Vec3d page = PageColour(bgra, lightRegions);
    const double lightest = std::max({page[0], page[1], page[2]});
    if (lightest > kLightestPage) {
        return {};
    }
    const double tolerance = std::min(kMostPageTolerance, (kPalestCard - lightest) / 2);
    cv::Mat pageMask;
    cv::inRange(bgra, cv::Scalar(page[0] - tolerance, page[1] - tolerance, page[2] - tolerance, 0),
                cv::Scalar(page[0] + tolerance, page[1] + tolerance, page[2] + tolerance, 255),
                pageMask);
    std::vector<std::vector<cv::Point>> outlines;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(pageMask, outlines, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    const double pageWhiteness =
        std::max(0.0, 2 * std::min({page[0], page[1], page[2]}) - lightest);
    const int level = cvRound((pageWhiteness + kPalestCard) / 2);
    std::vector<CardCandidate> holes;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const bool hole = hierarchy[i][3] >= 0;
        if (!hole || CardShapeOf(outlines[i], pageArea) != CardShape::Whole) {
            continue;
        }
        for (cv::Point& point : outlines[i]) {
            point = cv::Point(cvRound(point.x * toSearched), cvRound(point.y * toSearched));
        }
        std::vector<cv::Point> card = CardInHole(outlines[i], whiteness, level);
        if (card.size() >= 3 && CardShapeOf(card, searchedArea) == CardShape::Whole) {
            holes.push_back({std::move(card), {}, Lightness::Whiteness, level, true});
        }
    }
    return holes;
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
    std::array<cv::Mat, 3> lightness = {LightnessOf(searched, Lightness::Whiteness),
                                        LightnessOf(searched, Lightness::Brightness),
                                        LightnessOf(searched, Lightness::SmoothedBrightness)};
    const double pictureArea = static_cast<double>(searched.cols) * searched.rows;
    const int pageShift = std::max(searched.cols, searched.rows) > kLongestPageSearchSide ? 1 : 0;
    const cv::Size pageSize((searched.cols + pageShift) >> pageShift,
                            (searched.rows + pageShift) >> pageShift);

    std::vector<CardCandidate> candidates;
    std::vector<CardCandidate> lastResorts;
    cv::Mat light;
    cv::Mat lightRegions;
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
        if (measure == Lightness::Brightness) {
            lightRegions = FilledRegions(outlines, hierarchy, pageSize, pageShift);
        }
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            std::vector<cv::Point>& outline = outlines[i];
            const CardShape shape = CardShapeOf(outline, pictureArea);
            const bool outerEdge = Depth(hierarchy, static_cast<int>(i)) % 2 == 0;
            // A hole with notches is no card's: two cards whose gap the page's light did
            // not enter, or more.
            if (shape == CardShape::None || (!outerEdge && shape == CardShape::Notched)) {
                continue;
            }
            const int whiteLevel = outerEdge ? level : level - kHoleCardSlack;
            const bool whole = outerEdge && shape == CardShape::Whole;
            const cv::Rect box = cv::boundingRect(outline);
            (whole ? candidates : lastResorts)
                .push_back({std::move(outline), box, measure, whiteLevel});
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
    // Only the whiteness is needed from here on.
    lightness[static_cast<std::size_t>(Lightness::Brightness)].release();
    lightness[static_cast<std::size_t>(Lightness::SmoothedBrightness)].release();
    // Holes in the page come after all of them: where a card shows a light region, that
    // outlines the card more closely than the page around it and its shadow does.
    std::vector<CardCandidate> holes = PageHoles(
        searched, lightness[static_cast<std::size_t>(Lightness::Whiteness)], lightRegions);
    candidates.insert(candidates.end(), std::make_move_iterator(holes.begin()),
                      std::make_move_iterator(holes.end()));
    // Found in the searched copy; returned in the picture's own pixels.
    for (CardCandidate& candidate : candidates) {
        for (cv::Point& point : candidate.outline) {
            point = cv::Point(cvRound(point.x / scale), cvRound(point.y / scale));
        }
        candidate.box = cv::boundingRect(candidate.outline) & cv::Rect(0, 0, bgra.cols, bgra.rows);
    }
    return candidates;
}

}  // namespace sethulp::vision
