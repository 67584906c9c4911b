// SPDX-License-Identifier: MIT
#include "vision/cardreading.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <opencv2/imgproc.hpp>

#include "vision/attributes.h"
#include "vision/cardfinding.h"
#include "vision/figuregroups.h"
#include "vision/figures.h"
#include "vision/median.h"
#include "vision/tablegrid.h"
#include "vision/tablevalues.h"

namespace sethulp::vision {
namespace {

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

// A card's figures are at most 0.8 of its width long, so at most about 0.6 of its length.
constexpr double kFigureAsLong = 0.8;
// The share of the figure groups that cards found by their white must at least make up for
// their white to tell the table's cards.
constexpr double kLeastSeenByWhite = 0.5;
// A table shows twelve cards, sometimes more.
constexpr std::size_t kTableCards = 12;
// A line of places beyond the grid holds cards of the table when at least this share of its
// places shows figures of the table's size.
constexpr double kLeastOfLineBeyond = 0.5;

// A card found on a grid place that is as wide as the table's card but shorter than this share
// of its length is only part of it, cut off across it by a figure whose blur joined the card's
// border (parts that left a figure out measured 0.82 and 0.83 of the length): the card is read
// at its place instead.
constexpr double kWholeCardLength = 0.9;
constexpr double kWholeCardWidth = 0.95;

struct FoundCard {
    cv::Rect box;
    PlaceReading reading;
    // How its white was told from its surroundings, for reading a place beside it.
    Lightness measure = Lightness::Whiteness;
    int level = 0;
    // Found by its figures alone, and read at its place in the grid.
    bool byFigures = false;
};

CardRead ReadFigures(const CardFigures& figures, const cv::Rect& box) {
    CardRead read;
    read.where = {box.x, box.y, box.width, box.height};
    const int shape = ReadShape(figures);
    // A mark of no known shape may be two figures that touch: how many there are, and what
    // lies inside their outlines, is not known either.
    const bool shapeKnown = shape != kNotSure;
    read.values = {shapeKnown ? ReadCount(figures) : kNotSure, ReadColour(figures), shape,
                   shapeKnown ? ReadFill(figures) : kNotSure};
    return read;
}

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
// The figures on each candidate, found once: a candidate is looked at as a card, and as one that
// a larger region may hold.
class CandidateFigures {
  public:
    CandidateFigures(const cv::Mat& bgra, const std::vector<CardCandidate>& candidates)
        : bgra_(bgra), candidates_(candidates), found_(candidates.size()) {}

    const std::optional<CardFigures>& Of(std::size_t candidate) {
        if (!found_[candidate]) {
            found_[candidate] = FindFigures(bgra_, candidates_[candidate]);
        }
        return *found_[candidate];
    }

