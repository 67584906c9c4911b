// SPDX-License-Identifier: MIT
#include "vision/tablegrid.h"

#include <algorithm>
#include <cmath>

#include "vision/median.h"

namespace sethulp::vision {
namespace {

// Cards whose middles lie within this share of a card's extent of each other share a row (or a
// column); the cards of neighbouring rows lie at least a card's extent apart.
constexpr double kSameLine = 0.5;
// Cards of neighbouring rows (or columns) lie at least nearly a card's extent apart.
constexpr double kLeastPitch = 0.9;
// The rows (and the columns) of a table lie a whole number of pitches apart, each within this
// share of a pitch; a missed row or column leaves a gap of two. A line farther off than that
// lies off the table (a coloured icon at the picture's edge).
constexpr double kPitchTolerance = 0.15;
constexpr int kMostPitchesApart = 2;
// A card lies on a place when its middle lies within this share of a card's extent of the
// place's middle.
constexpr double kOnPlace = 0.3;
// A table fills its grid: at least this share of the places hold a card found.
constexpr double kLeastFilled = 0.5;
// The largest tables have 15 cards; a grid of more places is no table's.
constexpr int kMostPlaces = 18;
// Cards do not overlap: a place is at most this share of the pitch (a card found by its figures
// alone may be taken larger than it is).
constexpr double kMostOfPitch = 0.95;

struct Line {
    double middle = 0;
    int cards = 0;
};

// The rows (or columns): middles that lie close together, from the smallest.
std::vector<Line> LinesOf(std::vector<double> middles, double extent) {
    std::sort(middles.begin(), middles.end());
    std::vector<Line> lines;
    double sum = 0;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        if (i > 0 && middles[i] - middles[i - 1] > kSameLine * extent) {
            lines.back().middle = sum / lines.back().cards;
            sum = 0;
        }
        if (i == 0 || middles[i] - middles[i - 1] > kSameLine * extent) {
            lines.push_back({});
        }
        sum += middles[i];
        ++lines.back().cards;
    }
    if (!lines.empty()) {
        lines.back().middle = sum / lines.back().cards;
    }
    return lines;
}

// The grid's pitch: the narrowest gap between lines that cards of this extent can lie apart
// (two cards do not overlap), or 0 when there is none.
double Pitch(const std::vector<Line>& lines, double extent) {
    double pitch = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double gap = lines[i].middle - lines[i - 1].middle;
        if (gap >= kLeastPitch * extent && (pitch == 0 || gap < pitch)) {
            pitch = gap;
        }
    }
    return pitch;
}

// How many pitches a gap spans, or 0 when it spans no whole number of them or too many.
int Pitches(double gap, double pitch) {
    if (pitch <= 0) {
        return 0;
    }
    const double pitches = gap / pitch;
    const int whole = static_cast<int>(std::lround(pitches));
    return whole >= 1 && whole <= kMostPitchesApart && std::abs(pitches - whole) <= kPitchTolerance
               ? whole
               : 0;
}

// The middles of the grid's rows (or columns), a missed one put back, or nothing when the
// lines lie at no even pitch. A line off the pitch that fewer cards hold than the table's usual
// line lies off the table (a card of another kind beside it) and is left out.
std::optional<std::vector<double>> EvenLines(std::vector<Line> lines, double extent) {
    while (lines.size() >= 2) {
        const double pitch = Pitch(lines, extent);
        std::optional<std::size_t> offPitch;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (Pitches(lines[i].middle - lines[i - 1].middle, pitch) == 0) {
                for (const std::size_t line : {i - 1, i}) {
                    if (!offPitch || lines[line].cards < lines[*offPitch].cards) {
                        offPitch = line;
                    }
                }
            }
        }
        if (!offPitch) {
            break;
        }
        std::vector<int> cards;
        for (const Line& line : lines) {
            cards.push_back(line.cards);
        }
        std::nth_element(cards.begin(),
                         cards.begin() + static_cast<std::ptrdiff_t>(cards.size() / 2),
                         cards.end());
        if (lines[*offPitch].cards >= cards[cards.size() / 2]) {
            return std::nullopt;
        }
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*offPitch));
    }
    std::vector<double> middles = {lines.front().middle};
    if (lines.size() >= 2) {
        const double pitch = Pitch(lines, extent);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const double gap = lines[i].middle - lines[i - 1].middle;
            const int pitches = Pitches(gap, pitch);
            for (int missed = 1; missed < pitches; ++missed) {
                middles.push_back(lines[i - 1].middle + gap * missed / pitches);
            }
            middles.push_back(lines[i].middle);
        }
    }
    return middles;
}

// The index of the middle nearest to `at`.
std::size_t Nearest(const std::vector<double>& middles, double at) {
    const auto nearest = std::min_element(middles.begin(), middles.end(), [&](double a, double b) {
        return std::abs(a - at) < std::abs(b - at);
    });
    return static_cast<std::size_t>(nearest - middles.begin());
}

