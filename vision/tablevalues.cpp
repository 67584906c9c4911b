// SPDX-License-Identifier: MIT
#include "vision/tablevalues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "vision/attributes.h"
#include "vision/likeness.h"
#include "vision/median.h"

namespace sethulp::vision {
namespace {

// A table shows its palette only when enough of its cards show their ink.
constexpr std::size_t kLeastInks = 6;
// Three inks stand clearly apart: the hues of each cluster span at most this many degrees, and
// the gaps between clusters are at least this many times the widest gap within one.
constexpr double kMostClusterSpan = 30;
constexpr double kClustersApart = 3;
// Where each colour's ink may lie, in degrees: a red from pink to orange, a green from yellow
// green to teal, the third from blue to violet.
constexpr std::array<HueBand, 3> kColourRanges = {{{320.0, 30.0}, {65.0, 195.0}, {205.0, 315.0}}};
// The hue that names each cluster: the one nearest red is red, of the other two the one
// nearest purple is the third colour.
constexpr double kRedHue = 0;
constexpr double kPurpleHue = 275;

double Around(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

double Apart(double a, double b) {
    const double difference = std::abs(Around(a - b));
    return std::min(difference, 360.0 - difference);
}

// Figures' shape measures (ShapeMeasures) alike: each within this much of the other's. The
// figures of one shape on one table measured within 0.04 of each other, those of different
// shapes at least 0.15 apart in some measure (a wave's mirror overlap against an oval's, its
// fill against a diamond's).
constexpr double kAlike = 0.05;
constexpr double kUnlike = 0.12;
constexpr std::size_t kLeastOfThird = 2;
// Where the table shows figures of every shape, a card whose figures each lie within this much
// of one shape's and at least this many times as far from the others' (and kUnlike) has that
// shape: small solid diamonds, fuller than the table's open and striped ones, lay 0.1 from them
// and 0.35 and more from its ovals and waves. Small diamonds in JPEG that lay 0.25 from a table's
// waves and 0.43 from its diamonds show how far the nearest may lie from the truth, and a shape
// that the table shows no figure of cannot be seen to lie far (a small wave 0.08 from the
// diamonds of a table without waves).
constexpr double kNearestShape = 0.15;
constexpr double kShapeFarTimes = 2;
// Mirrored across their long axis, ovals and diamonds keep at least this share of themselves in
// place on a table of clear figures (0.93 and more measured; only tiny blurred diamonds less),
// waves at most the lower share: 0.44 to 0.79 as this program's tests draw them, up to 0.81 as
// a browser draws them, where ovals kept 0.92 and more and diamonds 0.88.
constexpr double kSymmetric = 0.9;
constexpr double kBent = 0.85;
constexpr std::ptrdiff_t kLeastOfAKind = 2;
constexpr int kShapes = 3;
constexpr std::size_t kWave = 2;
// A mark that runs along the card is taken whole, or cut into two or three parts of equal breadth
// along the card as touching figures make (FiguresByTable), each to be as broad as the figures of
// its shape read apart on the table, within this share of their median breadth, of at least this
// many such figures. Figures that touch may stand a pixel or two apart, which closing the ink's
// gaps joined: three striped ovals measured 13 pixels a part against the table's ovals of 11,
// while a mark of three cut in two gives parts of one and a half figures, and two that touch,
// taken whole, one of two figures.
constexpr int kMostCutParts = 3;
constexpr std::size_t kLeastBreadthsRead = 2;
constexpr double kBreadthsAlike = 0.25;

// The card's one mark taken as one figure that runs across the card, as it is in one part
// (FiguresByTable): an S-shaped wave that leans far, or a small diamond nearly as thick as it is
// long, may seem to run along the card as figures that touch do.
CardFigures TakenWhole(const CardFigures& card) {
    CardFigures whole = card;
    whole.figuresApart = true;
    return whole;
}

double ShapeDistance(const ShapeMeasures& a, const ShapeMeasures& b) {
    return std::max({std::abs(a.solidity - b.solidity), std::abs(a.hollow - b.hollow),
                     std::abs(a.fill - b.fill), std::abs(a.mirror - b.mirror)});
}

// Each figure's shape measures, one per figure; nothing where the figures run along the card (two
// that touch) or one of them cannot be measured.
std::optional<std::vector<ShapeMeasures>> FigureShapes(const PlaceReading& reading) {
    if (!reading.figures || !reading.figures->figuresApart) {
        return std::nullopt;
    }
    std::vector<ShapeMeasures> measured;
    for (const Figure& figure : reading.figures->figures) {
        const std::optional<ShapeMeasures> one = MeasureShape(figure);
        if (!one) {
            return std::nullopt;
        }
        measured.push_back(*one);
    }
    return measured;
}

// A card's figures measured alike, as their mean; nothing when they differ.
std::optional<ShapeMeasures> CardShape(const std::vector<ShapeMeasures>& figures) {
    ShapeMeasures mean;
    for (const ShapeMeasures& one : figures) {
        if (ShapeDistance(one, figures.front()) > kAlike) {
            return std::nullopt;
        }
        const double share = 1.0 / static_cast<double>(figures.size());
        mean.solidity += share * one.solidity;
        mean.hollow += share * one.hollow;
        mean.fill += share * one.fill;
        mean.mirror += share * one.mirror;
    }
    return mean;
}

// Whether shapes read as one hold both figures symmetric about their long axis (ovals and
// diamonds) and figures plainly not (waves), at least two of each.
bool MixesSymmetry(const std::vector<ShapeMeasures>& shapes) {
    const auto symmetric = std::count_if(
        shapes.begin(), shapes.end(), [](const auto& shape) { return shape.mirror >= kSymmetric; });
    const auto bent = std::count_if(shapes.begin(), shapes.end(),
                                    [](const auto& shape) { return shape.mirror <= kBent; });
    return symmetric >= kLeastOfAKind && bent >= kLeastOfAKind;
}

// Figures' fill measures (FillMeasures) alike: both within this much of the other figure's;
// unlike: one at least this far. On the tables that left fills unsure, an unsure figure lay
// within 0.1 of a figure of its own fill on the table far more often than of another; of the
// other fills, once the deeper half of the figure leaves the outline out, at least 0.2 away.
// Nearer than that to two fills, some unsure figures lay as near to the wrong one.
constexpr double kFillAlike = 0.1;
constexpr double kFillUnlike = 0.2;
// Where open and solid figures were read and no shaded ones, unsure cards of more than one shape
// whose figures all measure alike and at least this far from every open and solid figure read
// are the shaded ones: sparse hatching measured 0.13 to 0.16 from the open figures, strong tints
// without light pixels 0.2 and more from the solid ones. An inside that measures alike across
// shapes is the drawing's fill, not one shape's blur (an open thin wave in JPEG lies as far from
// open ovals).
constexpr double kThirdFillUnlike = 0.12;
constexpr int kFills = 3;
constexpr int kOpen = 0;
constexpr int kShaded = 1;
constexpr int kSolid = 2;
// A solid fill shows almost no light pixels in its deeper half (no ring of a solid figure more
// than 0.04), the densest hatching a tenth: a figure with more is not solid, and the table's
// solid figures do not stand in its way.
constexpr double kNotSolidLight = 0.08;
// Compared with the figures of their own shape alone, figures that show light pixels (see
// kNotSolidLight) are alike within this much, as long as the other fills of that shape lie at
// least this many times as far: small figures in JPEG measured 0.12 to 0.17 from the open or the
// shaded figures of their shape, and 0.26 and more from the others. One at 0.25 from the shaded
// ones lay 0.5 from the open ones and was open. Without light pixels, dense stripes lie as near
// to the solid figures of their shape.
constexpr double kFillAlikeWithinShape = 0.2;
constexpr double kFillFarTimes = 2;
// Where a shape shows open figures and no shaded one, its figures that show light pixels and
// lie at least this much stronger than every open one are shaded: open figures measured at most
// 0.2 stronger than the strongest other open figure of their shape on the table, shaded ones
// that nothing else told 0.26 to 0.33.
constexpr double kShadedPastOpen = 0.25;
// A solid figure's ink is its fill, the colour at full strength. A tint inside a thin outline
// that compression blurs into it shows no light pixels either, but the card's strongest colour
// then lies far nearer its white: cards read solid showed at least 0.89 of the ink of the table's
// strongest solid card of their colour, such tints 0.27 to 0.64. A card of at most this share is
// not solid.
constexpr double kTintMostInk = 0.7;
// Ring by ring from the edge in (FillMeasures::rings), a figure with light pixels is compared
// with the open and the shaded figures read on the table whose rings reach at least as deep:
// where one blurred ring of outline more or less weighs on the deeper half (a thin wave's inside
// of two rings), the rings still show where the outline ends and what lies inside it. The
// figure's deepest ring weighs kDeepestRingWeight times: there an open inside is the card's white
// and a tint is the tint, however weak, while the rings where the outline ends differ by the
// blur (weighed evenly, a tint of 0.15 lay as near to open figures of its shape). A figure of
// fewer than kLeastComparedRings rings is mostly outline and its blur: a thin wave's inside of a
// ring and a pixel, blurred, lay ring for ring with a tint. Across 10,752 generated tables, every
// read figure that lay within kRingsAlike of the nearest figure of one fill, with every figure of
// the other fill at least kRingsFarTimes as far and kRingsUnlike, was of that fill; the first that
// were not lay 0.22 and more from the other fill's figures (large figures in JPEG, whose outline
// ends rings away from that of other shapes).
constexpr std::size_t kLeastComparedRings = 4;
// Compared with the figures of its own shape alone, a figure's rings need only reach this deep:
// figures of one shape on one table are drawn alike, so a thin inside and its blurred outline
// lie in the same rings on both sides of the comparison. Across 10,752 generated tables, leaving
// each read card out in turn, none whose figures lay so within kRingsAlike of one fill of their
// shape, with the other fill kRingsFarTimes as far and kRingsUnlike, was of the other fill; nor
// with bounds as loose as 0.5, or 0.3 and 1.5 times. Single figures came nearer: one at 0.1 from
// the wrong fill and 3.2 times as far from its own, on a card whose other figures did not agree.
constexpr std::size_t kLeastComparedRingsOfShape = 2;
constexpr double kDeepestRingWeight = 2;
constexpr double kRingsAlike = 0.15;
constexpr double kRingsUnlike = 0.15;
constexpr double kRingsFarTimes = 2;

// Whether every figure shows light pixels in its deeper half, so that none is solid.
bool ShowLightPixels(const std::vector<FillMeasures>& figures) {
    return std::all_of(figures.begin(), figures.end(),
                       [](const FillMeasures& figure) { return figure.light >= kNotSolidLight; });
}

double FillDistance(const FillMeasures& a, const FillMeasures& b) {
    return std::max(std::abs(a.strength - b.strength), std::abs(a.light - b.light));
}

// The weakest and the strongest of figures' fill strengths (of at least one figure).
std::pair<double, double> StrengthSpan(const std::vector<FillMeasures>& figures) {
    const auto [weakest, strongest] = std::minmax_element(
        figures.begin(), figures.end(),
        [](const FillMeasures& a, const FillMeasures& b) { return a.strength < b.strength; });
    return {weakest->strength, strongest->strength};
}

// Whether figures lie far past the table's figures of their own shape and the given fill, on
// the side of the other fill: more than kFillAlike weaker than every shaded one, or stronger than
// every open one. Of one shape, an open figure is weaker than a shaded one; across shapes it need
// not be (a small open wave, blurred, measures like shaded ovals). Where no figure of that shape
// and fill was read, nothing stands against them; nor where they still lie at least kFillUnlike
// from every figure of that shape and the other fill, on their own side (a green open wave,
// tinted by compression, against stripes far stronger).
bool FarPastOwnShape(const std::vector<FillMeasures>& figures, int fill,
                     const std::vector<FillMeasures>& ofShape,
                     const std::vector<FillMeasures>& otherFillOfShape) {
    if (ofShape.empty()) {
        return false;
    }
    const std::pair<double, double> span = StrengthSpan(ofShape);
    const auto farFromOther = [&](const FillMeasures& figure) {
        if (otherFillOfShape.empty()) {
            return false;
        }
        const std::pair<double, double> other = StrengthSpan(otherFillOfShape);
        return fill == kShaded ? figure.strength > other.second + kFillUnlike
                               : figure.strength < other.first - kFillUnlike;
    };
    return std::any_of(figures.begin(), figures.end(), [&](const FillMeasures& figure) {
        const bool past = fill == kShaded ? figure.strength < span.first - kFillAlike
                                          : figure.strength > span.second + kFillAlike;
        return past && !farFromOther(figure);
    });
}

// Whether figures lie between the open and the solid figures of their own shape on the table,
// where that shape showed no shaded ones: stronger than every open one and at least
// kThirdFillUnlike from each open and each solid one. Compared within one shape, a thin
// figure's blur is on both sides of the comparison.
bool ShadedBetween(const std::vector<FillMeasures>& figures, const std::vector<FillMeasures>& open,
                   const std::vector<FillMeasures>& shaded,
                   const std::vector<FillMeasures>& solid) {
    if (open.empty() || solid.empty() || !shaded.empty()) {
        return false;
    }
    const double strongestOpen = StrengthSpan(open).second;
    return std::all_of(figures.begin(), figures.end(), [&](const FillMeasures& figure) {
        return figure.strength > strongestOpen &&
               FarFromEvery(figure, open, FillDistance, kThirdFillUnlike) &&
               FarFromEvery(figure, solid, FillDistance, kThirdFillUnlike);
    });
}

// Whether figures without light pixels are shaded all the same, at least kFillUnlike from every
// open figure on the table: stripes too dense to show a gap, smeared by compression, each more
// than kFillAlike weaker than every solid figure; or a tint on a card of weak ink (see
// kTintMostInk). A solid figure's deeper half is as strong as its ink (solid figures measured
// 0.95 and up, an unread one within 0.01 of the weakest solid one on its table), such stripes 0.6
// to 0.95.
bool DenselyShaded(const std::vector<FillMeasures>& figures, const std::vector<FillMeasures>& open,
                   const std::vector<FillMeasures>& solid, bool weakInk) {
    if (solid.empty()) {
        return false;
    }
    const double weakestSolid = StrengthSpan(solid).first;
    return std::all_of(figures.begin(), figures.end(), [&](const FillMeasures& figure) {
        return figure.light < kNotSolidLight &&
               (weakInk || figure.strength < weakestSolid - kFillAlike) &&
               FarFromEvery(figure, open, FillDistance, kFillUnlike);
    });
}

// How far a figure's rings lie from another's, ring for ring as deep as its own reach, the
// deepest weighed kDeepestRingWeight times; infinitely far where the other's reach less deep.
double RingDistance(const FillMeasures& figure, const FillMeasures& other) {
    if (other.rings.size() < figure.rings.size()) {
        return std::numeric_limits<double>::max();
    }
    double farthest = 0;
    for (std::size_t ring = 0; ring < figure.rings.size(); ++ring) {
        farthest = std::max(farthest, std::abs(figure.rings[ring] - other.rings[ring]));
    }
    const std::size_t deepest = figure.rings.size() - 1;
    return std::max(farthest,
                    kDeepestRingWeight * std::abs(figure.rings[deepest] - other.rings[deepest]));
}

// The fill, open or shaded, whose read figures each of the card's figures is clearly like ring by
// ring; kNotSure where a figure has fewer than `leastRings` rings, or where either fill has no
// figure read as deep to compare it with.
int FillRingByRing(const std::vector<FillMeasures>& figures,
                   const std::array<std::vector<FillMeasures>, 2>& openOrShaded,
                   std::size_t leastRings) {
    const bool comparable = std::all_of(figures.begin(), figures.end(), [&](const auto& figure) {
        return figure.rings.size() >= leastRings &&
               std::all_of(openOrShaded.begin(), openOrShaded.end(), [&](const auto& ofFill) {
                   return DistanceToNearest(figure, ofFill, RingDistance) <
                          std::numeric_limits<double>::max();
               });
    });
    return comparable ? AllClearlyLike(figures, openOrShaded, RingDistance, kRingsAlike,
                                       kRingsUnlike, kRingsFarTimes)
                      : kNotSure;
}

// The fill, open or shaded, whose read figures lie nearer ring by ring to each of the card's
// figures than the other fill's; kNotSure where they disagree, or where either fill has no figure
// whose rings reach as deep.
int NearerRingByRing(const std::vector<FillMeasures>& figures,
                     const std::array<std::vector<FillMeasures>, 2>& openOrShaded) {
    int nearer = kNotSure;
    for (const FillMeasures& figure : figures) {
        const double toOpen = DistanceToNearest(figure, openOrShaded[kOpen], RingDistance);
        const double toShaded = DistanceToNearest(figure, openOrShaded[kShaded], RingDistance);
        if (std::max(toOpen, toShaded) == std::numeric_limits<double>::max() ||
            toOpen == toShaded) {
            return kNotSure;
        }
        const int fill = toOpen < toShaded ? kOpen : kShaded;
        if (nearer != kNotSure && nearer != fill) {
            return kNotSure;
        }
        nearer = fill;
    }
    return nearer;
}

// How far a card's ink lies from its white.
double InkDistance(const CardFigures& card) {
    return cv::norm(card.ink - card.white);
}

// The open and the shaded of figures measured fill by fill, the fills that a figure showing
// light pixels may have: no solid figure shows them, so the solid ones neither tell it nor stand
// in its way.
static_assert(kOpen == 0 && kShaded == 1);
std::array<std::vector<FillMeasures>, 2> OpenOrShaded(
    const std::array<std::vector<FillMeasures>, kFills>& figures) {
    return {figures[kOpen], figures[kShaded]};
}

// The fill that some of a card's figures tell by the fixed measures, where the others tell none
// and each of those lies clearly like the figures of that fill, its own told ones among them,
// and unlike every other fill compared (`read`, the first kCompared fills); kNotSure otherwise. A
// card's figures are drawn alike: one whose thin inside compression blurs lies nearest its
// neighbours.
template <std::size_t kCompared>
int FillToldInPart(const std::vector<FillMeasures>& figures, const std::vector<int>& told,
                   std::array<std::vector<FillMeasures>, kCompared> read) {
    if (told.size() != figures.size()) {
        return kNotSure;
    }
    const auto first =
        std::find_if(told.begin(), told.end(), [](int fill) { return fill != kNotSure; });
    if (first == told.end() || std::count(told.begin(), told.end(), kNotSure) == 0 ||
        *first >= static_cast<int>(kCompared)) {
        return kNotSure;
    }
    const int fill = *first;
    std::vector<FillMeasures>& ofFill = read[static_cast<std::size_t>(fill)];
    for (std::size_t figure = 0; figure < told.size(); ++figure) {
        if (told[figure] != kNotSure && told[figure] != fill) {
            return kNotSure;
        }
        if (told[figure] == fill) {
            ofFill.push_back(figures[figure]);
        }
    }
    for (std::size_t figure = 0; figure < told.size(); ++figure) {
        if (told[figure] == kNotSure &&
            ClearlyLike(figures[figure], read, FillDistance, kFillAlike, kFillUnlike) != fill) {
            return kNotSure;
        }
    }
    return fill;
}

// The fill that every one of a card's figures is clearly like among the figures compared (the
// first kCompared fills), or that some tell by the fixed measures and the others are clearly like.
template <std::size_t kCompared>
int FillByLikeness(const std::vector<FillMeasures>& figures, const std::vector<int>& told,
                   const std::array<std::vector<FillMeasures>, kCompared>& compared) {
    const int fill = AllClearlyLike(figures, compared, FillDistance, kFillAlike, kFillUnlike);
    return fill != kNotSure ? fill : FillToldInPart(figures, told, compared);
}

// The fill of a card's figures told by the table's figures of its own shape alone (`ofShape`,
// fill by fill); kNotSure where they do not tell it, and never solid (see FillsByTable). Where
// that shape shows open and shaded figures, each of the card's figures is clearly like those of
// one fill and unlike those of the others; within kFillAlikeWithinShape, with the others
// kFillFarTimes as far, where the figures show light pixels, as they are compared with one
// drawing. Where it shows shaded figures and no open one, figures weaker than every shaded one
// of the shape and at least kFillUnlike from each shaded and solid one are open, as long as the
// table shows open figures and each figure lies less than kFillFarTimes as far from the nearest
// of them as from the shape's shaded ones (where only dense stripes of the shape were read, a
// sparser striped figure is weaker than each, yet far nearer them than any open figure). Where
// it shows open figures and no shaded one, figures with light pixels at least kShadedPastOpen
// stronger than every open one are shaded. One shape's figures are drawn alike, so the blur of a
// thin outline, or stripes that compression smears, weigh on both sides of the comparison,
// while across shapes a small open wave may measure like shaded ovals.
int FillWithinShape(const std::vector<FillMeasures>& figures,
                    const std::array<std::vector<FillMeasures>, kFills>& ofShape,
                    const std::vector<FillMeasures>& openOnTable) {
    if (ofShape[kShaded].empty()) {
        if (ofShape[kOpen].empty() || !ShowLightPixels(figures)) {
            return kNotSure;
        }
        const double strongestOpen = StrengthSpan(ofShape[kOpen]).second;
        const bool shaded =
            std::all_of(figures.begin(), figures.end(), [&](const FillMeasures& figure) {
                return figure.strength >= strongestOpen + kShadedPastOpen;
            });
        return shaded ? kShaded : kNotSure;
    }
    if (!ofShape[kOpen].empty()) {
        const int fill = ShowLightPixels(figures)
                             ? AllClearlyLike(figures, OpenOrShaded(ofShape), FillDistance,
                                              kFillAlikeWithinShape, kFillUnlike, kFillFarTimes)
                             : AllClearlyLike(figures, ofShape, FillDistance, kFillAlike,
                                              kFillUnlike, kFillFarTimes);
        return fill == kSolid ? kNotSure : fill;
    }
    const double weakestShaded = StrengthSpan(ofShape[kShaded]).first;
    const bool open = std::all_of(figures.begin(), figures.end(), [&](const FillMeasures& figure) {
        const double toShaded = DistanceToNearest(figure, ofShape[kShaded], FillDistance);
        return figure.strength < weakestShaded && toShaded >= kFillUnlike &&
               FarFromEvery(figure, ofShape[kSolid], FillDistance, kFillUnlike) &&
               DistanceToNearest(figure, openOnTable, FillDistance) < kFillFarTimes * toShaded;
    });
    return open ? kOpen : kNotSure;
}

// The figures of the cards whose fill is read, fill by fill: all of them, and shape by shape.
struct FiguresRead {
    std::array<std::vector<FillMeasures>, kFills> all;
    std::array<std::array<std::vector<FillMeasures>, kFills>, kShapes> ofShape;
};

// Each place's figures' fill measures, where it shows figures that can be measured.
using PlaceFills = std::vector<std::optional<std::vector<FillMeasures>>>;

FiguresRead ReadFigures(const std::vector<PlaceReading>& places, const PlaceFills& fills) {
    FiguresRead read;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const PlaceReading& reading = places[place];
        const int fill = reading.read.values[3];
        if (const auto& measured = fills[place]; measured && fill != kNotSure) {
            std::vector<FillMeasures>& ofFill = read.all[static_cast<std::size_t>(fill)];
            ofFill.insert(ofFill.end(), measured->begin(), measured->end());
            if (const int shape = reading.read.values[2]; shape != kNotSure) {
                std::vector<FillMeasures>& ofShape =
                    read.ofShape[static_cast<std::size_t>(shape)][static_cast<std::size_t>(fill)];
                ofShape.insert(ofShape.end(), measured->begin(), measured->end());
            }
        }
    }
    return read;
}

struct Ink {
    double hue;
    std::size_t place;
};

// The colour of each of the inks (sorted by hue) where they form `clusters` clusters clearly
// apart on the colour circle, each a different colour's; nothing otherwise. The widest gaps
// between neighbouring hues part the clusters. Three clusters are named red (the one nearest
// red), the third colour (of the other two, the one nearest purple) and green, and each must lie
// within its colour's range. Two clusters are named by the colour ranges they lie in, which must
// be two different ones.
std::optional<std::vector<int>> NamedClusters(const std::vector<Ink>& inks, std::size_t clusters) {
    const std::size_t count = inks.size();
    std::vector<std::size_t> gaps(count);
    const auto gapAfter = [&](std::size_t i) {
        return Around(inks[(i + 1) % count].hue - inks[i].hue);
    };
    for (std::size_t i = 0; i < count; ++i) {
        gaps[i] = i;
    }
    std::sort(gaps.begin(), gaps.end(),
              [&](std::size_t a, std::size_t b) { return gapAfter(a) > gapAfter(b); });
    const double narrowestBetween = gapAfter(gaps[clusters - 1]);
    const double widestWithin = count > clusters ? gapAfter(gaps[clusters]) : 0.0;
    if (narrowestBetween < kClustersApart * widestWithin) {
        return std::nullopt;
    }
    // Each cluster runs from the ink after one parting gap to the next parting gap.
    std::vector<std::size_t> ends(gaps.begin(),
                                  gaps.begin() + static_cast<std::ptrdiff_t>(clusters));
    std::sort(ends.begin(), ends.end());
    std::vector<std::size_t> clusterOf(count);
    std::vector<double> middles(clusters);
    for (std::size_t cluster = 0; cluster < clusters; ++cluster) {
        const std::size_t first = (ends[(cluster + clusters - 1) % clusters] + 1) % count;
        const std::size_t last = ends[cluster];
        double span = 0;
        cv::Point2d direction(0, 0);
        for (std::size_t i = first;; i = (i + 1) % count) {
            span = Around(inks[i].hue - inks[first].hue);
            const double radians = inks[i].hue * CV_PI / 180.0;
            direction += cv::Point2d(std::cos(radians), std::sin(radians));
            clusterOf[i] = cluster;
            if (i == last) {
                break;
            }
        }
        if (span > kMostClusterSpan) {
            return std::nullopt;
        }
        middles[cluster] = Around(std::atan2(direction.y, direction.x) * 180.0 / CV_PI);
    }
    std::vector<int> colourOf(clusters, kNotSure);
    if (clusters == 3) {
        const auto nearest = [&](double hue, std::size_t skipped) {
            std::size_t best = clusters;
            for (std::size_t cluster = 0; cluster < clusters; ++cluster) {
                if (cluster != skipped && (best == clusters || Apart(middles[cluster], hue) <
                                                                   Apart(middles[best], hue))) {
                    best = cluster;
                }
            }
            return best;
        };
        const std::size_t red = nearest(kRedHue, clusters);
        const std::size_t purple = nearest(kPurpleHue, red);
        colourOf[red] = 0;
        colourOf[purple] = 2;
        colourOf[3 - red - purple] = 1;
    } else {
        for (std::size_t cluster = 0; cluster < clusters; ++cluster) {
            for (std::size_t colour = 0; colour < kColourRanges.size(); ++colour) {
                if (InBand(middles[cluster], kColourRanges[colour])) {
                    colourOf[cluster] = static_cast<int>(colour);
                }
            }
        }
        if (colourOf[0] == colourOf[1]) {
            return std::nullopt;
        }
    }
    for (std::size_t cluster = 0; cluster < clusters; ++cluster) {
        if (colourOf[cluster] == kNotSure ||
            !InBand(middles[cluster], kColourRanges[static_cast<std::size_t>(colourOf[cluster])])) {
            return std::nullopt;
        }
    }
    std::vector<int> colours(count);
    for (std::size_t i = 0; i < count; ++i) {
        colours[i] = colourOf[clusterOf[i]];
    }
    return colours;
}

}  // namespace

void ColoursByTable(std::vector<PlaceReading>& places) {
    std::vector<Ink> inks;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (places[place].figures) {
            if (const std::optional<double> hue = InkHue(*places[place].figures)) {
                inks.push_back({*hue, place});
            }
        }
    }
    if (inks.size() < kLeastInks) {
        return;
    }
    std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.hue < b.hue; });
    // A table may show three colours, or only two of them; where its inks do not stand apart as
    // three clusters, they may as two.
    std::optional<std::vector<int>> colours = NamedClusters(inks, 3);
    if (!colours) {
        colours = NamedClusters(inks, 2);
    }
    if (!colours) {
        return;
    }
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const int read = places[inks[i].place].read.values[1];
        if (read != kNotSure && read != (*colours)[i]) {
            return;
        }
    }
    for (std::size_t i = 0; i < inks.size(); ++i) {
        places[inks[i].place].read.values[1] = (*colours)[i];
    }
}

