// SPDX-License-Identifier: MIT
#include "vision/cardreading.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "vision/attributes.h"
#include "vision/cardfinding.h"
#include "vision/figures.h"

namespace sethulp::vision {
namespace {

// Cards of one size: each within this share of the largest one's long side.
constexpr double kSameSize = 0.8;
// The cards that count are the largest size of which the picture holds at least this many; a
// single large white panel with a coloured mark on it does not outweigh a table of cards.
constexpr std::size_t kLeastCardsOfASize = 3;
// A region lies inside another when this share of its bounding box does.
constexpr double kInside = 0.9;
// A card held by a region whose figures run across it leaves white beside its own: they are at
// most this share of its short side long. Light parts of a card around one or two of its
// figures measured 0.89 and more. (Cards are drawn with figures of 0.45 to 0.8 of their width;
// a small card with longer ones is not seen as held, and its panel may still be read as a card.)
constexpr double kMostHeldFigureLength = 0.8;

// A table's cards lie one way. Oblong regions of their size that lie the other way, when the
// cards outnumber them at least this many times, are rows of smaller cards taken together (a
// panel of sets already found beside the table).
constexpr std::size_t kFarMore = 3;

// A region as wide as the table's usual card but shorter than this share of its length may be
// only part of a card, cut off across it by a figure whose blur joined the card's border: parts
// that left a figure out measured 0.82 and 0.83 of the length. Its count may be short, unless
// it shows three figures, the most a card has.
constexpr double kWholeCardLength = 0.9;
constexpr double kWholeCardWidth = 0.95;
constexpr int kThreeFigures = 2;  // the count value of three figures

struct FoundCard {
    cv::Rect box;
    CardRead read;
};

// The same card seen at two levels: the regions overlap. A region around cards already
// taken (a light panel that holds the table, a group of small cards) is left out with them.
bool Overlap(const cv::Rect& a, const cv::Rect& b) {
    return (a & b).area() > 0.2 * std::min(a.area(), b.area());
}

int LongSide(const cv::Rect& box) {
    return std::max(box.width, box.height);
}

int ShortSide(const cv::Rect& box) {
    return std::min(box.width, box.height);
}

// Whether a region holds a smaller card beside its figures: the region is a group of cards (a
// panel of small cards showing a set already found, whose figures were taken for the panel's),
// not a card; so are two cards that the picture's noise joined, whose figures run along the
// region. The smaller card is smaller both ways (a part of a card's white that the noise cut
// off spans the card), leaves some of the region's figures out (the whitest part of a card,
// around all its figures, is the same card), and shows its own figures as a card does: across
// it and in its middle (the inside of an outlined figure, where stripes may look like figures,
// holds them along its length), and, in a region whose figures run across it as a card's do,
// with white beside them (light parts of a card around one or two of its figures are filled by
// them).
bool HoldsACard(const cv::Mat& bgra, const std::vector<CardCandidate>& candidates,
                const CardCandidate& region, const CardFigures& figures) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const CardCandidate& other) {
        const cv::Rect& box = other.box;
        const bool smallerInside = (box & region.box).area() >= kInside * box.area() &&
                                   LongSide(box) < kSameSize * LongSide(region.box) &&
                                   ShortSide(box) < kSameSize * ShortSide(region.box);
        const bool leavesAFigureOut =
            std::any_of(figures.figures.begin(), figures.figures.end(), [&](const Figure& figure) {
                return !box.contains(cv::Point(figure.centre) + region.box.tl());
            });
        if (!smallerInside || !leavesAFigureOut) {
            return false;
        }
        const std::optional<CardFigures> held = FindFigures(bgra, other);
        return held && held->figuresApart && held->figuresCentred &&
               (!figures.figuresApart ||
                held->figures.front().length <= kMostHeldFigureLength * ShortSide(box));
    });
}

// Each card from the strictest level that shows it whole; a looser level may merge it with
// its neighbours or its background.
std::vector<FoundCard> FindCards(const cv::Mat& bgra) {
    const std::vector<CardCandidate> candidates = FindCardCandidates(bgra);
    std::vector<FoundCard> cards;
    for (const CardCandidate& candidate : candidates) {
        const bool seen = std::any_of(cards.begin(), cards.end(), [&](const FoundCard& card) {
            return Overlap(card.box, candidate.box);
        });
        if (seen) {
            continue;
        }
        const std::optional<CardFigures> figures = FindFigures(bgra, candidate);
        if (!figures || HoldsACard(bgra, candidates, candidate, *figures)) {
            continue;
        }
        const int colour = ReadColour(*figures);
        if (candidate.pageHole && colour == kNotSure) {
            continue;
        }
        CardRead read;
        const cv::Rect& box = candidate.box;
        read.where = {box.x, box.y, box.width, box.height};
        const int shape = ReadShape(*figures);
        // A mark of no known shape may be two figures that touch: how many there are, and
        // what lies inside their outlines, is not known either.
        const bool shapeKnown = shape != kNotSure;
        read.values = {shapeKnown ? ReadCount(*figures) : kNotSure, colour, shape,
                       shapeKnown ? ReadFill(*figures) : kNotSure};
        cards.push_back({box, read});
    }
    return cards;
}

