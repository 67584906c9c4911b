// SPDX-License-Identifier: MIT
#include "tests/vision/picturegen.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "tests/vision/cardpainting.h"
#include "tests/vision/randomness.h"
#include "tests/vision/scenery.h"

namespace sethulp::picturegen {
namespace {

// Draws a table of cards from a style and a seed, and returns the encoded picture with each
// counting card's values and pixel box. DrawTable settles a mixed style first, makes its random
// choices, lets Arrange turn them into positions, paints from back to front and hands the image to
// Encode. One Randomness runs through nearly all of this, so the order of draws is part of the
// result: a draw added, removed or moved changes the later choices for the same seed. Only the
// layout's jitter has a generator of its own.
constexpr int kDeckSize = 81;
constexpr double kTitleHeight = 30;
constexpr double kFrameWidth = 1;
constexpr double kLineHeight = 26;
constexpr double kControlHeight = 34;
constexpr double kTaskbarHeight = 40;

// Reads the index as four base-3 digits, highest first: 50 gives 1, 2, 1, 2, as 27 + 18 + 3 + 2 =
// 50. The first digit needs no remainder because indices stay below 81.
std::array<int, 4> ValuesOf(int cardIndex) {
    return {cardIndex / 27, cardIndex / 9 % 3, cardIndex / 3 % 3, cardIndex % 3};
}

// The third card of a set: each value equal to both others' or different from both.
std::array<int, 4> ThirdOfSet(const std::array<int, 4>& first, const std::array<int, 4>& second) {
    std::array<int, 4> third{};
    for (std::size_t attribute = 0; attribute < 4; ++attribute) {
        // The three values must add up to a multiple of 3. Starting from 6 keeps the difference
        // between 2 and 6, never negative: 1 and 1 give 4 % 3 = 1, while 0 and 2 also give 1, the
        // missing value.
        third[attribute] = (6 - first[attribute] - second[attribute]) % 3;
    }
    return third;
}

// A partial shuffle: each step swaps a card from the undealt tail into the next place, so no card
// comes twice. The count may not exceed kDeckSize, since the tail would then be empty.
std::vector<std::array<int, 4>> DealDistinct(int count, Randomness& randomness) {
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<std::array<int, 4>> cards;
    for (int dealt = 0; dealt < count; ++dealt) {
        const int pick = dealt + randomness.Index(kDeckSize - dealt);
        std::swap(deck[static_cast<std::size_t>(dealt)], deck[static_cast<std::size_t>(pick)]);
        cards.push_back(ValuesOf(deck[static_cast<std::size_t>(dealt)]));
    }
    return cards;
}

// The choices that do not depend on the cards' size, made once so that shrinking a page to fit
// a screen keeps them.
struct PagePlan {
    double aspect = 1.5;
    double gapX = 0.2;  // shares of the card's short side
    double gapY = 0.2;
    double margin = 0.3;
    double smallScale = 0.45;  // the found sets' cards against the table's
    bool setsOnLeft = false;
    QStringList textLines;
};

// All positions are in drawing units from the page's own top left corner. DrawTable adds the
// page's place on the canvas and the scale.
struct PageLayout {
    QSizeF page;
    QSizeF card;
    std::vector<QRectF> cards;  // in reading order
    // Three entries in a row make one found set; the painting loop relies on this grouping.
    std::vector<QRectF> smallCards;
    QPointF textAt;
    QPointF controlsAt;
};

// Works downwards with a running top: text, then the table with the found sets beside it, then the
// controls. It takes jitter from the generator for each table card, so the same generator state
// and sizes give the same layout.
PageLayout Arrange(const TableStyle& style, const PagePlan& plan, const CardLook& look,
                   double longSide, Randomness& randomness) {
    PageLayout layout;
    const double shortSide = longSide / plan.aspect;
    layout.card = look.upright ? QSizeF(shortSide, longSide) : QSizeF(longSide, shortSide);
    const double gapX = plan.gapX * shortSide;
    const double gapY = plan.gapY * shortSide;
    const double margin = std::max(6.0, plan.margin * shortSide);
    // There is one gap fewer than there are cards: four cards 100 wide with gaps of 20 take 460.
    const QSizeF table(style.columns * layout.card.width() + (style.columns - 1) * gapX,
                       style.rows * layout.card.height() + (style.rows - 1) * gapY);

    const QSizeF small = layout.card * plan.smallScale;
    const double smallGap = 0.12 * std::min(small.width(), small.height()) + 2;
    // Without found sets both extents are zero, so the sums and maxima below reduce to the table
    // alone and setsOnLeft has no effect.
    const QSizeF sets(style.foundSets > 0 ? 3 * small.width() + 2 * smallGap : 0,
                      style.foundSets * (small.height() + 2.5 * smallGap));
    const double setsGap = style.foundSets > 0 ? margin + 10 : 0;

    double top = margin;
    layout.textAt = QPointF(margin, top);
    top += plan.textLines.size() * kLineHeight + (plan.textLines.isEmpty() ? 0 : margin / 2);
    const double tableLeft = margin + (plan.setsOnLeft ? sets.width() + setsGap : 0);
    const double setsLeft = plan.setsOnLeft ? margin : tableLeft + table.width() + setsGap;
    // A few pixels of jitter, as pages place their cards on whole pixels of their own.
    const double jitter = std::min(2.0 / style.scale, std::min(gapX, gapY) / 4);
    for (int row = 0; row < style.rows; ++row) {
        for (int column = 0; column < style.columns; ++column) {
            // Jitter is at most a quarter of the smaller gap, so two neighbours moving towards
            // each other still keep half of it: a gap of 8 allows 2 each way and leaves at least
            // 4. This keeps the reading order clear.
            layout.cards.emplace_back(QPointF(tableLeft + column * (layout.card.width() + gapX) +
                                                  randomness.Real(-jitter, jitter),
                                              top + row * (layout.card.height() + gapY) +
                                                  randomness.Real(-jitter, jitter)),
                                      layout.card);
        }
    }
    for (int group = 0; group < style.foundSets; ++group) {
        for (int member = 0; member < 3; ++member) {
            layout.smallCards.emplace_back(QPointF(setsLeft + member * (small.width() + smallGap),
                                                   top + group * (small.height() + 2.5 * smallGap)),
                                           small);
        }
    }
    // The controls must clear whichever reaches lower, the table or the column of found sets.
    top += std::max(table.height(), sets.height()) + margin / 2;
    layout.controlsAt = QPointF(margin, top);
    if (style.controls) {
        top += kControlHeight + margin / 2;
    }
    const double controlsWidth = style.controls ? margin + ControlsWidth(kControlHeight) : 0;
    const double textWidth = margin + TextLinesWidth(plan.textLines, kLineHeight);
    // Whole pixels, so that the page's edge falls on a pixel's edge at every scale.
    layout.page = QSizeF(std::ceil(std::max({tableLeft + table.width(), setsLeft + sets.width(),
                                             controlsWidth, textWidth}) +
                                   margin),
                         std::ceil(top + margin / 2));
    return layout;
}

// The frame adds its width on both sides, and the title bar above: 2 to the width and 32 to the
// height.
QSizeF Framed(const QSizeF& page, bool windowFrame) {
    return windowFrame ? page + QSizeF(2 * kFrameWidth, 2 * kFrameWidth + kTitleHeight) : page;
}

// FNV-1a over the name's bytes, with unsigned overflow wrapping as intended. The cast gives the
// same hash whether char is signed or not, which std::hash would not promise across libraries.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    }
    return hash;
}

// Draws a random number only for JPEG. As this is the last step, the choice of encoding leaves the
// drawing itself unchanged.
void Encode(DrawnTable& drawn, const QImage& drawing, const TableStyle& style,
            Randomness& randomness) {
    QBuffer buffer(&drawn.encoded);
    buffer.open(QIODevice::WriteOnly);
    if (style.encoding == Encoding::Jpeg) {
        drawn.fileType = "jpg";
        drawing.save(&buffer, "JPEG", static_cast<int>(randomness.In(style.jpegQuality)));
    } else {
        drawn.fileType = "png";
        drawing.save(&buffer, "PNG");
    }
    // The format a decoder returns can vary, so the conversion gives callers one pixel format for
    // both encodings.
    drawn.picture = QImage::fromData(drawn.encoded).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

DrawnTable DrawTable(const TableStyle& style, std::uint32_t seed) {
    // The concrete style must come back with mixed off, or this recursion would not end. Its name
    // then feeds the hash below.
    if (style.mixed) {
        return DrawTable(ConcreteStyle(style, seed), seed);
    }
    // Mixing in the name gives styles that share a seed different draws.
    Randomness randomness(seed ^ NameHash(style.name));
    const CardLook look = ChooseCardLook(style, randomness);
    const int cardCount = style.columns * style.rows;
    const std::vector<std::array<int, 4>> values = DealDistinct(cardCount, randomness);

    PagePlan plan;
    plan.aspect = randomness.In(style.aspect);
    plan.gapX = randomness.In(style.gap);
    plan.gapY = randomness.In(style.gap);
    plan.margin = randomness.Real(0.1, 0.6);
    plan.smallScale = randomness.Real(0.3, 0.6);
    plan.setsOnLeft = randomness.Chance(0.3);
    // The text draws happen only with pageText on, so switching that flag also changes what is
    // drawn later.
    if (style.pageText) {
        plan.textLines = ChooseTextLines(1 + randomness.Index(3), randomness);
    }

    // Sizes from here on are in drawing units: picture pixels divided by the scale.
    double longSide = randomness.In(style.cardLongSide) / style.scale;
    // A separate generator keeps the number of shrinking attempts below from shifting the main
    // sequence.
    const std::uint32_t layoutSeed = seed * 7919u + 1;
    Randomness jitter(layoutSeed);
    PageLayout layout = Arrange(style, plan, look, longSide, jitter);
    // Leaves 20 units free on each side and a further strip at the bottom: a 1366 x 768 screen
    // gives 1326 x 688. Without a screen the value is not used.
    const QSizeF room = style.screen - QSizeF(40, 40 + kTaskbarHeight);
    if (!style.screen.isEmpty()) {
        while (Framed(layout.page, style.windowFrame).width() > room.width() ||
               Framed(layout.page, style.windowFrame).height() > room.height()) {
            longSide *= 0.92;
            // Restarting from the same seed gives each attempt the same jitter draws, so only the
            // size changes between attempts.
            jitter = Randomness(layoutSeed);
            layout = Arrange(style, plan, look, longSide, jitter);
        }
    }
    const QSizeF window = Framed(layout.page, style.windowFrame);
    const QSizeF canvas = style.screen.isEmpty() ? window : QSizeF(style.screen);
    // The loop above ensures the window fits, so neither upper bound is negative. Rounding down
    // puts the window on whole units, which keeps the page's edges on pixel edges.
    const QPointF windowAt =
        style.screen.isEmpty()
            ? QPointF(0, 0)
            : QPointF(std::floor(randomness.Real(0, room.width() - window.width()) + 20),
                      std::floor(randomness.Real(0, room.height() - window.height()) + 20));
    const QPointF pageAt =
        windowAt +
        (style.windowFrame ? QPointF(kFrameWidth, kFrameWidth + kTitleHeight) : QPointF(0, 0));

    QImage drawing((canvas * style.scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(style.scale, style.scale);
    if (!style.screen.isEmpty()) {
        PaintDesktop(painter, QRectF(QPointF(0, 0), canvas), randomness);
    }
    if (style.windowFrame) {
        PaintWindowFrame(painter, QRectF(pageAt, layout.page), kTitleHeight, kFrameWidth,
                         randomness);
    }
    // The backdrop is placed in canvas coordinates, so it must come before the translation; what
    // follows uses the layout's positions as they are.
    PaintBackdrop(painter, QRectF(pageAt, layout.page), style.backdrop, randomness);
    painter.translate(pageAt);
    if (!plan.textLines.isEmpty()) {
        const bool dark = style.backdrop == Backdrop::Dark;
        PaintTextLines(painter, layout.textAt, plan.textLines, kLineHeight, dark, randomness);
    }
    if (style.controls) {
        PaintControls(painter, layout.controlsAt, kControlHeight, randomness);
    }
    // These cards are dealt apart from the table's, so they may repeat a card lying there, and
    // they never enter the truth. Two distinct cards always lead to a third that differs from
    // both.
    for (std::size_t group = 0; group * 3 < layout.smallCards.size(); ++group) {
        const std::vector<std::array<int, 4>> pair = DealDistinct(2, randomness);
        const std::array<std::array<int, 4>, 3> set{pair[0], pair[1], ThirdOfSet(pair[0], pair[1])};
        for (std::size_t member = 0; member < 3; ++member) {
            PaintCard(painter, layout.smallCards[group * 3 + member], set[member], look);
        }
    }
    DrawnTable drawn;
    for (std::size_t index = 0; index < layout.cards.size(); ++index) {
        PaintCard(painter, layout.cards[index], values[index], look);
        // The painter's translation and scale do not reach this box, so both are applied by hand:
        // a corner at (10.3, 20) on a page at (1, 31) with scale 2 becomes (22.6, 102), then
        // rounds to whole pixels.
        const QRectF inPicture((layout.cards[index].topLeft() + pageAt) * style.scale,
                               layout.cards[index].size() * style.scale);
        drawn.cards.push_back({values[index], inPicture.toRect()});
    }
    // Painting must be finished before the image is read for encoding.
    painter.end();
    Encode(drawn, drawing, style, randomness);
    return drawn;
}

// The default style supplies four columns, three rows, scale 1 and PNG, which give the 12 cards
// and the exact size asked for. Cards too large for the screen are shrunk by DrawTable.
DrawnTable DrawScreenshot(int width, int height, std::uint32_t seed) {
    TableStyle style;
    style.name = "screenshot";
    style.cardLongSide = {120, 240};
    style.windowFrame = true;
    style.pageText = true;
    style.controls = true;
    style.screen = QSize(width, height);
    return DrawTable(style, seed);
}

std::string DescribeValues(const std::array<int, 4>& values) {
    static const std::array<std::array<const char*, 3>, 4> kWords{{
        {"one", "two", "three"},
        {"red", "green", "purple"},
        {"oval", "diamond", "wave"},
        {"outline", "shaded", "solid"},
    }};
    std::string text;
    for (std::size_t attribute = 0; attribute < 4; ++attribute) {
        const int value = values[attribute];
        text += attribute == 0 ? "" : " ";
        // A value outside 0 to 2, such as one left unread, becomes a question mark instead of
        // indexing past the words: 1, 2, -1, 0 gives "two purple ? outline".
        text += value >= 0 && value < 3 ? kWords[attribute][static_cast<std::size_t>(value)] : "?";
    }
    return text;
}

}  // namespace sethulp::picturegen