void FiguresByTable(std::vector<PlaceReading>& places) {
    // How broad the figures read apart are along their card, shape by shape.
    std::array<std::vector<double>, kShapes> breadths;
    for (const PlaceReading& reading : places) {
        const int shape = reading.read.values[2];
        if (reading.figures && reading.figures->figuresApart && reading.figures->cardAxis &&
            shape != kNotSure) {
            for (const Figure& figure : reading.figures->figures) {
                breadths[static_cast<std::size_t>(shape)].push_back(
                    ExtentAlong(figure, *reading.figures->cardAxis));
            }
        }
    }
    for (PlaceReading& reading : places) {
        if (!reading.figures || reading.figures->figuresApart ||
            reading.figures->figures.size() != 1 || !reading.figures->cardAxis) {
            continue;
        }
        const double breadth =
            ExtentAlong(reading.figures->figures.front(), *reading.figures->cardAxis);
        for (int parts = 1; parts <= kMostCutParts; ++parts) {
            const std::optional<CardFigures> cut = parts == 1
                                                       ? TakenWhole(*reading.figures)
                                                       : CutIntoEqualParts(*reading.figures, parts);
            const int shape = cut ? ReadShape(*cut) : kNotSure;
            if (shape == kNotSure) {
                continue;
            }
            const std::vector<double>& ofShape = breadths[static_cast<std::size_t>(shape)];
            if (ofShape.size() < kLeastBreadthsRead) {
                continue;
            }
            const double middle = MedianOf(ofShape);
            if (std::abs(breadth / parts - middle) <= kBreadthsAlike * middle &&
                ReadCount(*cut) == parts - 1) {
                reading.read.values = {parts - 1, reading.read.values[1], shape, ReadFill(*cut)};
                reading.figures = cut;
                break;
            }
        }
    }
}

