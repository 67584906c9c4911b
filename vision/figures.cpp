// SPDX-License-Identifier: MIT
#include "vision/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <utility>

namespace sethulp::vision {
namespace {

// The card's edge (its border line, shadow and anti-aliasing) is left out: this share of the
// short side, and at least two pixels.
constexpr double kEdgeShare = 0.05;
constexpr int kLeastEdge = 2;
// A white card is mostly white: at least this share of its inside, unless the grid placed it.
constexpr double kLeastWhiteShare = 0.35;
// The card's white is measured on its whitest pixels: those above this share of its inside.
// It is the card's own face, the reference its figures are measured against, and it is light in
// every channel: its darkest channel is at least this much. A face need not be white: a light
// blue one (204, 228, 255), a cream one (0xFFF8E7), or a card highlighted in pale yellow or pink
// is a card's face as a white one is, while dark cards are not read. Light-tinted figures that
// cover a card and were taken together for a region of card shape lie below it in some channel
// or are left out where the figures are looked for (the fixture puzzle-page-fifteen-jpeg-seed54).
constexpr double kWhitestShare = 0.7;
constexpr double kLeastCardLightness = 200;
// A pixel whose channel differs this much from the card's white is ink. A light tint
// inside a figure may stay below it; the outline around it does not.
constexpr int kInkDifference = 50;
// A figure covers at least this share of the card, and specks below this share of the largest
// mark are noise of the picture's compression.
constexpr double kLeastFigureShare = 0.008;
constexpr double kSpeckShare = 0.3;
// A figure runs across most of the card: its long side is at least this share of the card's
// short side (letters and icons are smaller).
constexpr double kLeastFigureLength = 0.3;
// Ink outside the figures counts as a stray figure when its length lies between these shares
// of the largest figure's length and it is at least this share of its thickness broad. Thin
// lines and what runs around the card (its border, where it reaches inside) do not count.
// Stray figures seen measured 0.97 and 0.98 of the length, 0.84 and 0.96 of the thickness;
// lines at most 0.06 of the thickness, borders twice the length.
constexpr double kStrayLength = 0.5;
constexpr double kStrayMostLength = 1.3;
constexpr double kStrayBreadth = 0.3;
// A stray figure's pixels are of the figures' colour: their median chroma is at least this share
// of the figures' strongest.
constexpr double kStrayChroma = 0.25;
// Figures are coloured: their strongest pixels (those above this share of their ink) spread
// this much between channels; black or grey marks do not. The share is high because a thin
// outline around a light tint is a small part of a figure and holds its true colour; a thin
// outline in JPEG of low quality, whose colour the compression smeared, keeps less.
constexpr double kStrongestShare = 0.97;
constexpr int kLeastFigureChroma = 20;
// The pixels that show the figures' colour: at least this share of the strongest chroma.
constexpr double kColourShare = 0.75;
// A figure is drawn in its colour out to its edge, where anti-aliasing mixes it with the card's
// white: half of its outermost pixels keep at least this share of the strongest chroma (a dark
// purple solid, whose edge pixels are mostly white, measured 0.22 at the least). Grey marks that
// hold coloured ones, such as the edges of small cards on a panel of sets already found, or a
// card's own border reaching inside, measured at most 0.07.
constexpr double kLeastEdgeChroma = 0.12;
// A card's figures stand in its middle: within this share of the card's short side from it (a
// mark off to one side of a light panel, a button on a window, is no card's figure). Figures
// as found stand within the lower share when none is missing (at most 0.1 measured); one that
// was too faint to be found leaves the others off the middle.
constexpr double kMostOffCentre = 0.2;
constexpr double kMostCountedOffCentre = 0.12;
// On an oblong card (kOblongCard), a figure runs across it when its long axis makes at most
// this cosine with the card's long axis, and is no longer than the card is wide.
constexpr double kMostAcrossCosine = 0.5;
// A single mark that runs along a region, fills at least this share of its length and at most
// the second share of its width is a figure with a light ring around it, not a card: on white
// cards in JPEG, the regions that the blur around a thin outline cut out measured 0.86 to 0.92
// of the length and 0.71 to 0.77 of the width. Touching figures that run along a card filled
// with them reach across it.
constexpr double kMostMarkAlongShare = 0.85;
constexpr double kMostMarkAcrossShare = 0.9;
// Figures are long and thin: two that touch side by side are thicker than this share of their
// length.
constexpr double kMostThickness = 0.7;
// The erosion that cuts a neck between touching figures, as a share of the thickness, and the
// least share of the figure that a cut-off part has.
constexpr double kNeckShare = 0.08;
constexpr double kNeckPartShare = 0.15;
// Figures that touch meet where their width across the card narrows below this share of
// the widest place on either side (small ovals that touch along their sides narrow only to
// about 0.83 of their widest there; a single figure's width has no such dip); the parts cut
// apart there are figures of one size when each has this share of the largest one's area and
// kSameFigureLength of its length.
constexpr double kWaist = 0.9;
constexpr double kSameSizeArea = 0.8;
// Open figures that touch along their sides may leave no waist, yet each keeps its own inside:
// two holes in the ink of one mark, each at least this share of it (measured 0.28 to 0.49) and
// the smaller at least this share of the larger, side by side: the line between their middles
// makes at most this cosine with the mark's length. Holes below the least share of the mark
// (gaps of hatching, specks) are not counted; the mark is at least this thick for its length
// (two ovals side by side measured 0.66 and more; a single figure whose one stripe along it
// leaves two such holes, at most 0.57).
constexpr double kLeastInsideShare = 0.25;
constexpr double kSameInsides = 0.7;
constexpr double kMostInsidesCosine = 0.35;
constexpr double kLeastHoleShare = 0.05;
constexpr double kLeastPairThickness = 0.6;
// Tinted figures that touch fill each other's insides with ink; their outlines alone, the
// pixels at least this share as strong as the figures' colour, still hold the two insides (a
// tint is at most half as strong).
constexpr double kOutlineStrength = 0.6;
// Where solid figures that touch meet, their anti-aliased edges leave a seam of pixels below this
// share of the ink's strength (measured 0.22 and 0.44 on cards of 70 pixels).
constexpr double kSeamShare = 0.5;

// The card's own border where it reaches inside the region (a region found larger than its
// card, or a grid's place beside it): a line along the card's long side, no broader than the
// card's edge and at least this share of the card's length. No figure runs that far along the
// card, and closing the ink's gaps joins the border to the figures beside it: it is left out
// where a mark runs that far.
constexpr double kBorderLeastLength = 0.5;

// How far each pixel's channels spread: none for white, grey and black.
cv::Mat Chroma(const cv::Mat& bgr) {
    const auto [darkest, lightest] = ChannelExtremesOf(bgr);
    return lightest - darkest;
}

// The value below which `share` of the masked pixels lie, for an 8-bit picture.
int Percentile(const cv::Mat& values, const cv::Mat& mask, double share) {
    std::array<int, 256> counts{};
    int total = 0;
    for (int y = 0; y < values.rows; ++y) {
        const auto* value = values.ptr<std::uint8_t>(y);
        const auto* inside = mask.ptr<std::uint8_t>(y);
        for (int x = 0; x < values.cols; ++x) {
            if (inside[x] != 0) {
                ++counts[value[x]];
                ++total;
            }
        }
    }
    int seen = 0;
    for (int level = 0; level < 256; ++level) {
        seen += counts[static_cast<std::size_t>(level)];
        if (seen >= share * total) {
            return level;
        }
    }
    return 255;
}

// Where an outline's pixel centres lie along a direction (a unit vector): the least and the most.
std::pair<double, double> SpanAlong(const std::vector<cv::Point>& outline,
                                    const cv::Point2d& direction) {
    double least = std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::lowest();
    for (const cv::Point& point : outline) {
        least = std::min(least, cv::Point2d(point).dot(direction));
        most = std::max(most, cv::Point2d(point).dot(direction));
    }
    return {least, most};
}

// How far an outline reaches along a direction: its pixels reach half a pixel beyond their
// outermost centres.
double ReachAlong(const std::vector<cv::Point>& outline, const cv::Point2d& direction) {
    const auto [least, most] = SpanAlong(outline, direction);
    return most - least + 1;
}

Figure Measured(std::vector<cv::Point> outline, double area) {
    const cv::Moments moments = cv::moments(outline);
    Figure figure;
    figure.area = area;
    figure.centre = {moments.m10 / moments.m00, moments.m01 / moments.m00};
    const double angle = 0.5 * std::atan2(2 * moments.mu11, moments.mu20 - moments.mu02);
    figure.axis = {std::cos(angle), std::sin(angle)};
    const cv::Point2d across(-figure.axis.y, figure.axis.x);
    figure.length = ReachAlong(outline, figure.axis);
    figure.thickness = ReachAlong(outline, across);
    if (figure.thickness > figure.length) {
        std::swap(figure.length, figure.thickness);
        figure.axis = across;
    }
    figure.outline = std::move(outline);
    return figure;
}

std::vector<Figure> MarksOnCard(const cv::Mat& ink, double cardArea, double cardShortSide) {
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(ink, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Figure> marks;
    for (std::vector<cv::Point>& outline : outlines) {
        const double area = cv::contourArea(outline);
        if (area >= kLeastFigureShare * cardArea) {
            marks.push_back(Measured(std::move(outline), area));
        }
    }
    std::sort(marks.begin(), marks.end(),
              [](const Figure& a, const Figure& b) { return a.area > b.area; });
    if (marks.empty()) {
        return marks;
    }
    const double largest = marks.front().area;
    std::erase_if(marks,
                  [largest](const Figure& mark) { return mark.area < kSpeckShare * largest; });
    if (marks.front().length < kLeastFigureLength * cardShortSide) {
        marks.clear();
    }
    return marks;
}

// Two figures that touch at a corner or an edge are joined by a narrow neck, which a
// slight erosion cuts; a single figure stays whole (a wave is thick at its narrowest).
bool HasNeck(const Figure& figure) {
    const cv::Rect box = cv::boundingRect(figure.outline);
    cv::Mat shape = cv::Mat::zeros(box.height + 2, box.width + 2, CV_8U);
    const std::vector<std::vector<cv::Point>> outline = {figure.outline};
    cv::fillPoly(shape, outline, cv::Scalar(255), cv::LINE_8, 0, cv::Point(1, 1) - box.tl());
    const int radius = std::max(1, cvRound(kNeckShare * figure.thickness));
    cv::erode(
        shape, shape,
        cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1)));
    std::vector<std::vector<cv::Point>> parts;
    cv::findContours(shape, parts, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const auto sizeable = std::count_if(parts.begin(), parts.end(), [&](const auto& part) {
        return cv::contourArea(part) >= kNeckPartShare * figure.area;
    });
    return sizeable >= 2;
}

// The card's long axis, when it is oblong enough to show one. A card's `frame` is its
// smallest rotated rectangle.
std::optional<cv::Point2d> LongAxis(const cv::RotatedRect& frame) {
    const double longSide = std::max(frame.size.width, frame.size.height);
    const double shortSide = std::min(frame.size.width, frame.size.height);
    if (longSide < kOblongCard * shortSide) {
        return std::nullopt;
    }
    const double angle =
        (frame.size.width >= frame.size.height ? frame.angle : frame.angle + 90) * CV_PI / 180.0;
    return cv::Point2d(std::cos(angle), std::sin(angle));
}

// Whether the card stands upright in the picture (its long axis nearer the vertical).
bool Upright(const cv::Point2d& cardAxis) {
    return std::abs(cardAxis.y) > std::abs(cardAxis.x);
}

// How much of the card's length a box of this size runs along, on a card upright or lying.
double ShareAlongCard(const cv::Size& size, const cv::Size& card, const cv::Point2d& cardAxis) {
    return Upright(cardAxis) ? static_cast<double>(size.height) / card.height
                             : static_cast<double>(size.width) / card.width;
}

// Whether a mark runs along at least kBorderLeastLength of the card: no figure does, but a
// border line that the ink's closing joined to the figures does.
bool MarkAlongCard(const std::vector<Figure>& marks, const cv::Size& card,
                   const std::optional<cv::Point2d>& cardAxis) {
    return cardAxis && std::any_of(marks.begin(), marks.end(), [&](const Figure& mark) {
               return ShareAlongCard(cv::boundingRect(mark.outline).size(), card, *cardAxis) >=
                      kBorderLeastLength;
           });
}

// The ink without the card's border lines: thin lines along at least kBorderLeastLength of it.
cv::Mat WithoutBorderLines(const cv::Mat& ink, const cv::Point2d& cardAxis, int edge) {
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    cv::Mat kept = ink.clone();
    for (int label = 1; label < count; ++label) {
        const cv::Size size(stats.at<int>(label, cv::CC_STAT_WIDTH),
                            stats.at<int>(label, cv::CC_STAT_HEIGHT));
        if ((Upright(cardAxis) ? size.width : size.height) <= edge &&
            ShareAlongCard(size, ink.size(), cardAxis) >= kBorderLeastLength) {
            kept.setTo(0, labels == label);
        }
    }
    return kept;
}

// The ink with its gaps of a pixel or two closed.
cv::Mat Closed(const cv::Mat& ink) {
    cv::Mat closed;
    cv::morphologyEx(ink, closed, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    return closed;
}

bool FiguresRunAcross(const std::vector<Figure>& figures, const cv::RotatedRect& frame,
                      const std::optional<cv::Point2d>& cardAxis) {
    const double shortSide = std::min(frame.size.width, frame.size.height);
    return std::all_of(figures.begin(), figures.end(), [&](const Figure& figure) {
        const bool across = !cardAxis || std::abs(figure.axis.dot(*cardAxis)) <= kMostAcrossCosine;
        return across && figure.length <= shortSide &&
               figure.thickness <= kMostThickness * figure.length && !HasNeck(figure);
    });
}

// How far the figures' middle lies from the card's, as a share of the card's short side.
double OffCentre(const std::vector<Figure>& figures, const cv::RotatedRect& frame,
                 const cv::Point& cardCorner) {
    cv::Point2d middle;
    double area = 0;
    for (const Figure& figure : figures) {
        middle += figure.centre * figure.area;
        area += figure.area;
    }
    middle = middle * (1.0 / area) + cv::Point2d(cardCorner);
    const cv::Point2d offset = middle - cv::Point2d(frame.center);
    return std::hypot(offset.x, offset.y) / std::min(frame.size.width, frame.size.height);
}

// Whether the region is no card but the light ring around one figure, which its blur or its
// own outline cut out of a card's white: a single mark that runs along the region, not across
// it as a card's figures do, fills nearly all its length and leaves the ring on both sides.
bool AroundOneFigure(const CardFigures& card, const cv::RotatedRect& frame) {
    if (!card.cardAxis || card.figuresApart || card.figures.size() != 1) {
        return false;
    }
    const Figure& mark = card.figures.front();
    const double longSide = std::max(frame.size.width, frame.size.height);
    const double shortSide = std::min(frame.size.width, frame.size.height);
    return std::abs(mark.axis.dot(*card.cardAxis)) > kMostAcrossCosine &&
           mark.length >= kMostMarkAlongShare * longSide &&
           mark.thickness <= kMostMarkAcrossShare * shortSide;
}

// Whether every figure is coloured to its edge: the median chroma of its outermost pixels.
bool ColouredToTheirEdges(const std::vector<Figure>& figures, const cv::Mat& chroma,
                          int strongest) {
    const cv::Mat rimWidth = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    return std::all_of(figures.begin(), figures.end(), [&](const Figure& figure) {
        cv::Mat shape = cv::Mat::zeros(chroma.size(), CV_8U);
        const std::vector<std::vector<cv::Point>> outline = {figure.outline};
        cv::fillPoly(shape, outline, cv::Scalar(255));
        cv::Mat core;
        cv::erode(shape, core, rimWidth);
        return Percentile(chroma, shape & ~core, 0.5) >= kLeastEdgeChroma * strongest;
    });
}

// Whether the ink holds a mark outside the figures that is nearly of a figure's size and of
// their colour (a grey border or shadow that reaches inside the card, as long as a figure that
// spans the card, is none).
bool HasStrayFigure(const cv::Mat& ink, const std::vector<Figure>& figures, const cv::Mat& chroma,
                    int strongest) {
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(ink, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const Figure& largest = figures.front();
    return std::any_of(outlines.begin(), outlines.end(), [&](const std::vector<cv::Point>& mark) {
        const cv::RotatedRect frame = cv::minAreaRect(mark);
        const bool isFigure =
            std::any_of(figures.begin(), figures.end(), [&](const Figure& figure) {
                return cv::pointPolygonTest(figure.outline, frame.center, false) >= 0 ||
                       cv::pointPolygonTest(mark, cv::Point2f(figure.centre), false) >= 0;
            });
        const double length = std::max(frame.size.width, frame.size.height);
        if (isFigure || length < kStrayLength * largest.length ||
            length > kStrayMostLength * largest.length ||
            std::min(frame.size.width, frame.size.height) < kStrayBreadth * largest.thickness) {
            return false;
        }
        cv::Mat shape = cv::Mat::zeros(ink.size(), CV_8U);
        const std::vector<std::vector<cv::Point>> outline = {mark};
        cv::fillPoly(shape, outline, cv::Scalar(255));
        return Percentile(chroma, shape & ink, 0.5) >= kStrayChroma * strongest;
    });
}

// Where the figures' width across the card narrows to a waist along the card's axis: the
// places where figures that touch meet. `width` is the figures' extent across, by whole pixels
// along the axis.
std::vector<int> Waists(const std::vector<double>& width) {
    std::vector<int> waists;
    const int size = static_cast<int>(width.size());
    for (int i = 1; i + 1 < size;) {
        const auto at = [&](int j) { return width[static_cast<std::size_t>(j)]; };
        const double before = *std::max_element(width.begin(), width.begin() + i);
        const double after = *std::max_element(width.begin() + i + 1, width.end());
        if (at(i) >= kWaist * std::min(before, after)) {
            ++i;
            continue;
        }
        // The narrowest place of this stretch below the waist's width.
        int narrowest = i;
        int j = i;
        for (; j + 1 < size && at(j) < kWaist * std::min(before, after); ++j) {
            if (at(j) < at(narrowest)) {
                narrowest = j;
            }
        }
        waists.push_back(narrowest);
        i = j + 1;
    }
    return waists;
}

// Marks of one size, as a card's figures are (largest first).
bool OneSize(const std::vector<Figure>& marks) {
    const Figure& largest = marks.front();
    return std::all_of(marks.begin(), marks.end(), [&](const Figure& mark) {
        return mark.area >= kSameSizeArea * largest.area &&
               mark.length >= kSameFigureLength * largest.length;
    });
}

// The marks as filled shapes, on a mask of the card's size.
cv::Mat FilledShapes(const cv::Size& cardSize, const std::vector<Figure>& marks) {
    cv::Mat shapes = cv::Mat::zeros(cardSize, CV_8U);
    for (const Figure& mark : marks) {
        const std::vector<std::vector<cv::Point>> outline = {mark.outline};
        cv::fillPoly(shapes, outline, cv::Scalar(255));
    }
    return shapes;
}

// The filled `shapes` cut into as many parts as `sources` holds separate pieces, each pixel going
// to the piece nearest to it: the parts, largest first, when they are figures of one size;
// otherwise nothing.
std::vector<Figure> PartsNearest(const cv::Mat& shapes, const cv::Mat& sources, std::size_t pieces,
                                 double cardArea, double cardShortSide) {
    cv::Mat distance;
    cv::Mat labels;
    cv::distanceTransform(sources == 0, distance, labels, cv::DIST_L2, cv::DIST_MASK_5,
                          cv::DIST_LABEL_CCOMP);
    std::vector<Figure> parts;
    for (int label = 1; label <= static_cast<int>(pieces); ++label) {
        std::vector<Figure> part = MarksOnCard(shapes & (labels == label), cardArea, cardShortSide);
        if (part.empty()) {
            return {};
        }
        parts.push_back(std::move(part.front()));
    }
    std::sort(parts.begin(), parts.end(),
              [](const Figure& a, const Figure& b) { return a.area > b.area; });
    return OneSize(parts) ? parts : std::vector<Figure>{};
}

// Figures that touch, taken as one mark, cut apart where they meet: the parts, when they are
// two or three figures of one size side by side along the card; otherwise nothing. The marks
// are cut as filled shapes: a cut through an outline alone would leave each figure open.
std::vector<Figure> SplitAtWaists(const cv::Size& cardSize, const std::vector<Figure>& marks,
                                  const cv::Point2d& cardAxis, double cardArea,
                                  double cardShortSide) {
    const cv::Mat shapes = FilledShapes(cardSize, marks);
    std::vector<cv::Point> points;
    cv::findNonZero(shapes, points);
    if (points.empty()) {
        return {};
    }
    const cv::Point2d across(-cardAxis.y, cardAxis.x);
    double alongLeast = 1e9;
    for (const cv::Point& point : points) {
        alongLeast = std::min(alongLeast, cv::Point2d(point).dot(cardAxis));
    }
    std::vector<double> least;
    std::vector<double> most;
    for (const cv::Point& point : points) {
        const auto slot = static_cast<std::size_t>(cv::Point2d(point).dot(cardAxis) - alongLeast);
        if (slot >= least.size()) {
            least.resize(slot + 1, 1e9);
            most.resize(slot + 1, -1e9);
        }
        const double position = cv::Point2d(point).dot(across);
        least[slot] = std::min(least[slot], position);
        most[slot] = std::max(most[slot], position);
    }
    // Each place's width is the largest of it and its neighbours': on a card lying slightly
    // askew, a place along the axis may hold too few pixels to show its true width.
    std::vector<double> width(least.size(), 0.0);
    for (std::size_t slot = 0; slot < width.size(); ++slot) {
        for (std::size_t near = slot == 0 ? 0 : slot - 1; near <= slot + 1 && near < width.size();
             ++near) {
            if (most[near] >= least[near]) {
                width[slot] = std::max(width[slot], most[near] - least[near] + 1);
            }
        }
    }
    const std::vector<int> waists = Waists(width);
    if (waists.empty() || static_cast<int>(waists.size()) >= kMostFigures) {
        return {};
    }
    cv::Mat cut = shapes.clone();
    const double reach = std::hypot(cardSize.width, cardSize.height);
    for (const int waist : waists) {
        // The line across the card through the waist, by its two far ends.
        const cv::Point2d middle = cardAxis * (alongLeast + waist + 0.5);
        cv::line(cut, middle - across * reach, middle + across * reach, cv::Scalar(0), 2);
    }
    std::vector<Figure> parts = MarksOnCard(cut, cardArea, cardShortSide);
    if (parts.size() != waists.size() + 1 || !OneSize(parts)) {
        return {};
    }
    return parts;
}

// A hole in the ink within a figure: one of its insides, or a gap of hatching.
struct Inside {
    std::size_t outline;
    double area;
    cv::Point2d middle;
};

// The holes in `outlines` (as found with their `hierarchy`) that lie within the figure and are
// large enough to be an inside: gaps of hatching and specks are smaller.
std::vector<Inside> InsidesOf(const Figure& figure,
                              const std::vector<std::vector<cv::Point>>& outlines,
                              const std::vector<cv::Vec4i>& hierarchy) {
    std::vector<Inside> insides;
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        const cv::Moments moments = cv::moments(outlines[index]);
        const bool hole = hierarchy[index][3] >= 0;
        if (!hole || moments.m00 < kLeastHoleShare * figure.area) {
            continue;
        }
        const cv::Point2d middle(moments.m10 / moments.m00, moments.m01 / moments.m00);
        if (cv::pointPolygonTest(figure.outline, cv::Point2f(middle), false) > 0) {
            insides.push_back({index, moments.m00, middle});
        }
    }
    return insides;
}

// Whether a mark is thick enough for its length to be two figures or more side by side.
bool ThickEnoughForTwo(const Figure& mark) {
    return mark.thickness >= kLeastPairThickness * mark.length;
}

// Whether a mark holds two insides side by side across its length, and no other, as holes in
// `ink`: open or tinted figures that touch along their sides and were taken as one, whose
// shared wall would look like a stripe. Stripes along a figure's length leave more gaps than
// two, or gaps of unequal size.
bool HoldsInsidesSideBySide(const cv::Mat& ink, const std::vector<Figure>& figures) {
    if (std::none_of(figures.begin(), figures.end(), ThickEnoughForTwo)) {
        return false;
    }
    std::vector<std::vector<cv::Point>> outlines;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(ink, outlines, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    return std::any_of(figures.begin(), figures.end(), [&](const Figure& figure) {
        if (!ThickEnoughForTwo(figure)) {
            return false;
        }
        const std::vector<Inside> insides = InsidesOf(figure, outlines, hierarchy);
        if (insides.size() != 2) {
            return false;
        }
        const double smaller = std::min(insides[0].area, insides[1].area);
        const cv::Point2d between = insides[1].middle - insides[0].middle;
        return smaller >= kLeastInsideShare * figure.area &&
               smaller >= kSameInsides * std::max(insides[0].area, insides[1].area) &&
               std::abs(between.dot(figure.axis)) <=
                   kMostInsidesCosine * std::hypot(between.x, between.y);
    });
}

// Open figures that touch along their sides, one above the other along the card, taken as one
// `mark` without a waist between them (ovals with straight sides): cut apart between their
// insides, each pixel of the mark going to the inside nearest to it, so that the wall they share
// is split down its middle. The parts, when the mark holds two or three insides of one size in
// a row along the card and the parts are figures of one size; otherwise nothing.
std::vector<Figure> SplitBetweenInsides(const cv::Mat& ink, const Figure& mark,
                                        const cv::Point2d& cardAxis, double cardArea,
                                        double cardShortSide) {
    std::vector<std::vector<cv::Point>> outlines;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(ink, outlines, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Inside> insides = InsidesOf(mark, outlines, hierarchy);
    if (insides.size() < 2 || insides.size() > static_cast<std::size_t>(kMostFigures)) {
        return {};
    }
    const auto [smallest, largest] =
        std::minmax_element(insides.begin(), insides.end(),
                            [](const Inside& a, const Inside& b) { return a.area < b.area; });
    if (smallest->area < kSameInsides * largest->area) {
        return {};
    }
    std::sort(insides.begin(), insides.end(), [&](const Inside& a, const Inside& b) {
        return a.middle.dot(cardAxis) < b.middle.dot(cardAxis);
    });
    const cv::Point2d across(-cardAxis.y, cardAxis.x);
    for (std::size_t next = 1; next < insides.size(); ++next) {
        const cv::Point2d between = insides[next].middle - insides[next - 1].middle;
        if (std::abs(between.dot(across)) > kMostInsidesCosine * std::hypot(between.x, between.y)) {
            return {};
        }
    }
    cv::Mat sources = cv::Mat::zeros(ink.size(), CV_8U);
    for (const Inside& inside : insides) {
        cv::drawContours(sources, outlines, static_cast<int>(inside.outline), cv::Scalar(255),
                         cv::FILLED);
    }
    // Only each inside's own light pixels: its contour runs on the ink around it, and across
    // a wall two pixels wide the insides filled out to their contours would meet.
    sources.setTo(0, ink);
    return PartsNearest(FilledShapes(ink.size(), {mark}), sources, insides.size(), cardArea,
                        cardShortSide);
}

// Solid figures that touch, taken as one `mark`, whose anti-aliased edges meet in a seam lighter
// than their ink: the ink at nearly its full strength (`difference` from the card's white, within
// the card's `inside`) holds them apart, and each pixel of the mark goes to the figure nearest
// to it. The parts, when the strong ink holds two or three marks of one size and the parts are
// figures of one size; otherwise nothing.
std::vector<Figure> SplitAtSeams(const cv::Mat& difference, const cv::Mat& ink,
                                 const cv::Mat& inside, const Figure& mark, double cardArea,
                                 double cardShortSide) {
    const int strongest = Percentile(difference, ink, kStrongestShare);
    const std::vector<Figure> cores =
        MarksOnCard((difference >= kSeamShare * strongest) & inside, cardArea, cardShortSide);
    if (cores.size() < 2 || cores.size() > static_cast<std::size_t>(kMostFigures) ||
        !OneSize(cores)) {
        return {};
    }
    return PartsNearest(FilledShapes(ink.size(), {mark}), FilledShapes(ink.size(), cores),
                        cores.size(), cardArea, cardShortSide);
}

}  // namespace

cv::Mat DistanceFrom(const cv::Mat& bgr, const cv::Vec3d& colour) {
    cv::Mat difference;
    bgr.convertTo(difference, CV_32FC3);
    cv::subtract(difference, cv::Scalar(colour[0], colour[1], colour[2]), difference);
    cv::Mat squared;
    cv::multiply(difference, difference, squared);
    cv::Mat sum;
    cv::reduce(squared.reshape(1, static_cast<int>(squared.total())), sum, 1, cv::REDUCE_SUM);
    cv::Mat distance;
    cv::sqrt(sum, distance);
    return distance.reshape(1, bgr.rows);
}

double ExtentAlong(const Figure& figure, const cv::Point2d& direction) {
    return figure.outline.empty() ? 0 : ReachAlong(figure.outline, direction);
}

std::optional<CardFigures> CutIntoEqualParts(const CardFigures& card, int parts) {
    if (!card.cardAxis || card.figures.size() != 1 || parts < 2 || parts > kMostFigures) {
        return std::nullopt;
    }
    const cv::Point2d& axis = *card.cardAxis;
    const Figure& mark = card.figures.front();
    const double alongLeast = SpanAlong(mark.outline, axis).first;
    const double breadth = ExtentAlong(mark, axis) / parts;
    // Each pixel's place along the card, from the mark's first edge (half a pixel before its
    // first pixel centre).
    cv::Mat along(card.bgr.size(), CV_32F);
    for (int y = 0; y < along.rows; ++y) {
        auto* row = along.ptr<float>(y);
        for (int x = 0; x < along.cols; ++x) {
            row[x] = static_cast<float>(cv::Point2d(x, y).dot(axis) - alongLeast + 0.5);
        }
    }
    const cv::Mat shapes = FilledShapes(card.bgr.size(), card.figures);
    const double cardArea = static_cast<double>(card.bgr.total());
    const int shortSide = std::min(card.bgr.cols, card.bgr.rows);
    std::vector<Figure> cutApart;
    for (int part = 0; part < parts; ++part) {
        const cv::Mat slab = (along >= part * breadth) & (along < (part + 1) * breadth);
        std::vector<Figure> pieces = MarksOnCard(shapes & slab, cardArea, shortSide);
        if (pieces.size() != 1) {
            return std::nullopt;
        }
        cutApart.push_back(std::move(pieces.front()));
    }
    std::sort(cutApart.begin(), cutApart.end(),
              [](const Figure& a, const Figure& b) { return a.area > b.area; });
    // The card's box for its frame: only its short side is asked.
    const cv::RotatedRect frame(
        cv::Point2f(0.5F * static_cast<float>(card.bgr.cols),
                    0.5F * static_cast<float>(card.bgr.rows)),
        cv::Size2f(static_cast<float>(card.bgr.cols), static_cast<float>(card.bgr.rows)), 0);
    if (!OneSize(cutApart) || !FiguresRunAcross(cutApart, frame, card.cardAxis)) {
        return std::nullopt;
    }
    CardFigures cutCard = card;
    cutCard.figures = std::move(cutApart);
    cutCard.figuresApart = true;
    return cutCard;
}

std::optional<CardFigures> FindFigures(const cv::Mat& bgra, const CardCandidate& candidate) {
    const cv::Rect box = candidate.box;
    if (box.width < 8 || box.height < 8) {
        return std::nullopt;
    }
    CardFigures card;
    cv::cvtColor(bgra(box), card.bgr, cv::COLOR_BGRA2BGR);

    // A card is convex: its hull, so that a figure whose blur bites into the light region at
    // its edge stays on the card.
    cv::Mat region = cv::Mat::zeros(box.size(), CV_8U);
    std::vector<std::vector<cv::Point>> hull(1);
    cv::convexHull(candidate.outline, hull.front());
    cv::fillPoly(region, hull, cv::Scalar(255), cv::LINE_8, 0, -box.tl());
    const int shortSide = std::min(box.width, box.height);
    const int edge = std::max(kLeastEdge, cvRound(kEdgeShare * shortSide));
    cv::Mat inside;
    cv::erode(region, inside,
              cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * edge + 1, 2 * edge + 1)));
    const int insideCount = cv::countNonZero(inside);
    if (insideCount == 0) {
        return std::nullopt;
    }

    const cv::Mat lightness = LightnessOf(bgra(box), candidate.measure);
    if (!candidate.placedByGrid && cv::countNonZero((lightness >= candidate.level) & inside) <
                                       kLeastWhiteShare * insideCount) {
        return std::nullopt;
    }
    // The card's own white: the whitest part of it, clear of the figures and of the
    // compression's ringing around them.
    const int whitest = Percentile(lightness, inside, kWhitestShare);
    const cv::Scalar whiteMean = cv::mean(card.bgr, (lightness >= whitest) & inside);
    card.white = cv::Vec3d(whiteMean[0], whiteMean[1], whiteMean[2]);
    if (std::min({whiteMean[0], whiteMean[1], whiteMean[2]}) < kLeastCardLightness) {
        return std::nullopt;
    }

    cv::Mat difference;
    cv::absdiff(card.bgr, whiteMean, difference);
    std::array<cv::Mat, 3> channels;
    cv::split(difference, channels.data());
    cv::Mat largest;
    cv::max(channels[0], channels[1], largest);
    cv::max(largest, channels[2], largest);
    const cv::RotatedRect frame = cv::minAreaRect(candidate.outline);
    card.cardAxis = LongAxis(frame);
    cv::Mat unclosedInk = (largest >= kInkDifference) & inside;
    cv::Mat ink = Closed(unclosedInk);
    card.figures = MarksOnCard(ink, insideCount, shortSide);
    if (MarkAlongCard(card.figures, box.size(), card.cardAxis)) {
        unclosedInk = WithoutBorderLines(unclosedInk, *card.cardAxis, edge);
        ink = Closed(unclosedInk);
        card.figures = MarksOnCard(ink, insideCount, shortSide);
    }
    if (card.figures.empty() || card.figures.size() > kMostFigures ||
        OffCentre(card.figures, frame, box.tl()) > kMostOffCentre) {
        return std::nullopt;
    }

    card.figuresApart = FiguresRunAcross(card.figures, frame, card.cardAxis);
    // The marks as the ink holds them, before figures that touch are cut apart: a cut across an
    // outline that two open figures share runs along their light insides, and is no edge of
    // theirs; one through stripes is coloured, where a mark's own blurred rim may not be. The
    // figures are coloured to their edges when the parts or the marks are.
    const std::vector<Figure> marks = card.figures;
    // Two figures that touch along their sides may look like one thick figure across the card,
    // alone or beside a figure of half its size.
    if (card.cardAxis &&
        (!card.figuresApart || card.figures.size() == 1 || !OneSize(card.figures))) {
        std::vector<Figure> parts =
            SplitAtWaists(ink.size(), card.figures, *card.cardAxis, insideCount, shortSide);
        // Figures a pixel apart, which closing the ink's gaps joined.
        if (parts.empty()) {
            parts = MarksOnCard(unclosedInk, insideCount, shortSide);
            if (parts.size() <= card.figures.size() || parts.size() > kMostFigures ||
                !OneSize(parts)) {
                parts.clear();
            }
        }
        // One mark thick enough to be two figures or more, with no waist between them.
        if (parts.empty() && card.figures.size() == 1 && ThickEnoughForTwo(card.figures.front())) {
            const Figure& mark = card.figures.front();
            parts = SplitBetweenInsides(ink, mark, *card.cardAxis, insideCount, shortSide);
            if (parts.empty()) {
                parts = SplitAtSeams(largest, unclosedInk, inside, mark, insideCount, shortSide);
            }
        }
        if (!parts.empty() && FiguresRunAcross(parts, frame, card.cardAxis)) {
            card.figures = std::move(parts);
            card.figuresApart = true;
        }
    }

    if (AroundOneFigure(card, frame)) {
        return std::nullopt;
    }
    card.figuresCentred = OffCentre(card.figures, frame, box.tl()) <= kMostCountedOffCentre;

    cv::Mat figureArea = cv::Mat::zeros(box.size(), CV_8U);
    for (const Figure& figure : card.figures) {
        const std::vector<std::vector<cv::Point>> shape = {figure.outline};
        cv::fillPoly(figureArea, shape, cv::Scalar(255));
    }
    const cv::Mat chroma = Chroma(card.bgr);
    const int strongest = Percentile(chroma, figureArea & ink, kStrongestShare);
    if (strongest < kLeastFigureChroma || (!ColouredToTheirEdges(card.figures, chroma, strongest) &&
                                           !ColouredToTheirEdges(marks, chroma, strongest))) {
        return std::nullopt;
    }
    card.strayFigure = HasStrayFigure(ink, card.figures, chroma, strongest);
    card.colourMask = (chroma >= kColourShare * strongest) & figureArea;
    const cv::Scalar inkMean = cv::mean(card.bgr, card.colourMask);
    card.ink = cv::Vec3d(inkMean[0], inkMean[1], inkMean[2]);
    const cv::Mat outlines =
        DistanceFrom(card.bgr, card.white) >= kOutlineStrength * cv::norm(card.ink - card.white);
    card.figuresApart = card.figuresApart && !HoldsInsidesSideBySide(ink, card.figures) &&
                        !HoldsInsidesSideBySide(outlines, card.figures);
    return card;
}

}  // namespace sethulp::vision