  private:
    const cv::Mat& bgra_;
    const std::vector<CardCandidate>& candidates_;
    std::vector<std::optional<std::optional<CardFigures>>> found_;
};

bool HoldsACard(const std::vector<CardCandidate>& candidates, CandidateFigures& figuresOf,
                const CardCandidate& region, const CardFigures& figures) {
    for (std::size_t other = 0; other < candidates.size(); ++other) {
        const cv::Rect& box = candidates[other].box;
        const bool smallerInside = (box & region.box).area() >= kInside * box.area() &&
                                   LongSide(box) < kSameSize * LongSide(region.box) &&
                                   ShortSide(box) < kSameSize * ShortSide(region.box);
        const bool leavesAFigureOut =
            std::any_of(figures.figures.begin(), figures.figures.end(), [&](const Figure& figure) {
                return !box.contains(cv::Point(figure.centre) + region.box.tl());
            });
        if (!smallerInside || !leavesAFigureOut) {
            continue;
        }
        const std::optional<CardFigures>& held = figuresOf.Of(other);
        if (held && held->figuresApart && held->figuresCentred &&
            (!figures.figuresApart ||
             held->figures.front().length <= kMostHeldFigureLength * ShortSide(box))) {
            return true;
        }
    }
    return false;
}

// Each card from the strictest level that shows it whole; a looser level may merge it with
// its neighbours or its background.
std::vector<FoundCard> FindCards(const cv::Mat& bgra) {
    const std::vector<CardCandidate> candidates = FindCardCandidates(bgra);
    CandidateFigures figuresOf(bgra, candidates);
    std::vector<FoundCard> cards;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const CardCandidate& candidate = candidates[index];
        const bool seen = std::any_of(cards.begin(), cards.end(), [&](const FoundCard& card) {
            return Overlap(card.box, candidate.box);
        });
        if (seen) {
            continue;
        }
        const std::optional<CardFigures>& figures = figuresOf.Of(index);
        if (!figures || HoldsACard(candidates, figuresOf, candidate, *figures)) {
            continue;
        }
        const CardRead read = ReadFigures(*figures, candidate.box);
        if (candidate.pageHole && read.values[1] == kNotSure) {
            continue;
        }
        cards.push_back({candidate.box, {read, figures}, candidate.measure, candidate.level});
    }
    return cards;
}

// The cards of the largest size that occurs at least kLeastTableCards times (or of the largest
// size at all, when no size occurs that often): a single large white panel with a coloured mark
// on it does not outweigh a table of cards.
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
        if (end - first >= kLeastTableCards) {
            // Some of the cards may be seen with their border and shadow (as holes in the page),
            // the others without: those of the size of the group's middle card belong to it too.
            const int middle = LongSide(cards[(first + end - 1) / 2].box);
            while (end < cards.size() && LongSide(cards[end].box) >= kSameSize * middle) {
                ++end;
            }
        }
        if (chosen.empty() || end - first >= kLeastTableCards) {
            chosen.assign(cards.begin() + static_cast<std::ptrdiff_t>(first),
                          cards.begin() + static_cast<std::ptrdiff_t>(end));
            if (end - first >= kLeastTableCards) {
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

// Rows from top to bottom, each from left to right; a card belongs to a row when its middle
// lies within half a card's height of the middle of the row's first card.
std::vector<PlaceReading> InReadingOrder(std::vector<FoundCard> cards) {
    auto middleY = [](const FoundCard& card) { return card.box.y + card.box.height / 2.0; };
    std::sort(cards.begin(), cards.end(),
              [&](const FoundCard& a, const FoundCard& b) { return middleY(a) < middleY(b); });
    std::vector<PlaceReading> ordered;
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
            ordered.push_back(cards[i].reading);
        }
        first = end;
    }
    return ordered;
}

// The card found by its white whose middle lies nearest to a place's; with none, any light
// part of the place may be the card's white. The squared distance of two middles in a picture
// wider than about 23,000 pixels is past an int.
FoundCard NearestCard(const std::vector<FoundCard>& cards, const cv::Rect& place) {
    const auto distance = [&](const FoundCard& card) {
        const cv::Point offset = (card.box.tl() + card.box.br()) - (place.tl() + place.br());
        const auto x = static_cast<std::int64_t>(offset.x);
        const auto y = static_cast<std::int64_t>(offset.y);
        return card.byFigures ? std::numeric_limits<std::int64_t>::max() : x * x + y * y;
    };
    const auto nearest =
        std::min_element(cards.begin(), cards.end(),
                         [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    return nearest == cards.end() || nearest->byFigures ? FoundCard{} : *nearest;
}

// The cards that only their figures show, beside those found by their white: each of the
// table's size where such cards give it, and with figures as large as theirs. A light region
// that a figure as long as itself runs through is no card but the inside of an outlined
// figure, or the white around one.
void AddCardsByFigures(const std::vector<FigureGroup>& groups, std::vector<FoundCard>& cards) {
    std::erase_if(cards, [&](const FoundCard& card) {
        return std::any_of(groups.begin(), groups.end(), [&](const FigureGroup& group) {
            return group.figureLength >= kFigureAsLong * LongSide(card.box) &&
                   std::any_of(group.centres.begin(), group.centres.end(),
                               [&](const cv::Point2d& centre) {
                                   return card.box.contains(cv::Point(centre));
                               });
        });
    });
    const auto figureLengthOf = [](const FoundCard& card) {
        return cvRound(card.reading.figures->figures.front().length);
    };
    // The table's cards are the largest: cards found by their white whose figures are smaller
    // than those of the groups are of another kind (a panel of sets found, whose cards have
    // borders where the table's have none).
    if (!groups.empty()) {
        std::vector<int> groupLengths;
        for (const FigureGroup& group : groups) {
            groupLengths.push_back(cvRound(group.figureLength));
        }
        const int groupLength = MedianOf(groupLengths);
        std::erase_if(cards, [&](const FoundCard& card) {
            return figureLengthOf(card) < kSameSize * groupLength;
        });
    }
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> figureLengths;
    for (const FoundCard& card : cards) {
        widths.push_back(card.box.width);
        heights.push_back(card.box.height);
        figureLengths.push_back(figureLengthOf(card));
    }
    // Where the white shows few of the table's cards, what it shows may be light regions around
    // figures on a page of the cards' own colour, smaller than the cards: the figures tell the
    // size of the others.
    const bool sized = cards.size() >= kLeastTableCards &&
                       cards.size() >= kLeastSeenByWhite * static_cast<double>(groups.size());
    const int figureLength = sized ? MedianOf(figureLengths) : 0;
    const cv::Size size = sized ? cv::Size(MedianOf(widths), MedianOf(heights)) : cv::Size();
    const std::size_t foundByWhite = cards.size();
    for (const FigureGroup& group : groups) {
        const auto holds = [&](const FoundCard& card) {
            return card.box.contains(cv::Point(group.middle));
        };
        if (std::any_of(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(foundByWhite),
                        holds) ||
            (sized && (group.figureLength < kSameSize * figureLength ||
                       figureLength < kSameSize * group.figureLength))) {
            continue;
        }
        FoundCard card;
        card.box =
            sized ? cv::Rect(cv::Point(group.middle) - cv::Point(size.width / 2, size.height / 2),
                             size)
                  : group.box;
        card.byFigures = true;
        cards.push_back(card);
    }
}

std::optional<CardFigures> FiguresInBox(const cv::Mat& bgra, const cv::Rect& box,
                                        const FoundCard& beside) {
    CardCandidate candidate;
    candidate.box = box;
    candidate.outline = {box.tl(), cv::Point(box.x + box.width - 1, box.y),
                         box.br() - cv::Point(1, 1), cv::Point(box.x, box.y + box.height - 1)};
    candidate.measure = beside.measure;
    candidate.level = beside.level;
    candidate.placedByGrid = true;
    return FindFigures(bgra, candidate);
}

// The card where the grid says one lies, read from its figures whether its edges show or not
// (a card of the page's own colour, one whose white its figures cut apart), its white told as
// its neighbour's was. The figures stand in a card's middle: the box follows them once.
PlaceReading ReadAtPlace(const cv::Mat& bgra, const cv::Rect& place, const FoundCard& beside) {
    const std::optional<CardFigures> figures = FiguresInBox(bgra, place, beside);
    if (!figures) {
        PlaceReading empty;
        empty.read.where = {place.x, place.y, place.width, place.height};
        return empty;
    }
    cv::Point2d middle(0, 0);
    for (const Figure& figure : figures->figures) {
        middle += figure.centre / static_cast<double>(figures->figures.size());
    }
    const cv::Point shift(cvRound(middle.x - place.width / 2.0),
                          cvRound(middle.y - place.height / 2.0));
    const cv::Rect moved = place + shift;
    if (shift != cv::Point() && (moved & cv::Rect(0, 0, bgra.cols, bgra.rows)) == moved) {
        if (std::optional<CardFigures> centred = FiguresInBox(bgra, moved, beside)) {
            return {ReadFigures(*centred, moved), std::move(centred)};
        }
    }
    return {ReadFigures(*figures, place), figures};
}

// The figure group whose middle lies on a place, if any.
const FigureGroup* GroupOn(const std::vector<FigureGroup>& groups, const cv::Rect& place) {
    const auto on = std::find_if(groups.begin(), groups.end(), [&](const FigureGroup& group) {
        return place.contains(cv::Point(group.middle));
    });
    return on == groups.end() ? nullptr : &*on;
}

// The card on one place: the card found there by its white, or the card read at the place.
PlaceReading ReadPlace(const cv::Mat& bgra, const std::vector<FoundCard>& cards,
                       const GridPlace& place, const FigureGroup* group) {
    if (place.card != kNoCardFound && !cards[static_cast<std::size_t>(place.card)].byFigures) {
        const FoundCard& card = cards[static_cast<std::size_t>(place.card)];
        const bool shorter = LongSide(card.box) < kWholeCardLength * LongSide(place.box);
        // A light region as wide as the place but shorter, or one that leaves some of the
        // place's figures out, is only part of the card: a figure cut it off.
        const bool partOfCard =
            (shorter && ShortSide(card.box) >= kWholeCardWidth * ShortSide(place.box)) ||
            (group != nullptr && std::any_of(group->centres.begin(), group->centres.end(),
                                             [&](const cv::Point2d& centre) {
                                                 return !card.box.contains(cv::Point(centre));
                                             }));
        if (!partOfCard) {
            PlaceReading reading = card.reading;
            // A light region smaller than the place both ways is what the white showed of a
            // card whose edge does not show (the page around its figures): the card is as
            // large as its neighbours. One that lies the other way than the place (the white
            // around one lying oval on an upright card) does not show which way the card lies,
            // along which its figures stand: they are read at the place.
            if (shorter && ShortSide(card.box) < kWholeCardLength * ShortSide(place.box)) {
                if ((Lying(card.box) && Upright(place.box)) ||
                    (Upright(card.box) && Lying(place.box))) {
                    return ReadAtPlace(bgra, place.box, card);
                }
                const cv::Rect& box = place.box;
                reading.read.where = {box.x, box.y, box.width, box.height};
            }
            return reading;
        }
    }
    return ReadAtPlace(bgra, place.box, NearestCard(cards, place.box));
}

// Each place of the grid in turn. Where the figure groups were looked for, the group on a place
// counts its figures a second time, apart from the card's own edges. A group may leave out a
// figure that it could not link (a wave leans off its neighbours' line), but it never holds one
// that is not there: where it holds more figures than were read, a region left one of them out,
// and the count is not known. A place whose box was read before (`known`, as the grid grew) keeps
// that reading, which the same box gives again.
using KnownReadings = std::vector<std::pair<cv::Rect, PlaceReading>>;
std::vector<PlaceReading> ReadAtPlaces(const cv::Mat& bgra, const std::vector<FoundCard>& cards,
                                       const std::vector<GridPlace>& places,
                                       const std::vector<FigureGroup>& groups,
                                       const KnownReadings& known) {
    std::vector<PlaceReading> read;
    for (const GridPlace& place : places) {
        const FigureGroup* group = GroupOn(groups, place.box);
        const auto before = std::find_if(known.begin(), known.end(), [&](const auto& reading) {
            return reading.first == place.box;
        });
        read.push_back(before != known.end() ? before->second
                                             : ReadPlace(bgra, cards, place, group));
        int& count = read.back().read.values[0];
        if (group != nullptr && count != kNotSure &&
            count + 1 < static_cast<int>(group->centres.size())) {
            count = kNotSure;
        }
    }
    return read;
}

std::vector<cv::Rect> BoxesOf(const std::vector<FoundCard>& cards) {
    std::vector<cv::Rect> boxes;
    for (const FoundCard& card : cards) {
        boxes.push_back(card.box);
    }
    return boxes;
}

// Cards on the lines of places just beyond the grid (LinesBeyond), of each line where at least
// kLeastOfLineBeyond of its places show figures as long as the table's: a grid of fewer places
// than a table's cards may have left a whole line of them unseen (thin outlines blurred by
// compression, too faint for the figure groups, on cards whose edges do not show), and every
// card after such a line would take another card's slot.
std::vector<FoundCard> CardsBeyondGrid(const cv::Mat& bgra, const std::vector<FoundCard>& cards,
                                       const std::vector<PlaceReading>& readings) {
    std::vector<double> figureLengths;
    for (const PlaceReading& reading : readings) {
        if (reading.figures) {
            figureLengths.push_back(reading.figures->figures.front().length);
        }
    }
    if (figureLengths.empty()) {
        return {};
    }
    const double figureLength = MedianOf(figureLengths);
    std::vector<FoundCard> beyond;
    for (const std::vector<cv::Rect>& line : LinesBeyond(BoxesOf(cards), bgra.size())) {
        std::vector<FoundCard> onLine;
        for (const cv::Rect& place : line) {
            PlaceReading reading = ReadAtPlace(bgra, place, NearestCard(cards, place));
            const double length = reading.figures ? reading.figures->figures.front().length : 0;
            if (length >= kSameSize * figureLength && figureLength >= kSameSize * length) {
                FoundCard card;
                card.box = place;
                card.reading = std::move(reading);
                card.byFigures = true;
                onLine.push_back(std::move(card));
            }
        }
        if (static_cast<double>(onLine.size()) >=
            kLeastOfLineBeyond * static_cast<double>(line.size())) {
            beyond.insert(beyond.end(), onLine.begin(), onLine.end());
        }
    }
    return beyond;
}

std::size_t CardsOn(const std::vector<GridPlace>& places) {
    return static_cast<std::size_t>(
        std::count_if(places.begin(), places.end(),
                      [](const GridPlace& place) { return place.card != kNoCardFound; }));
}

// Whether some card found by its white lies on no place of the grid.
bool WhiteCardsOffGrid(const std::vector<FoundCard>& cards, const std::vector<GridPlace>& places) {
    std::vector<bool> placed(cards.size(), false);
    for (const GridPlace& place : places) {
        if (place.card != kNoCardFound) {
            placed[static_cast<std::size_t>(place.card)] = true;
        }
    }
    for (std::size_t card = 0; card < cards.size(); ++card) {
        if (!cards[card].byFigures && !placed[card]) {
            return true;
        }
    }
    return false;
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
    std::vector<FoundCard> cards = LyingOneWay(LargestOfASize(FindCards(bgra)));
    std::optional<std::vector<GridPlace>> places = TableGrid(BoxesOf(cards), bgra.size());
    // A whole table seen by its cards' white, each card on a place of its grid, needs no more
    // looking. Twelve light regions off any grid may be a panel of small cards and the insides
    // of a few outlined figures.
    std::vector<FigureGroup> groups;
    if (!places || CardsOn(*places) < kTableCards) {
        groups = FindFigureGroups(bgra);
        AddCardsByFigures(groups, cards);
        places = TableGrid(BoxesOf(cards), bgra.size());
    }
    // Without a grid, a card that only its figures showed has no place to be read at. One whose
    // figures were grouped short of its own lies off the pitch of the cards found by their white:
    // it may break their grid, or give a grid of another pitch that leaves some of them out. A
    // card's white is the surer sign, so then the grid is the one that the cards found by their
    // white form alone, where it holds them all, and every other card is read at its place.
    if (!places || WhiteCardsOffGrid(cards, *places)) {
        std::vector<FoundCard> white = cards;
        std::erase_if(white, [](const FoundCard& card) { return card.byFigures; });
        std::optional<std::vector<GridPlace>> whitePlaces = TableGrid(BoxesOf(white), bgra.size());
        if (!places || (whitePlaces && CardsOn(*whitePlaces) == white.size())) {
            cards = std::move(white);
            places = std::move(whitePlaces);
        }
    }
    std::vector<PlaceReading> readings =
        places ? ReadAtPlaces(bgra, cards, *places, groups, {}) : InReadingOrder(cards);
    while (places && places->size() < kTableCards) {
        const std::vector<FoundCard> beyond = CardsBeyondGrid(bgra, cards, readings);
        if (beyond.empty()) {
            break;
        }
        std::vector<FoundCard> grown = cards;
        grown.insert(grown.end(), beyond.begin(), beyond.end());
        std::optional<std::vector<GridPlace>> grownPlaces = TableGrid(BoxesOf(grown), bgra.size());
        if (!grownPlaces) {
            break;
        }
        KnownReadings known;
        for (std::size_t place = 0; place < places->size(); ++place) {
            known.emplace_back((*places)[place].box, std::move(readings[place]));
        }
        for (const FoundCard& card : beyond) {
            known.emplace_back(card.box, card.reading);
        }
        cards = std::move(grown);
        places = std::move(grownPlaces);
        readings = ReadAtPlaces(bgra, cards, *places, groups, known);
    }
    FiguresByTable(readings);
    ColoursByTable(readings);
    ShapesByTable(readings);
    FillsByTable(readings);
    ShadedOfTwoKinds(readings);
    EqualCardsEmptied(readings);
    // Every card of the game shows figures of one of three shapes. Where no place shows a figure
    // of any shape, what was found is no table of cards: round badges, the bullets of a list,
    // the letters of a heading in colour.
    if (std::none_of(readings.begin(), readings.end(), [](const PlaceReading& reading) {
            return reading.read.values[2] != kNotSure;
        })) {
        return {};
    }
    std::vector<CardRead> read;
    for (const PlaceReading& reading : readings) {
        read.push_back(reading.read);
    }
    return read;
}

}  // namespace sethulp::vision