namespace {

// Runs a table's step again for as long as it leaves fewer places unsure: a card that the table
// tells adds its figures to those that the others are compared with.
template <typename Unsure, typename Step>
void WhileTelling(std::vector<PlaceReading>& places, Unsure unsure, Step step) {
    auto left = std::count_if(places.begin(), places.end(), unsure);
    while (left > 0) {
        step();
        const auto now = std::count_if(places.begin(), places.end(), unsure);
        if (now >= left) {
            return;
        }
        left = now;
    }
}

// Whether a card's shape is left to the table.
bool ShapeUnsure(const PlaceReading& reading) {
    return reading.read.values[2] == kNotSure && reading.figures;
}

// The steps of ShapesByTable once, with the shapes read before them.
void TellShapes(std::vector<PlaceReading>& places) {
    struct Measured {
        ShapeMeasures shape;
        std::size_t place;
    };
    std::array<std::vector<ShapeMeasures>, kShapes> read;
    // Each figure of the cards read as a shape: a card whose figures measure too unlike each
    // other to give one mean (small hatched diamonds) still shows what its shape measures.
    std::array<std::vector<ShapeMeasures>, kShapes> readFigures;
    std::array<bool, kShapes> readAsShape{};
    std::array<std::vector<std::size_t>, kShapes> readAt;
    std::vector<std::optional<std::vector<ShapeMeasures>>> figureShapes;
    std::vector<Measured> unsure;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const PlaceReading& reading = places[place];
        const int value = reading.read.values[2];
        figureShapes.push_back(FigureShapes(reading));
        const auto& figures = figureShapes.back();
        if (value != kNotSure) {
            readAsShape[static_cast<std::size_t>(value)] = true;
            if (figures) {
                std::vector<ShapeMeasures>& ofShape = readFigures[static_cast<std::size_t>(value)];
                ofShape.insert(ofShape.end(), figures->begin(), figures->end());
            }
        }
        const std::optional<ShapeMeasures> shape = figures ? CardShape(*figures) : std::nullopt;
        if (!shape) {
            continue;
        }
        if (value == kNotSure) {
            unsure.push_back({*shape, place});
        } else {
            read[static_cast<std::size_t>(value)].push_back(*shape);
            readAt[static_cast<std::size_t>(value)].push_back(place);
        }
    }
    // Cards read as one shape, some symmetric and some bent, show that the fixed measures took
    // another shape for it on this table (small waves pass for diamonds): none of them is sure.
    for (std::size_t value = 0; value < kShapes; ++value) {
        if (MixesSymmetry(read[value])) {
            for (const std::size_t place : readAt[value]) {
                places[place].read.values[2] = kNotSure;
            }
            return;
        }
    }
    const auto allAlike = [](const std::vector<Measured>& cards) {
        return AllAlike(
            cards,
            [](const Measured& a, const Measured& b) { return ShapeDistance(a.shape, b.shape); },
            kAlike);
    };
    std::vector<std::pair<std::size_t, int>> decided;
    // Where no wave was read and every oval and diamond read is symmetric about its long axis
    // (the figures are clear), unsure cards whose figures are all plainly bent are waves: a fat
    // wave whose hollows are too shallow for the fixed measure still bends. They are at least two
    // cards alike, or one card that measures unlike every oval and diamond read (a table with a
    // single card of waves). They count as read for what follows.
    const auto symmetric = [](const ShapeMeasures& figure) { return figure.mirror >= kSymmetric; };
    const std::vector<ShapeMeasures>& ovals = readFigures[0];
    const std::vector<ShapeMeasures>& diamonds = readFigures[1];
    const bool clearFigures =
        !readAsShape[kWave] &&
        ovals.size() + diamonds.size() >= static_cast<std::size_t>(kLeastOfAKind) &&
        std::all_of(ovals.begin(), ovals.end(), symmetric) &&
        std::all_of(diamonds.begin(), diamonds.end(), symmetric);
    const auto bends = [&](const Measured& card) {
        const std::vector<ShapeMeasures>& figures = *figureShapes[card.place];
        return clearFigures && std::all_of(figures.begin(), figures.end(), [](const auto& figure) {
                   return figure.mirror <= kBent;
               });
    };
    std::vector<Measured> bent;
    std::copy_if(unsure.begin(), unsure.end(), std::back_inserter(bent), bends);
    const auto unlikeRead = [&](const Measured& card) {
        return FarFromEvery(card.shape, ovals, ShapeDistance, kUnlike) &&
               FarFromEvery(card.shape, diamonds, ShapeDistance, kUnlike);
    };
    const bool loneWave = bent.size() == 1 && unlikeRead(bent.front());
    if ((bent.size() >= kLeastOfThird && allAlike(bent)) || loneWave) {
        for (const Measured& card : bent) {
            places[card.place].read.values[2] = static_cast<int>(kWave);
            decided.emplace_back(card.place, static_cast<int>(kWave));
            const std::vector<ShapeMeasures>& figures = *figureShapes[card.place];
            readFigures[kWave].insert(readFigures[kWave].end(), figures.begin(), figures.end());
        }
        readAsShape[kWave] = true;
        unsure.erase(std::remove_if(unsure.begin(), unsure.end(), bends), unsure.end());
    }
    // The third shape is told only where the other two were read and measured: an unmeasured
    // shape read is not one that unsure cards can be seen to lie far from.
    const auto missing = std::count(readAsShape.begin(), readAsShape.end(), false);
    bool readMeasured = true;
    for (std::size_t value = 0; value < kShapes; ++value) {
        readMeasured = readMeasured && (!readAsShape[value] || !readFigures[value].empty());
    }
    // Each figure of an unsure card like the figures of one shape read: a card whose figures
    // measure too unlike each other for one mean (one of three small waves blurred rounder) is
    // told by each of them.
    // Or, where the fixed measures tell one shape for some of its figures and none for the
    // others, each of those others lies nearest to the table's figures of that shape and far
    // from every other: a card's figures are drawn alike.
    const auto toldInPart = [&](std::size_t place) {
        const std::vector<Figure>& figures = places[place].figures->figures;
        const std::vector<ShapeMeasures>& measured = *figureShapes[place];
        std::vector<int> told;
        std::transform(figures.begin(), figures.end(), std::back_inserter(told), ReadFigureShape);
        const auto first =
            std::find_if(told.begin(), told.end(), [](int shape) { return shape != kNotSure; });
        if (first == told.end()) {
            return kNotSure;
        }
        const int shape = *first;
        for (std::size_t figure = 0; figure < told.size(); ++figure) {
            const int byTable = told[figure] == kNotSure
                                    ? ClearlyLike(measured[figure], readFigures, ShapeDistance,
                                                  std::numeric_limits<double>::max(), kUnlike)
                                    : told[figure];
            if (byTable != shape) {
                return kNotSure;
            }
        }
        return shape;
    };
    const bool everyShapeRead = std::none_of(readFigures.begin(), readFigures.end(),
                                             [](const auto& ofShape) { return ofShape.empty(); });
    for (std::size_t place = 0; place < places.size(); ++place) {
        const auto& figures = figureShapes[place];
        if (places[place].read.values[2] != kNotSure || !figures) {
            continue;
        }
        int shape = AllClearlyLike(*figures, readFigures, ShapeDistance, kAlike, kUnlike);
        if (shape == kNotSure) {
            shape = toldInPart(place);
        }
        if (shape == kNotSure && everyShapeRead) {
            shape = AllClearlyLike(*figures, readFigures, ShapeDistance, kNearestShape, kUnlike,
                                   kShapeFarTimes);
        }
        if (shape != kNotSure) {
            decided.emplace_back(place, shape);
        }
    }
    std::vector<Measured> third;
    for (const Measured& card : unsure) {
        std::array<double, kShapes> distances{};
        for (std::size_t value = 0; value < kShapes; ++value) {
            distances[value] = DistanceToNearest(card.shape, readFigures[value], ShapeDistance);
        }
        const double closest = *std::min_element(distances.begin(), distances.end());
        if (missing == 1 && readMeasured && closest >= kUnlike) {
            third.push_back(card);
        }
    }
    if (third.size() >= kLeastOfThird && allAlike(third)) {
        const auto unread = std::find(readAsShape.begin(), readAsShape.end(), false);
        for (const Measured& card : third) {
            decided.emplace_back(card.place, static_cast<int>(unread - readAsShape.begin()));
        }
    }
    for (const auto& [place, shape] : decided) {
        CardRead& card = places[place].read;
        const CardFigures& figures = *places[place].figures;
        card.values[2] = shape;
        if (card.values[0] == kNotSure) {
            card.values[0] = ReadCount(figures);
        }
        if (card.values[3] == kNotSure) {
            card.values[3] = ReadFill(figures);
        }
    }
}

}  // namespace

