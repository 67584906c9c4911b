// SPDX-License-Identifier: MIT
#include "vision/attributes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <utility>

#include "vision/cardreading.h"

namespace sethulp::vision {
namespace {

// Equal figures: each has at least this share of the largest one's area and length.
constexpr double kLeastAreaRatio = 0.7;
constexpr double kLeastLengthRatio = 0.8;
// Figures stand side by side along the card's long axis (or, on a nearly square card, across
// their own): the line between two centres makes at most this cosine with the other axis.
constexpr double kMostAxisCosine = 0.35;
// Neighbouring figures stand close: their centres at most this many times the thickest
// figure's thickness apart (measured up to 2.0). Farther apart, a figure too faint to be
// found may stand between them.
constexpr double kMostNeighbourSpacing = 2.4;

// Hue bands in degrees; the gaps between them (orange, cyan, pink) are not sure.
constexpr std::array<HueBand, 3> kHueBands = {{{335.0, 22.0}, {75.0, 170.0}, {200.0, 318.0}}};
// At least this share of the strong pixels in the bands must fall into one band, and at least
// this share of all of them into the bands. Compression spreads a colour's hue into the gaps (a
// purple into pink, a crimson red from the other side), where a pixel tells neither way.
constexpr double kLeastHueShare = 0.85;
constexpr double kLeastInBandsShare = 0.5;
// At least this many strong pixels tell a colour: a single thin outline, small and in JPEG of
// quality 60, shows as few as 8, all in one band, and the shares above still have to hold.
constexpr int kLeastColourPixels = 6;
// The strongest pixels of one ink lie close on the colour circle: the mean of their directions
// is at least this long (hues within about 35 degrees of their middle give 0.95).
constexpr double kOneInk = 0.9;

// A wave's hollows reach at least this deep, as a share of the figure's thickness; an oval's
// and a diamond's outline has none deeper than the lower bound. A wave drawn as a thick
// crescent has a shallower hollow, on one side only, and fills more of its rectangle than a
// small diamond whose blurred outline shows a dent as deep.
constexpr double kWaveHollow = 0.25;
// No wave's hollow reaches deeper than this (measured at most 0.55): a deeper one is an
// outline broken open, where the stripes inside lead the edge into the figure.
constexpr double kWaveMostHollow = 0.8;
constexpr double kCrescentHollow = 0.12;
constexpr double kCrescentLeastFill = 0.6;
constexpr double kStraightHollow = 0.06;
// A wave is less solid than an oval or a diamond, yet more than the broken outline of a figure
// that was cut from its neighbour (a thin curve, nearly no area inside its hull).
constexpr double kWaveMostSolidity = 0.93;
constexpr double kLeastSolidity = 0.5;
// Mirrored across its long axis, an oval keeps at least 0.84 of itself in place and a diamond,
// however small, 0.73; a wave at most 0.77, and one this asymmetric is a wave even when its
// hollows are shallow (a small one, blurred).
constexpr double kWaveMostMirror = 0.8;
constexpr double kBentMirror = 0.68;
constexpr double kDiamondLeastMirror = 0.72;
constexpr double kOvalLeastMirror = 0.85;
// A hollow along a side: the hull's edge across it runs within this cosine of the figure's axis.
constexpr double kHollowAlongSide = 0.7;
// A notch across a figure shallower than this many pixels is the pixel grid's, the ragged edge
// of stripes that reach a small figure's edge in JPEG (measured up to 1.5), or a thin outline's
// end dented by compression or by stretching (2.11 to 2.31 measured), not where two meet.
constexpr double kLeastNotch = 2.5;
// A diamond fills half of its rectangle (more when its tips were cut from touching
// neighbours, but then its sides are straight), an oval (stadium or ellipse) four fifths. A
// small diamond's blurred outline may show a dent, but never a wave's deep hollows. On tables
// that a browser and a drawing library drew, diamonds filled at most 0.59, ellipses 29 pixels
// long as little as 0.65.
constexpr double kDiamondMostFill = 0.6;
constexpr double kDiamondHollow = 0.2;
constexpr double kDiamondShallowDent = 0.1;
constexpr double kDentedDiamondMostFill = 0.57;
constexpr double kDiamondLeastSolidity = 0.82;
constexpr double kOvalHollow = 0.15;
constexpr double kOvalLeastSolidity = 0.92;
constexpr double kOvalLeastFill = 0.7;

// The colour inside a figure against the colour of its outline. An empty inside measures up
// to about a tenth in JPEG of low quality, the faintest shading about a fifth.
constexpr double kOpenMost = 0.11;
// An empty inside a few pixels deep shows the outline's blur from both sides, as strong as up
// to twice the blur on the card's white just outside the figure: open insides of at most three
// rings measured up to 0.16 of the outline in JPEG of quality 60, and 2.0 times that blur,
// while shaded ones that shallow showed at least three times it.
constexpr int kBlurredInsideDepth = 3;
constexpr double kBlurInside = 2.0;
// A faint inside at most two rings deep, no more than this many times that blur, may hold
// nothing but the blur of both walls (a thin wave whose walls nearly meet, in JPEG of quality
// 60, whose blur then looks like stripes): open ones measured up to 2.64 times it, faint shaded
// ones 2.32 and up (small and lossless), and such a figure is not read.
constexpr double kShallowBlurInside = 3.0;
// The outline's colour lies at least this far from the card's white for the fill to be read.
// On four ranges of generated tables, the 7 cards whose outline lay nearer than 80 (thin lines in
// JPEG of quality 60, a pale ink on a tinted card; the faintest at 50) each read their fill right
// from this distance on.
constexpr double kLeastInkDistance = 45;
constexpr double kShadedLeast = 0.16;
constexpr double kShadedMost = 0.70;
// A solid figure: every ring past its edge is at least this share of the outline's colour.
// Solid figures measured 0.853 and up (of 17,275); strong tints inside a darker outline, whose
// thin line the edge ring blurs into a weaker one, reached 0.836.
constexpr double kSolidLeast = 0.85;
// Dense hatching is nearly as strong as a solid fill, but shows light pixels between its lines:
// a solid fill has almost none (none at all in every generated table; the densest hatching
// shows a tenth). Stripes too dense for that, in JPEG or stretched, still show weak pixels: less
// than kSolidLeastStrong of the inside is strong (0.74 to 0.88 measured), where a solid fill has
// at least that share in every ring.
constexpr double kLightPixel = 0.55;
constexpr double kDenseShadingMost = 0.97;
constexpr double kDenseShadingLight = 0.08;
constexpr double kSolidMostLight = 0.04;
// Hatching is told all through a figure only when at least this many rings show it.
constexpr int kLeastHatchedRings = 3;
// Stripes too dense for light gaps, smeared by compression, still leave weaker pixels in some
// ring: in a solid fill at least this share of every ring is strong (all but 6 of 13,600 solid
// figures measured; such stripes 0.77).
constexpr double kSolidLeastStrong = 0.9;
// A faint inside: below this share of the outline's colour. It is read as shaded only when it
// is at least this many rings deep (or one ring less, with every ring within this share of
// their mean: a tint), or when this share of the colour shows in strong pixels (at least this
// share of the ink). Open insides in JPEG of quality 60 measured up to 0.29 two or three rings
// deep, unevenly, with strong pixels at most 0.33 of that; nearly all faint stripes show more.
constexpr double kFaintMost = 0.4;
constexpr int kLeastFaintDepth = 4;
constexpr int kLeastEvenTintDepth = 3;
constexpr double kEvenTint = 0.05;
// An even inside only two rings deep is a tint when it is at least this strong: even open
// insides of two rings measured at most 0.16 (uneven ones 0.22), such tints 0.22 and up.
constexpr int kShallowTintDepth = 2;
constexpr double kShallowTintLeast = 0.25;
constexpr double kStrongPixel = 0.8;
constexpr double kStripeStrongShare = 0.4;
// Sparse stripes, a few lines across a large figure, leave its inside fainter than
// kShadedLeast, yet past an open one's (kOpenMost). They are shaded where the inside is at least
// kLeastFaintDepth rings deep and shows strong pixels as stripes do (kStripeStrongShare), and
// these reach at least this share of the inside's depth past its edge: such stripes as a browser
// draws them reached 0.47 of it and more, while an open outline that ends unevenly (an oval
// stretched to 230 pixels) leaves strong pixels in the first 0.12 alone.
constexpr double kSparseStripesReach = 0.3;
// Such an outline, its strong pixels short of that reach and its inside uneven, is open where
// the deeper half of its inside is as empty as the card: at most this share of the outline's
// colour. On lossless pictures those measured 0.0002 at most, and the faintest tint (a pale
// lavender inside a thick purple outline, stretched) 0.049. In JPEG, noise fills that half too,
// and the fill is left to the table.
constexpr double kEmptyDeepMost = 0.02;
// Where the outline ends: the first ring inside the figure whose colour falls below this share
// of the colour at the edge, or in which this share of the pixels is light: an outline is
// solid ink, stripes and hatching inside it are not.
constexpr double kOutlineEnd = 0.5;
constexpr double kOutlineMostLight = 0.2;
constexpr int kLeastInsidePixels = 6;
// A ring of fewer pixels is a figure's tip or the pixel grid's, and adds no depth to the inside.
constexpr int kLeastRingPixels = 4;
// An inside of a single ring of some pixels (the middle of a thin stroke) lies in the outline's
// blur. It is shaded only when its stripes or tint show in most of its pixels, at least this
// strong and with at most this share light: open ones measured at most 0.44 and at least 0.67
// light, while half of the shaded ones show at least 0.45 with at most half light.
constexpr double kThinShadedLeast = 0.45;
constexpr double kThinShadedMostLight = 0.5;
// A stroke this many rings deep or thinner whose inside the rings above cannot tell is read
// from all its rings past the edge (ThinStrokeFill): open when at most this strong with at least
// this share light, shaded when at least this strong with at most this share light. On cards of
// about 60 pixels in JPEG, open thin strokes measured at most 0.45 with at least 0.65 light,
// shaded ones at least 0.42 with at most 0.93 light (all but one in a hundred 0.5 and 0.81).
constexpr int kThinStrokeRings = 4;
constexpr double kThinStrokeOpenMost = 0.35;
constexpr double kThinStrokeOpenLeastLight = 0.7;
constexpr double kThinStrokeShadedLeast = 0.55;
constexpr double kThinStrokeShadedMostLight = 0.65;
// Where the stroke's middle ring falls below this share of the ring around it, the middle is the
// card's white between two walls, and the stroke is not read shaded: open thin waves that the
// rings past the edge took for stripes fell to 0.20 to 0.38 there. Of 527 shaded strokes so read
// on 2,304 generated tables, 20 fell as far (19 on cards of about 50 pixels), and they are left
// to the table.
constexpr double kThinStrokeEmptyMiddle = 0.45;
// The outline's strongest ring lies within this many pixels of the figure's edge.
constexpr int kOutlineSearch = 3;
constexpr double kOutlineNearlyStrongest = 0.95;

// Of three figures, at least this many tell a card's shape when the other tells none.
constexpr std::size_t kLeastTellingFigures = 2;

// The value that every figure gave, or kNotSure (also where no figure gave one).
int Agreed(const std::vector<int>& values) {
    const bool agreed =
        !values.empty() && std::all_of(values.begin(), values.end(),
                                       [&](int value) { return value == values.front(); });
    return agreed ? values.front() : kNotSure;
}

// How much of a figure stays in place when it is mirrored across its long axis: diamonds and
// ovals are symmetric about it, a wave's bends are not.
double MirrorOverlap(const Figure& figure) {
    const cv::Point2d a = figure.axis;
    const cv::Matx22d mirror(a.x * a.x - a.y * a.y, 2 * a.x * a.y, 2 * a.x * a.y,
                             a.y * a.y - a.x * a.x);
    std::vector<cv::Point> mirroredOutline;
    mirroredOutline.reserve(figure.outline.size());
    for (const cv::Point& point : figure.outline) {
        const cv::Point2d image =
            figure.centre +
            cv::Point2d(mirror * cv::Vec2d(point.x - figure.centre.x, point.y - figure.centre.y));
        mirroredOutline.emplace_back(cvRound(image.x), cvRound(image.y));
    }
    const cv::Rect box = cv::boundingRect(figure.outline) | cv::boundingRect(mirroredOutline);
    const auto shapeOf = [&](const std::vector<cv::Point>& outline) {
        cv::Mat shape = cv::Mat::zeros(box.size(), CV_8U);
        const std::vector<std::vector<cv::Point>> outlines = {outline};
        cv::fillPoly(shape, outlines, cv::Scalar(255), cv::LINE_8, 0, -box.tl());
        return shape;
    };
    const cv::Mat shape = shapeOf(figure.outline);
    const cv::Mat mirrored = shapeOf(mirroredOutline);
    const int both = cv::countNonZero(shape & mirrored);
    const int either = cv::countNonZero(shape | mirrored);
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

}  // namespace

std::optional<ShapeMeasures> MeasureShape(const Figure& figure) {
    const double thickness = figure.thickness;
    if (figure.outline.size() < 4 || thickness <= 0) {
        return std::nullopt;
    }
    std::vector<int> hullIndices;
    cv::convexHull(figure.outline, hullIndices, false, false);
    std::vector<cv::Point> hull;
    cv::convexHull(figure.outline, hull);
    ShapeMeasures measures;
    measures.solidity = figure.area / std::max(1.0, cv::contourArea(hull));
    double hollow = 0;
    if (hullIndices.size() >= 3) {
        std::vector<cv::Vec4i> defects;
        try {
            cv::convexityDefects(figure.outline, hullIndices, defects);
        } catch (const cv::Exception&) {
            // A self-touching outline (possible in a damaged picture) has no defects to read.
            return std::nullopt;
        }
        for (const cv::Vec4i& defect : defects) {
            // A wave's hollows lie along its sides; a notch at an end (two figures side by
            // side, touching) spans across the figure and is not counted.
            const cv::Point2d chord = figure.outline[static_cast<std::size_t>(defect[1])] -
                                      figure.outline[static_cast<std::size_t>(defect[0])];
            const bool alongSide =
                std::abs(chord.dot(figure.axis)) >= kHollowAlongSide * std::hypot(chord.x, chord.y);
            if (alongSide) {
                hollow = std::max(hollow, defect[3] / 256.0);
            } else if (defect[3] / 256.0 > std::max(kStraightHollow * thickness, kLeastNotch)) {
                return std::nullopt;
            }
        }
    }
    measures.hollow = hollow / thickness;
    if (measures.hollow > kWaveMostHollow) {
        return std::nullopt;
    }
    measures.fill = figure.area / (figure.length * thickness);
    measures.mirror = MirrorOverlap(figure);
    return measures;
}

int ReadFigureShape(const Figure& figure) {
    const std::optional<ShapeMeasures> measured = MeasureShape(figure);
    if (!measured) {
        return kNotSure;
    }
    const auto [solidity, hollow, fill, mirror] = *measured;
    const bool waveHollow =
        hollow >= kWaveHollow || (hollow >= kCrescentHollow && fill >= kCrescentLeastFill);
    if (solidity >= kLeastSolidity && solidity <= kWaveMostSolidity && mirror <= kWaveMostMirror &&
        (waveHollow || mirror <= kBentMirror)) {
        return 2;
    }
    // Small diamonds lose more of their solidity to the pixel grid than ovals do; nothing
    // else fills as little as half its rectangle without a deep hollow.
    const double diamondMostFill =
        hollow <= kDiamondShallowDent ? kDiamondMostFill : kDentedDiamondMostFill;
    if (hollow <= kDiamondHollow && solidity >= kDiamondLeastSolidity && fill <= diamondMostFill &&
        mirror >= kDiamondLeastMirror) {
        return 1;
    }
    if (hollow <= kOvalHollow && solidity >= kOvalLeastSolidity && fill >= kOvalLeastFill &&
        mirror >= kOvalLeastMirror) {
        return 0;
    }
    return kNotSure;
}

namespace {

// The mean colour of the ring of pixels just outside a figure (its mask padded by one pixel).
double BlurAround(const cv::Mat& strength, const cv::Mat& paddedShape, const cv::Rect& box) {
    cv::Mat around;
    cv::dilate(paddedShape, around, cv::Mat());
    around -= paddedShape;
    const cv::Rect padded(box.x - 1, box.y - 1, box.width + 2, box.height + 2);
    const cv::Rect inCard = padded & cv::Rect(0, 0, strength.cols, strength.rows);
    return cv::mean(strength(inCard), around(inCard - padded.tl()))[0];
}

// The figure's pixels by whole pixels from its edge, as deep as its thickest part reaches (a
// wave's stroke is thinner than its extent): how strong the colour is in each ring, how many
// pixels are light and how many strong.
struct Rings {
    cv::Rect box;
    cv::Mat shape;  // the figure's mask, padded with a ring of outside
    int rings = 0;
    std::vector<double> sum;
    std::vector<int> count;
    std::vector<int> light;
    std::vector<int> strong;