// The cards of the largest size that occurs at least kLeastCardsOfASize times (or of the
// largest size at all, when no size occurs that often).
std::vector<FoundCard> LargestOfASize(std::vector<FoundCard> cards) {
    std::sort(cards.begin(), cards.end(), [](const FoundCard& a, const FoundCard& b) {
        return LongSide(a.box) > LongSide(b.box);
    });
    std::vector<FoundCard> chosen;
    for (std::size_t first = 0; first < cards.size();) {
        std::size_t end = first;
        while (end < cards.size() &&
               LongSide(cards[end].box) >= kSameSize * LongSide(cards[first].box)) {
            ++end;
        }
        if (end - first >= kLeastCardsOfASize) {
            // Some of the cards may be seen with their border and shadow (as holes in the page),
            // the others without: those of the size of the group's middle card belong to it too.
            const int middle = LongSide(cards[(first + end - 1) / 2].box);
            while (end < cards.size() && LongSide(cards[end].box) >= kSameSize * middle) {
                ++end;
            }
        }
        if (chosen.empty() || end - first >= kLeastCardsOfASize) {
            chosen.assign(cards.begin() + static_cast<std::ptrdiff_t>(first),
                          cards.begin() + static_cast<std::ptrdiff_t>(end));
            if (end - first >= kLeastCardsOfASize) {
                break;
            }
        }
        first = end;
    }
    return chosen;
}

bool Upright(const cv::Rect& box) {
    return box.height >= kOblongCard * box.width;
}

bool Lying(const cv::Rect& box) {
    return box.width >= kOblongCard * box.height;
}

// The cards without the regions that lie across the table's far more numerous cards.
std::vector<FoundCard> LyingOneWay(std::vector<FoundCard> cards) {
    const auto upright = std::count_if(cards.begin(), cards.end(),
                                       [](const FoundCard& card) { return Upright(card.box); });
    const auto lying = std::count_if(cards.begin(), cards.end(),
                                     [](const FoundCard& card) { return Lying(card.box); });
    const auto across = std::min(upright, lying);
    if (across == 0 || std::max(upright, lying) < static_cast<std::ptrdiff_t>(kFarMore) * across) {
        return cards;
    }
    const auto liesAcross = upright > lying ? Lying : Upright;
    std::erase_if(cards, [&](const FoundCard& card) { return liesAcross(card.box); });
    return cards;
}

// The cards of a table are drawn alike: a region shorter than the table's usual card, though as
// wide, may have left a figure out (kWholeCardLength).
std::vector<FoundCard> PartsOfCardsUncounted(std::vector<FoundCard> cards) {
    if (cards.size() < kLeastCardsOfASize) {
        return cards;
    }
    const auto median = [&](auto side) {
        std::vector<int> sides;
        for (const FoundCard& card : cards) {
            sides.push_back(side(card.box));
        }
        std::nth_element(sides.begin(),
                         sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2),
                         sides.end());
        return sides[sides.size() / 2];
    };
    const int usualLong = median(LongSide);
    const int usualShort = median(ShortSide);
    for (FoundCard& card : cards) {
        if (card.read.values[0] != kThreeFigures &&
            LongSide(card.box) < kWholeCardLength * usualLong &&
            ShortSide(card.box) >= kWholeCardWidth * usualShort) {
            card.read.values[0] = kNotSure;
        }
    }
    return cards;
}

// Rows from top to bottom, each from left to right; a card belongs to a row when its middle
// lies within half a card's height of the middle of the row's first card.
std::vector<CardRead> InReadingOrder(std::vector<FoundCard> cards) {
    auto middleY = [](const FoundCard& card) { return card.box.y + card.box.height / 2.0; };
    std::sort(cards.begin(), cards.end(),
              [&](const FoundCard& a, const FoundCard& b) { return middleY(a) < middleY(b); });
    std::vector<CardRead> ordered;
    for (std::size_t first = 0; first < cards.size();) {
        std::size_t end = first + 1;
        while (end < cards.size() &&
               middleY(cards[end]) - middleY(cards[first]) <= cards[first].box.height / 2.0) {
            ++end;
        }
        std::sort(cards.begin() + static_cast<std::ptrdiff_t>(first),
                  cards.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const FoundCard& a, const FoundCard& b) { return a.box.x < b.box.x; });
        for (std::size_t i = first; i < end; ++i) {
            ordered.push_back(cards[i].read);
        }
        first = end;
    }
    return ordered;
}

}  // namespace

bool CardRead::Whole() const {
    return std::none_of(values.begin(), values.end(), [](int value) { return value == kNotSure; });
}

std::vector<CardRead> ReadCards(const PixelView& picture) {
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0 ||
        picture.bytesPerLine < 4 * static_cast<std::ptrdiff_t>(picture.width)) {
        return {};
    }
    // OpenCV only reads through this header; the caller's pixels are never written.
    const cv::Mat bgra(picture.height, picture.width, CV_8UC4,
                       const_cast<std::uint8_t*>(picture.pixels),
                       static_cast<std::size_t>(picture.bytesPerLine));
    return InReadingOrder(PartsOfCardsUncounted(LyingOneWay(LargestOfASize(FindCards(bgra)))));
}

}  // namespace sethulp::vision