void ShapesByTable(std::vector<PlaceReading>& places) {
    // A card of three figures too unlike each other for one mean is told by each of them, among
    // the figures of a shape that the third shape's step only then gave.
    WhileTelling(places, ShapeUnsure, [&] { TellShapes(places); });
}

namespace {

// Whether a card's fill is left to the table: one of unknown shape may be two figures that touch,
// whose inside is not known either.
bool FillUnsure(const PlaceReading& reading) {
    return reading.read.values[3] == kNotSure && reading.read.values[2] != kNotSure &&
           reading.figures;
}

// The steps of FillsByTable once, with the figures read before them.
void TellFills(std::vector<PlaceReading>& places, const PlaceFills& fills) {
    const FiguresRead before = ReadFigures(places, fills);
    const auto& read = before.all;
    const auto& readOfShape = before.ofShape;
    // The strongest ink of the cards read solid, colour by colour.
    std::array<double, kColourRanges.size()> solidInk{};
    for (const PlaceReading& reading : places) {
        if (const int colour = reading.read.values[1];
            reading.figures && reading.read.values[3] == kSolid && colour != kNotSure) {
            double& ink = solidInk[static_cast<std::size_t>(colour)];
            ink = std::max(ink, InkDistance(*reading.figures));
        }
    }
    const auto weakInk = [&](const PlaceReading& reading) {
        const int colour = reading.read.values[1];
        return colour != kNotSure && InkDistance(*reading.figures) <=
                                         kTintMostInk * solidInk[static_cast<std::size_t>(colour)];
    };
    const std::array<std::vector<FillMeasures>, 2> readOpenOrShaded = OpenOrShaded(read);
    struct Measured {
        std::vector<FillMeasures> figures;
        std::size_t place;
    };
    std::vector<Measured> stillUnsure;
    for (std::size_t place = 0; place < places.size(); ++place) {
        PlaceReading& reading = places[place];
        if (!FillUnsure(reading)) {
            continue;
        }
        const auto& measured = fills[place];
        if (!measured) {
            continue;
        }
        const bool notSolid = ShowLightPixels(*measured);
        const auto shape = static_cast<std::size_t>(reading.read.values[2]);
        const std::vector<int> told = ReadFigureFills(*reading.figures);
        const int fill = notSolid ? FillByLikeness(*measured, told, readOpenOrShaded)
                                  : FillByLikeness(*measured, told, read);
        const int nearerByRings = NearerRingByRing(*measured, readOpenOrShaded);
        const bool pastOwnShape =
            (fill == kOpen || fill == kShaded) &&
            (FarPastOwnShape(*measured, fill, readOfShape[shape][static_cast<std::size_t>(fill)],
                             readOfShape[shape][fill == kOpen ? kShaded : kOpen]) ||
             (nearerByRings != kNotSure && nearerByRings != fill));
        // Dense stripes fill a figure's deeper half as a solid fill does: only the fixed
        // measure, ring by ring, tells them apart.
        if (fill != kSolid && !pastOwnShape) {
            reading.read.values[3] = fill;
        }
        if (reading.read.values[3] == kNotSure &&
            ((notSolid && ShadedBetween(*measured, readOfShape[shape][kOpen],
                                        readOfShape[shape][kShaded], readOfShape[shape][kSolid])) ||
             DenselyShaded(*measured, read[kOpen], read[kSolid], weakInk(reading)))) {
            reading.read.values[3] = kShaded;
        }
        if (reading.read.values[3] == kNotSure) {
            reading.read.values[3] = FillWithinShape(*measured, readOfShape[shape], read[kOpen]);
        }
        if (reading.read.values[3] == kNotSure) {
            stillUnsure.push_back({*measured, place});
        }
    }
    // Ring by ring, a card still unsure is compared with the figures read now, those that the
    // table told among them: first with its own shape's alone, then with every shape's.
    const FiguresRead now = ReadFigures(places, fills);
    const auto toldRingByRing = [&](const Measured& card) {
        if (!ShowLightPixels(card.figures)) {
            return false;
        }
        int& fill = places[card.place].read.values[3];
        const auto& ofShape =
            now.ofShape[static_cast<std::size_t>(places[card.place].read.values[2])];
        fill = FillRingByRing(card.figures, {ofShape[kOpen], ofShape[kShaded]},
                              kLeastComparedRingsOfShape);
        if (fill == kNotSure) {
            fill = FillRingByRing(card.figures, {now.all[kOpen], now.all[kShaded]},
                                  kLeastComparedRings);
        }
        return fill != kNotSure;
    };
    stillUnsure.erase(std::remove_if(stillUnsure.begin(), stillUnsure.end(), toldRingByRing),
                      stillUnsure.end());
    if (!read[kShaded].empty() || read[kOpen].empty() || read[kSolid].empty()) {
        return;
    }
    const auto farFromRead = [&](const FillMeasures& figure) {
        return FarFromEvery(figure, read[kOpen], FillDistance, kThirdFillUnlike) &&
               FarFromEvery(figure, read[kSolid], FillDistance, kThirdFillUnlike);
    };
    std::vector<Measured> third;
    std::copy_if(stillUnsure.begin(), stillUnsure.end(), std::back_inserter(third),
                 [&](const Measured& card) {
                     return std::all_of(card.figures.begin(), card.figures.end(), farFromRead);
                 });
    std::vector<FillMeasures> thirdFigures;
    std::array<bool, kShapes> shapesOfThird{};
    for (const Measured& card : third) {
        thirdFigures.insert(thirdFigures.end(), card.figures.begin(), card.figures.end());
        shapesOfThird[static_cast<std::size_t>(places[card.place].read.values[2])] = true;
    }
    const auto shapes = std::count(shapesOfThird.begin(), shapesOfThird.end(), true);
    if (third.size() >= kLeastOfThird && shapes > 1 &&
        AllAlike(thirdFigures, FillDistance, kFillAlike)) {
        for (const Measured& card : third) {
            places[card.place].read.values[3] = kShaded;
        }
    }
}

}  // namespace