    double Mean(int r) const {
        const auto slot = static_cast<std::size_t>(r);
        return count[slot] == 0 ? 0.0 : sum[slot] / count[slot];
    }

    // The rings from `first` to the deepest together.
    struct Together {
        double sum = 0;
        int count = 0;
        int light = 0;
    };
    Together From(int first) const {
        Together together;
        for (int r = first; r < rings; ++r) {
            const auto slot = static_cast<std::size_t>(r);
            together.sum += sum[slot];
            together.count += count[slot];
            together.light += light[slot];
        }
        return together;
    }
};

Rings RingsOf(const cv::Mat& strength, const Figure& figure) {
    Rings measured;
    const cv::Rect box = measured.box = cv::boundingRect(figure.outline);
    cv::Mat& shape = measured.shape = cv::Mat::zeros(box.size(), CV_8U);
    const std::vector<std::vector<cv::Point>> edge = {figure.outline};
    cv::fillPoly(shape, edge, cv::Scalar(255), cv::LINE_8, 0, -box.tl());
    // Padded with a ring of outside, which the distance is measured to.
    cv::copyMakeBorder(shape, shape, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    cv::Mat padded;
    cv::distanceTransform(shape, padded, cv::DIST_L2, cv::DIST_MASK_PRECISE);
    const cv::Mat depth = padded(cv::Rect(1, 1, box.width, box.height));

    double deepest = 0;
    cv::minMaxLoc(depth, nullptr, &deepest);
    const int rings = measured.rings = static_cast<int>(deepest) + 1;
    std::vector<double>& sum = measured.sum = std::vector<double>(static_cast<std::size_t>(rings));
    std::vector<int>& count = measured.count = std::vector<int>(static_cast<std::size_t>(rings));
    std::vector<int>& light = measured.light = std::vector<int>(static_cast<std::size_t>(rings));
    std::vector<int>& strong = measured.strong = std::vector<int>(static_cast<std::size_t>(rings));
    const cv::Mat part = strength(box);
    for (int y = 0; y < box.height; ++y) {
        const auto* ring = depth.ptr<float>(y);
        const auto* colour = part.ptr<float>(y);
        for (int x = 0; x < box.width; ++x) {
            const int r = std::min(rings - 1, static_cast<int>(ring[x]));
            if (r >= 1) {
                sum[static_cast<std::size_t>(r)] += colour[x];
                ++count[static_cast<std::size_t>(r)];
                light[static_cast<std::size_t>(r)] += colour[x] < kLightPixel ? 1 : 0;
                strong[static_cast<std::size_t>(r)] += colour[x] >= kStrongPixel ? 1 : 0;
            }
        }
    }
    return measured;
}

int FillByRings(const cv::Mat& strength, const Rings& measured) {
    const cv::Rect& box = measured.box;
    const cv::Mat& shape = measured.shape;
    const int rings = measured.rings;
    const std::vector<double>& sum = measured.sum;
    const std::vector<int>& count = measured.count;
    const std::vector<int>& light = measured.light;
    const std::vector<int>& strong = measured.strong;
    const auto mean = [&](int r) { return measured.Mean(r); };
    // The outline: the strongest ring at the edge, and the rings after it until one is weak or
    // shows light pixels; the inside starts one ring after it, past the anti-aliasing between
    // the two.
    int strongest = 1;
    for (int r = 2; r <= std::min(kOutlineSearch, rings - 1); ++r) {
        if (mean(r) > mean(strongest)) {
            strongest = r;
        }
    }
    // The first ring nearly as strong as that: in a thin solid stroke every ring after the
    // anti-aliased edge is, and the inside starts after the first.
    int outline = 1;
    while (mean(outline) < kOutlineNearlyStrongest * mean(strongest)) {
        ++outline;
    }
    // Solid: every ring past the anti-aliased edge is nearly as strong as the outline and shows
    // no light pixels. A tint, stripes or hatching inside an outline show a weaker or a lighter
    // ring somewhere, however dense they are (a mean over the inside may hide it), and a
    // stroke too thin for an inside of its own needs none for this. The edge is one ring wide,
    // or, where the colour rises ring by ring, reaches to the first ring nearly as strong as the
    // strongest (a thin stroke strongest in its middle does not rise from a weaker ring inside
    // it). A large figure, blurred, may rise beyond the rings that the outline is looked for
    // in: its edge then runs as far as it rises, where the rings after that hold enough pixels
    // to tell (a small figure whose colour rises to its very middle holds none).
    const auto risesAfter = [&](int r) { return r + 1 < rings && mean(r + 1) > mean(r); };
    int risen = 1;
    while (risen < outline && risesAfter(risen)) {
        ++risen;
    }
    int risenFar = risen;
    while (risesAfter(risenFar)) {
        ++risenFar;
    }
    const int pastRise = std::accumulate(count.begin() + risenFar, count.end(), 0);
    if (pastRise >= kLeastInsidePixels) {
        risen = risenFar;
    }
    const double outlineColour = std::max(1.0, mean(outline));
    bool solidThroughout = true;
    bool strongThroughout = true;
    int solidPixels = 0;
    int lightPixels = 0;
    int strongRings = 0;
    for (int r = 2; r < rings; ++r) {
        const auto slot = static_cast<std::size_t>(r);
        if (count[slot] > 0) {
            solidThroughout =
                solidThroughout && (r < risen || (mean(r) >= kSolidLeast * outlineColour &&
                                                  light[slot] <= kSolidMostLight * count[slot] &&
                                                  strong[slot] >= kSolidLeastStrong * count[slot]));
            strongThroughout = strongThroughout && mean(r) >= kShadedMost * outlineColour;
            solidPixels += count[slot];
            lightPixels += light[slot];
            strongRings += count[slot] >= kLeastRingPixels ? 1 : 0;
        }
    }
    if (solidThroughout && solidPixels >= kLeastInsidePixels) {
        return 2;
    }
    // Dense hatching that reaches the figure's edge has no outline of its own: every ring past
    // the edge is nearly as strong as the edge, yet they show the light pixels of hatching.
    if (strongThroughout && strongRings >= kLeastHatchedRings &&
        lightPixels >= kDenseShadingLight * solidPixels) {
        return 1;
    }
    int inside = outline + 1;
    for (int r = outline + 1; r < rings && count[static_cast<std::size_t>(r)] > 0; ++r) {
        const double lightShare = static_cast<double>(light[static_cast<std::size_t>(r)]) /
                                  count[static_cast<std::size_t>(r)];
        if (mean(r) < kOutlineEnd * mean(outline) || lightShare >= kOutlineMostLight) {
            inside = r + 1;
            break;
        }
    }
    if (inside >= rings) {
        return kNotSure;
    }
    double insideSum = 0;
    int insideCount = 0;
    int insideLight = 0;
    int insideStrong = 0;
    int insideDepth = 0;
    for (int r = inside; r < rings; ++r) {
        const auto slot = static_cast<std::size_t>(r);
        insideSum += sum[slot];
        insideCount += count[slot];
        insideLight += light[slot];
        insideStrong += strong[slot];
        insideDepth += count[slot] >= kLeastRingPixels ? 1 : 0;
    }
    if (insideCount < kLeastInsidePixels) {
        return kNotSure;
    }
    // Against the outline when that is stronger than the figures' colour as measured (a tint
    // strong in colour pulls that measure towards itself).
    const double insideMean = insideSum / insideCount;
    const double colour = insideMean / outlineColour;
    const double lightShare = static_cast<double>(insideLight) / insideCount;
    const auto blurAround = [&] { return BlurAround(strength, shape, box); };
    const bool onlyBlur = colour < kShadedLeast && insideDepth <= kBlurredInsideDepth &&
                          insideMean <= kBlurInside * blurAround();
    bool even = true;
    for (int r = inside; r < rings; ++r) {
        even = even && (count[static_cast<std::size_t>(r)] == 0 ||
                        std::abs(mean(r) - insideMean) <= kEvenTint * insideMean);
    }
    // How deep past the inside's edge its strong pixels reach.
    int strongReach = 0;
    for (int r = inside; r < rings; ++r) {
        if (strong[static_cast<std::size_t>(r)] > 0) {
            strongReach = r - inside;
        }
    }
    const Rings::Together deeperHalf = measured.From(inside + insideDepth / 2);
    const bool unevenOutlineEnd =
        insideDepth >= kLeastFaintDepth && colour < kShadedLeast && !even &&
        strongReach < kSparseStripesReach * insideDepth &&
        deeperHalf.sum <= kEmptyDeepMost * outlineColour * deeperHalf.count;
    if (colour <= kOpenMost || onlyBlur || unevenOutlineEnd) {
        return 0;
    }
    // A faint inside near the outline may be nothing but the outline's blur (in JPEG of low
    // quality, around a small figure's thin inside); stripes and hatching show strong pixels,
    // and a tint reaches deep enough to be seen clear of the blur, or is even all through.
    const bool withinBlur =
        insideDepth <= kShallowTintDepth && insideMean <= kShallowBlurInside * blurAround();
    const bool clearOfBlur =
        colour >= kFaintMost ||
        (!withinBlur &&
         (insideDepth >= kLeastFaintDepth || (insideDepth >= kLeastEvenTintDepth && even) ||
          (insideDepth >= kShallowTintDepth && even && colour >= kShallowTintLeast) ||
          insideStrong >= kStripeStrongShare * colour * insideCount));
    const bool sparseStripes = insideDepth >= kLeastFaintDepth &&
                               insideStrong >= kStripeStrongShare * colour * insideCount &&
                               strongReach >= kSparseStripesReach * insideDepth;
    const bool shaded =
        ((colour >= kShadedLeast || sparseStripes) && colour <= kShadedMost && clearOfBlur) ||
        (colour > kShadedMost && colour <= kDenseShadingMost &&
         (lightShare >= kDenseShadingLight || insideStrong < kSolidLeastStrong * insideCount));
    const bool thinStroke = insideDepth <= 1;
    const bool plainInBlur = colour >= kThinShadedLeast && lightShare <= kThinShadedMostLight;
    if (shaded && (!thinStroke || plainInBlur)) {
        return 1;
    }
    return kNotSure;
}

// A stroke at most three pixels deep, read from its rings past the edge together against the
// stronger of the first two: compression blurs an open one's outline into them, yet most of
// their pixels stay light, while stripes keep some strong and some light, also in the stroke's
// middle. A solid stroke shows no light pixel there, and the solid test has read it before.
int ThinStrokeFill(const Rings& measured) {
    if (measured.rings > kThinStrokeRings) {
        return kNotSure;
    }
    const Rings::Together pastEdge = measured.From(2);
    if (pastEdge.count < kLeastInsidePixels) {
        return kNotSure;
    }
    const double outline = std::max(measured.Mean(1), measured.Mean(2));
    if (outline <= 0) {
        return kNotSure;
    }
    const double colour = pastEdge.sum / pastEdge.count / outline;
    const double lightShare = static_cast<double>(pastEdge.light) / pastEdge.count;
    if (colour <= kThinStrokeOpenMost && lightShare >= kThinStrokeOpenLeastLight) {
        return 0;
    }
    const int middle = measured.rings - 1;
    const bool emptyMiddle =
        middle >= 2 && measured.count[static_cast<std::size_t>(middle)] >= kLeastRingPixels &&
        measured.Mean(middle) < kThinStrokeEmptyMiddle * measured.Mean(middle - 1);
    if (colour >= kThinStrokeShadedLeast && lightShare >= kDenseShadingLight &&
        lightShare <= kThinStrokeShadedMostLight && !emptyMiddle) {
        return 1;
    }
    return kNotSure;
}

int FillOf(const cv::Mat& strength, const Figure& figure) {
    const Rings measured = RingsOf(strength, figure);
    const int fill = FillByRings(strength, measured);
    return fill == kNotSure ? ThinStrokeFill(measured) : fill;
}

// The colour's strength, pixel by pixel, from the card's white (0) to the figures' ink (1);
// nothing against a faint outline (a thin line blurred by compression), where the noise inside
// weighs too much to tell a tint from nothing.
std::optional<cv::Mat> FillStrength(const CardFigures& card) {
    if (!card.figuresApart) {
        return std::nullopt;
    }
    const double inkDistance = cv::norm(card.ink - card.white);
    if (inkDistance < kLeastInkDistance) {
        return std::nullopt;
    }
    return cv::Mat(DistanceFrom(card.bgr, card.white) / inkDistance);
}

}  // namespace

int ReadCount(const CardFigures& card) {
    if (!card.figuresApart || !card.figuresCentred || card.strayFigure) {
        return kNotSure;
    }
    const Figure& largest = card.figures.front();
    // Which way the figures run: across the card (a wave's own axis leans; the card's does
    // not), or on a nearly square card along the largest figure.
    const cv::Point2d figuresRun =
        card.cardAxis ? cv::Point2d(-card.cardAxis->y, card.cardAxis->x) : largest.axis;
    const cv::Point2d figuresLine(-figuresRun.y, figuresRun.x);
    std::vector<double> places;
    double thickest = 0;
    for (const Figure& figure : card.figures) {
        if (figure.area < kLeastAreaRatio * largest.area ||
            figure.length < kLeastLengthRatio * largest.length) {
            return kNotSure;
        }
        const cv::Point2d between = figure.centre - largest.centre;
        const double distance = std::hypot(between.x, between.y);
        if (distance > 0 && std::abs(between.dot(figuresRun)) > kMostAxisCosine * distance) {
            return kNotSure;
        }
        places.push_back(figure.centre.dot(figuresLine));
        thickest = std::max(thickest, figure.thickness);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t next = 1; next < places.size(); ++next) {
        if (places[next] - places[next - 1] > kMostNeighbourSpacing * thickest) {
            return kNotSure;
        }
    }
    return static_cast<int>(card.figures.size()) - 1;
}

namespace {

// Calls `use` with the hue, in degrees, of each of the figures' strongest pixels.
template <typename UseHue>
void ForEachInkHue(const CardFigures& card, UseHue use) {
    cv::Mat hsv;
    cv::cvtColor(card.bgr, hsv, cv::COLOR_BGR2HSV_FULL);
    for (int y = 0; y < hsv.rows; ++y) {
        const auto* pixel = hsv.ptr<cv::Vec3b>(y);
        const auto* strong = card.colourMask.ptr<std::uint8_t>(y);
        for (int x = 0; x < hsv.cols; ++x) {
            if (strong[x] != 0) {
                use(pixel[x][0] * 360.0 / 256.0);
            }
        }
    }
}

}  // namespace

int ReadColour(const CardFigures& card) {
    std::array<int, kHueBands.size()> votes{};
    int total = 0;
    ForEachInkHue(card, [&](double hue) {
        ++total;
        for (std::size_t band = 0; band < kHueBands.size(); ++band) {
            if (InBand(hue, kHueBands[band])) {
                ++votes[band];
            }
        }
    });
    const int inBands = std::accumulate(votes.begin(), votes.end(), 0);
    if (inBands < kLeastColourPixels || inBands < kLeastInBandsShare * total) {
        return kNotSure;
    }
    for (std::size_t band = 0; band < kHueBands.size(); ++band) {
        if (votes[band] >= kLeastHueShare * inBands) {
            return static_cast<int>(band);
        }
    }
    return kNotSure;
}

bool InBand(double hue, const HueBand& band) {
    return band.from <= band.to ? hue >= band.from && hue <= band.to
                                : hue >= band.from || hue <= band.to;
}

std::optional<double> InkHue(const CardFigures& card) {
    cv::Point2d sum(0, 0);
    int total = 0;
    ForEachInkHue(card, [&](double hue) {
        const double radians = hue * CV_PI / 180.0;
        sum += cv::Point2d(std::cos(radians), std::sin(radians));
        ++total;
    });
    // Hues spread around the circle average to a short vector: no one ink.
    if (total < kLeastColourPixels || std::hypot(sum.x, sum.y) < kOneInk * total) {
        return std::nullopt;
    }
    const double degrees = std::atan2(sum.y, sum.x) * 180.0 / CV_PI;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

int ReadShape(const CardFigures& card) {
    if (!card.figuresApart) {
        return kNotSure;
    }
    // All figures tell the same shape; or two of three do, where the third tells none: small
    // figures that touch are cut apart where they meet, and the cut leaves one of them too
    // ragged to tell (a diamond's tip cut short). Each of 18 such cards on the generated tables
    // was of the shape that the two told. One figure alone is not enough: beside two that tell
    // none, a small diamond may measure like a wave.
    std::vector<int> told;
    for (const Figure& figure : card.figures) {
        if (const int shape = ReadFigureShape(figure); shape != kNotSure) {
            told.push_back(shape);
        }
    }
    const bool enough =
        told.size() == card.figures.size() ||
        (told.size() == kLeastTellingFigures && card.figures.size() == kLeastTellingFigures + 1);
    return enough ? Agreed(told) : kNotSure;
}

std::vector<int> ReadFigureFills(const CardFigures& card) {
    const std::optional<cv::Mat> strength = FillStrength(card);
    std::vector<int> fills;
    if (strength) {
        for (const Figure& figure : card.figures) {
            fills.push_back(FillOf(*strength, figure));
        }
    }
    return fills;
}

// A figure that cannot tell leaves the card's fill unknown: where one cannot, the others' answer
// is less sure than it looks (a strong tint that one figure passes for solid, sparse stripes that
// miss one thin inside and leave it open).
int ReadFill(const CardFigures& card) {
    return Agreed(ReadFigureFills(card));
}

std::optional<std::vector<FillMeasures>> MeasureFills(const CardFigures& card) {
    const std::optional<cv::Mat> strength = FillStrength(card);
    if (!strength) {
        return std::nullopt;
    }
    std::vector<FillMeasures> measured;
    for (const Figure& figure : card.figures) {
        const Rings rings = RingsOf(*strength, figure);
        // The deeper half of the figure, past the outline of all but the thinnest strokes.
        const Rings::Together deeper = rings.From(std::max(2, (rings.rings + 1) / 2));
        if (deeper.count < kLeastInsidePixels) {
            return std::nullopt;
        }
        std::vector<double> byRing;
        for (int r = 2;
             r < rings.rings && rings.count[static_cast<std::size_t>(r)] >= kLeastRingPixels; ++r) {
            byRing.push_back(rings.Mean(r));
        }
        measured.push_back({deeper.sum / deeper.count,
                            static_cast<double>(deeper.light) / deeper.count, std::move(byRing)});
    }
    return measured;
}

}  // namespace sethulp::vision