// The pitch between lines' middles, or 0 for a single line.
double PitchOf(const std::vector<double>& middles) {
    return middles.size() < 2 ? 0 : (middles.back() - middles.front()) / (middles.size() - 1.0);
}

// The grid's rows and columns (their middles) and the size of a place.
struct Layout {
    std::vector<double> rows;
    std::vector<double> columns;
    int width = 0;
    int height = 0;
};

std::optional<Layout> LayoutOf(const std::vector<cv::Rect>& cards) {
    if (cards.size() < kLeastTableCards) {
        return std::nullopt;
    }
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<double> middlesX;
    std::vector<double> middlesY;
    for (const cv::Rect& card : cards) {
        widths.push_back(card.width);
        heights.push_back(card.height);
        middlesX.push_back(card.x + card.width / 2.0);
        middlesY.push_back(card.y + card.height / 2.0);
    }
    int width = MedianOf(widths);
    int height = MedianOf(heights);
    const auto rows = EvenLines(LinesOf(middlesY, height), height);
    const auto columns = EvenLines(LinesOf(middlesX, width), width);
    if (!rows || !columns || rows->size() * columns->size() > kMostPlaces) {
        return std::nullopt;
    }
    const auto withinPitch = [](int extent, const std::vector<double>& middles) {
        return middles.size() < 2
                   ? extent
                   : std::min(extent, static_cast<int>(kMostOfPitch * PitchOf(middles)));
    };
    return Layout{*rows, *columns, withinPitch(width, *columns), withinPitch(height, *rows)};
}

cv::Rect PlaceAt(const Layout& layout, double x, double y) {
    return {cvRound(x - layout.width / 2.0), cvRound(y - layout.height / 2.0), layout.width,
            layout.height};
}

}  // namespace

std::optional<std::vector<GridPlace>> TableGrid(const std::vector<cv::Rect>& cards,
                                                const cv::Size& picture) {
    const std::optional<Layout> layout = LayoutOf(cards);
    if (!layout) {
        return std::nullopt;
    }
    const std::vector<double>& rows = layout->rows;
    const std::vector<double>& columns = layout->columns;
    const int width = layout->width;
    const int height = layout->height;
    const auto middleOf = [&](std::size_t card) {
        return (cv::Point2d(cards[card].tl()) + cv::Point2d(cards[card].br())) * 0.5;
    };
    std::vector<GridPlace> places;
    for (const double y : rows) {
        for (const double x : columns) {
            places.push_back({PlaceAt(*layout, x, y) & cv::Rect(cv::Point(0, 0), picture)});
        }
    }
    // Each card on its place; of two on one place, the one nearer its middle.
    const auto offPlace = [&](std::size_t card, const GridPlace& place) {
        const cv::Point2d placeMiddle = (place.box.tl() + place.box.br()) * 0.5;
        return cv::norm(middleOf(card) - placeMiddle);
    };
    int filled = 0;
    for (std::size_t card = 0; card < cards.size(); ++card) {
        const cv::Point2d middle = middleOf(card);
        const std::size_t row = Nearest(rows, middle.y);
        const std::size_t column = Nearest(columns, middle.x);
        if (std::abs(middle.y - rows[row]) > kOnPlace * height ||
            std::abs(middle.x - columns[column]) > kOnPlace * width) {
            continue;
        }
        GridPlace& place = places[row * columns.size() + column];
        if (place.card == kNoCardFound) {
            ++filled;
        } else if (offPlace(card, place) >= offPlace(static_cast<std::size_t>(place.card), place)) {
            continue;
        }
        place.card = static_cast<int>(card);
    }
    if (filled < kLeastFilled * static_cast<double>(places.size())) {
        return std::nullopt;
    }
    return places;
}

std::vector<std::vector<cv::Rect>> LinesBeyond(const std::vector<cv::Rect>& cards,
                                               const cv::Size& picture) {
    const std::optional<Layout> layout = LayoutOf(cards);
    if (!layout || !TableGrid(cards, picture)) {
        return {};
    }
    const cv::Rect inPicture(cv::Point(0, 0), picture);
    std::vector<std::vector<cv::Rect>> lines;
    const auto addLine = [&](const std::vector<double>& xs, const std::vector<double>& ys) {
        std::vector<cv::Rect> line;
        for (const double y : ys) {
            for (const double x : xs) {
                const cv::Rect box = PlaceAt(*layout, x, y);
                if ((box & inPicture) != box) {
                    return;
                }
                line.push_back(box);
            }
        }
        lines.push_back(std::move(line));
    };
    const std::vector<double>& rows = layout->rows;
    const std::vector<double>& columns = layout->columns;
    if (const double pitch = PitchOf(columns); pitch > 0) {
        addLine({columns.front() - pitch}, rows);
        addLine({columns.back() + pitch}, rows);
    }
    if (const double pitch = PitchOf(rows); pitch > 0) {
        addLine(columns, {rows.front() - pitch});
        addLine(columns, {rows.back() + pitch});
    }
    return lines;
}

}  // namespace sethulp::vision