void FillsByTable(std::vector<PlaceReading>& places) {
    if (std::none_of(places.begin(), places.end(), FillUnsure)) {
        return;
    }
    // Measured once: the steps write fills only, and a place's figures stay as they are.
    PlaceFills fills;
    for (const PlaceReading& reading : places) {
        fills.push_back(reading.figures ? MeasureFills(*reading.figures) : std::nullopt);
    }
    WhileTelling(places, FillUnsure, [&] { TellFills(places, fills); });
}

void ShadedOfTwoKinds(std::vector<PlaceReading>& places) {
    // Measured only where no card is read solid, as on few tables.
    if (std::any_of(places.begin(), places.end(),
                    [](const PlaceReading& place) { return place.read.values[3] == kSolid; })) {
        return;
    }
    std::vector<std::size_t> shaded;
    std::vector<FillMeasures> figures;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const PlaceReading& reading = places[place];
        if (reading.read.values[3] != kShaded || !reading.figures) {
            continue;
        }
        shaded.push_back(place);
        if (const auto measured = MeasureFills(*reading.figures)) {
            figures.insert(figures.end(), measured->begin(), measured->end());
        }
    }
    if (figures.empty()) {
        return;
    }
    // The figures linked to the first by a chain of steps each within kFillAlike.
    std::vector<bool> linked(figures.size(), false);
    std::vector<std::size_t> reached{0};
    linked[0] = true;
    while (!reached.empty()) {
        const FillMeasures& figure = figures[reached.back()];
        reached.pop_back();
        for (std::size_t other = 0; other < figures.size(); ++other) {
            if (!linked[other] && FillDistance(figure, figures[other]) <= kFillAlike) {
                linked[other] = true;
                reached.push_back(other);
            }
        }
    }
    if (std::find(linked.begin(), linked.end(), false) != linked.end()) {
        for (const std::size_t place : shaded) {
            places[place].read.values[3] = kNotSure;
        }
    }
}

void EqualCardsEmptied(std::vector<PlaceReading>& places) {
    std::vector<bool> equal(places.size(), false);
    for (std::size_t first = 0; first < places.size(); ++first) {
        for (std::size_t second = first + 1; second < places.size(); ++second) {
            if (places[first].read.Whole() &&
                places[first].read.values == places[second].read.values) {
                equal[first] = equal[second] = true;
            }
        }
    }
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (equal[place]) {
            places[place].read.values.fill(kNotSure);
        }
    }
}

}  // namespace sethulp::vision
