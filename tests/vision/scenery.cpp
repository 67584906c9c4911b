// SPDX-License-Identifier: MIT
#include "tests/vision/scenery.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sethulp::picturegen {
namespace {

// QColor's constructor from a QRgb ignores the alpha byte and makes the colour opaque, so the
// tables below can write plain 0xRRGGBB values.
QColor Colour(QRgb rgb) {
    return QColor(rgb);
}

// Sized in pixels, not points, so the text keeps its proportion to the picture whatever the
// screen's resolution. Qt takes whole pixels only: 7.65 becomes 8.
QFont PageFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    return font;
}

// The caption is drawn in the painter's current font, so the caller sets ButtonFont first, the
// font the box was measured with. The pen and brush are left changed.
void PaintButton(QPainter& painter, const QRectF& box, const QColor& face, const QColor& edge,
                 const QColor& text, const QString& caption) {
    painter.setPen(QPen(edge, 1));
    painter.setBrush(face);
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(text);
    painter.drawText(box, Qt::AlignCenter, caption);
}

// Used for measuring and for painting alike, so the measured width fits the painted text. A line
// height of 20 gives a bold heading of 15 pixels and other lines of 12.
QFont LineFont(double lineHeight, bool heading) {
    return PageFont(lineHeight * (heading ? 0.75 : 0.6), heading);
}

QFont ButtonFont(double height) {
    return PageFont(height * 0.45, true);
}

// Shared by the layout and the painting: a caption changed in one place only would no longer fit
// its button.
const QString kCheckCaption = QStringLiteral("Controleer");
const QString kNewPuzzleCaption = QStringLiteral("Nieuwe puzzel");

struct Controls {
    QRectF check;
    QRectF newPuzzle;
    QRectF input;
};

// The buttons are as wide as their captions; the painting and the page's layout both ask here.
Controls PlaceControls(const QPointF& topLeft, double height) {
    const QFontMetricsF metrics(ButtonFont(height));
    Controls controls;
    double x = topLeft.x();
    // Each call places one box at x and moves x past it, so the order of the calls is the order
    // from left to right. With height 30 and a caption 80 wide the box runs from 0 to 110 and the
    // next one starts at 122.
    const auto next = [&](const QString& caption) {
        const QRectF box(x, topLeft.y(), metrics.horizontalAdvance(caption) + height, height);
        x = box.right() + height * 0.4;
        return box;
    };
    controls.check = next(kCheckCaption);
    controls.newPuzzle = next(kNewPuzzleCaption);
    // Takes the x left behind by both buttons, so it has to come after them.
    controls.input = QRectF(x, topLeft.y(), height * 7, height);
    return controls;
}

}  // namespace

// Fills the area. The number of random draws depends on the backdrop: none for White, one for the
// plain colours, four for Gradient. Since the generator is a single stream, adding or reordering
// draws here changes whatever is drawn later from the same seed.
void PaintBackdrop(QPainter& painter, const QRectF& area, Backdrop backdrop,
                   Randomness& randomness) {
    switch (backdrop) {
        case Backdrop::White:
            painter.fillRect(area, Qt::white);
            return;
        case Backdrop::LightGrey:
            painter.fillRect(
                area,
                Colour(randomness.Pick<QRgb>({0xEEEEEE, 0xE6E6E6, 0xDDDDDD, 0xF0F0F0, 0xE8E8EC})));
            return;
        case Backdrop::Tinted:
            painter.fillRect(area, Colour(randomness.Pick<QRgb>({0xDCEAF7, 0xE3F0FB, 0xF2E8D5,
                                                                 0xEFE4CC, 0xDDEFD9, 0xE4F3E0})));
            return;
        case Backdrop::Dark:
            painter.fillRect(area, Colour(randomness.Pick<QRgb>({0x2B2B2B, 0x3A3A3A, 0x1E5631,
                                                                 0x0F4D2A, 0x1B2A4A, 0x14213D})));
            return;
        case Backdrop::Gradient: {
            // Chosen once for both ends, so a gradient stays within the light or the deep colours
            // and text of one brightness can be read across all of it.
            const bool dark = randomness.Chance(0.35);
            // Every light end is darker than the palest card face (0xF7F7F7): a card without a
            // border or shadow on a page as light as itself has no edge anyone could see.
            const std::vector<QRgb> light{0xF0F0F0, 0xE9EEF6, 0xF3EFE6, 0xE6F2EA, 0xEDE7F3};
            const std::vector<QRgb> deep{0x1D2B3A, 0x2E3B2E, 0x3B2F45, 0x222222, 0x0E3B2C};
            const QColor from = Colour(randomness.Pick(dark ? deep : light));
            // Both ends may pick the same colour; darker(105) divides its brightness by 1.05, so a
            // slight slope remains: 240 goes to about 229.
            const QColor to = Colour(randomness.Pick(dark ? deep : light)).darker(105);
            const double angle = randomness.Real(0, 2 * std::numbers::pi);
            const QPointF centre = area.center();
            // Half the area's size, scaled by the direction. At 45 degrees on 800x600 this is
            // about (283, 212), short of the corners; the gradient's default spread continues the
            // end colours there.
            const QPointF reach(std::cos(angle) * area.width() / 2,
                                std::sin(angle) * area.height() / 2);
            QLinearGradient gradient(centre - reach, centre + reach);
            gradient.setColorAt(0, from);
            gradient.setColorAt(1, to);
            painter.fillRect(area, gradient);
            return;
        }
    }
}

// Covers the whole screen, so it has to be painted before anything that should stand on it. The
// bar takes the bottom 40 pixels.
void PaintDesktop(QPainter& painter, const QRectF& screen, Randomness& randomness) {
    QLinearGradient wallpaper(screen.topLeft(), screen.bottomRight());
    wallpaper.setColorAt(0, Colour(randomness.Pick<QRgb>({0x1F4E79, 0x3A6EA5, 0x5B3A70})));
    wallpaper.setColorAt(1, Colour(randomness.Pick<QRgb>({0x0B1F33, 0x6FA8DC, 0xC27C4E})));
    painter.fillRect(screen, wallpaper);
    const double barHeight = 40;
    const QRectF bar(screen.left(), screen.bottom() - barHeight, screen.width(), barHeight);
    painter.fillRect(bar, QColor(32, 32, 36));
    painter.setPen(Qt::NoPen);
    for (int icon = 0; icon < 6; ++icon) {
        // Index(360) yields 0 to 359, the hues fromHsv accepts.
        painter.setBrush(QColor::fromHsv(randomness.Index(360), 120, 230));
        // 8 pixels above and below a 24 pixel icon fill the bar's height of 40. The sixth icon
        // ends 256 pixels from the left edge.
        painter.drawRoundedRect(QRectF(bar.left() + 12 + icon * 44, bar.top() + 8, 24, 24), 4, 4);
    }
}

// The frame is laid around the page, which keeps its place and size. The fill covers the page's
// area too, so the page has to be painted afterwards.
void PaintWindowFrame(QPainter& painter, const QRectF& page, double titleHeight, double frameWidth,
                      Randomness& randomness) {
    struct Theme {
        QRgb bar;
        QRgb text;
    };
    // Bar and text colours are picked as a pair, so the title stays readable on its bar.
    const Theme theme = randomness.Pick<Theme>(
        {{0xF3F3F3, 0x1A1A1A}, {0x202020, 0xFFFFFF}, {0x2B579A, 0xFFFFFF}, {0xDEE1E6, 0x3C4043}});
    // The title bar is added at the top only. A page of 800x600 at (100, 100) with a frame of 8
    // and a title of 30 gives 816x646 at (92, 62).
    const QRectF outer =
        page.adjusted(-frameWidth, -frameWidth - titleHeight, frameWidth, frameWidth);
    painter.fillRect(outer, Colour(theme.bar));
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the one pixel line on pixel centres, inside the filled area.
    painter.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    // Ends 138 pixels before the right edge, left of the three glyphs, whose centres lie 24, 70
    // and 116 pixels from it.
    const QRectF title(outer.left() + 12, outer.top(), outer.width() - 150, titleHeight);
    painter.setFont(PageFont(titleHeight * 0.45, false));
    painter.setPen(Colour(theme.text));
    painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
                     randomness.Pick<QString>({QStringLiteral("Dagelijkse puzzel - Browser"),
                                               QStringLiteral("Kaartspel"),
                                               QStringLiteral("Puzzel van vandaag")}));
    // Minimise, maximise and close, drawn as the usual glyphs.
    const double glyph = titleHeight * 0.3;
    const double centreY = outer.top() + titleHeight / 2;
    painter.setPen(QPen(Colour(theme.text), 1));
    double x = outer.right() - 24;
    painter.drawLine(QPointF(x - glyph / 2, centreY - glyph / 2),
                     QPointF(x + glyph / 2, centreY + glyph / 2));
    painter.drawLine(QPointF(x - glyph / 2, centreY + glyph / 2),
                     QPointF(x + glyph / 2, centreY - glyph / 2));
    x -= 46;
    // The brush is still NoBrush from the border above, so this is an outline.
    painter.drawRect(QRectF(x - glyph / 2, centreY - glyph / 2, glyph, glyph));
    x -= 46;
    painter.drawLine(QPointF(x - glyph / 2, centreY), QPointF(x + glyph / 2, centreY));
}

// Takes each chosen text out of the list, so no line appears twice. A count above six gives all
// six in random order; zero or less gives an empty list without a random draw. The first line
// becomes the heading when measured and painted.
QStringList ChooseTextLines(int count, Randomness& randomness) {
    QStringList texts{
        QStringLiteral("Zoek alle sets tussen de kaarten hieronder."),
        QStringLiteral("Een set is drie kaarten waarop elke eigenschap gelijk of telkens "
                       "anders is."),
        QStringLiteral("Gevonden: 2 van 6 sets"),
        QStringLiteral("Tijd 03:41"),
        QStringLiteral("Klik drie kaarten aan om een set te kiezen."),
        QStringLiteral("Nieuwe puzzel om middernacht"),
    };
    QStringList lines;
    // The test for an empty list also keeps Index from being called with 0, which would divide by
    // zero.
    for (int line = 0; line < count && !texts.isEmpty(); ++line) {
        lines << texts.takeAt(randomness.Index(static_cast<int>(texts.size())));
    }
    return lines;
}

double TextLinesWidth(const QStringList& lines, double lineHeight) {
    double width = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const QFontMetricsF metrics(LineFont(lineHeight, line == 0));
        width = std::max(width, metrics.horizontalAdvance(lines[line]));
    }
    return width;
}

// dark describes the page, not the text: it selects light colours. The colour is drawn per line,
// and a line that stays plain uses one random draw instead of two or more.
void PaintTextLines(QPainter& painter, const QPointF& topLeft, const QStringList& lines,
                    double lineHeight, bool dark, Randomness& randomness) {
    const std::vector<QRgb> coloured =
        dark ? std::vector<QRgb>{0xFF8A80, 0x8AB4F8, 0x81C995, 0xD7AEFB, 0xFDD663}
             : std::vector<QRgb>{0xC8102E, 0x1A0DAB, 0x1B7F3B, 0x662D91, 0xE36C0A};
    for (qsizetype line = 0; line < lines.size(); ++line) {
        painter.setFont(LineFont(lineHeight, line == 0));
        QColor colour = dark ? QColor(235, 235, 235) : QColor(20, 20, 20);
        if (randomness.Chance(0.4)) {
            colour = Colour(randomness.Pick(coloured));
        }
        painter.setPen(colour);
        // drawText at a point takes the baseline, not the top, so each line is lowered by 0.8 of
        // its height: with 20 pixels the baselines lie 16, 36 and 56 below topLeft.
        painter.drawText(topLeft + QPointF(0, (static_cast<double>(line) + 0.8) * lineHeight),
                         lines[line]);
    }
}

// Gets its boxes from PlaceControls, as ControlsWidth does, so the room reserved for the row
// matches what is painted. Only the check button's face is random.
void PaintControls(QPainter& painter, const QPointF& topLeft, double height,
                   Randomness& randomness) {
    const Controls controls = PlaceControls(topLeft, height);
    painter.setFont(ButtonFont(height));
    PaintButton(painter, controls.check,
                Colour(randomness.Pick<QRgb>({0xD9333F, 0xE41E26, 0xC8102E})), QColor(150, 20, 30),
                Qt::white, kCheckCaption);
    PaintButton(painter, controls.newPuzzle, Qt::white, QColor(170, 170, 170), Qt::black,
                kNewPuzzleCaption);
    // Set after the buttons, as they need the bold font.
    painter.setFont(PageFont(height * 0.45, false));
    painter.setPen(QPen(QColor(140, 140, 140), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(controls.input);
    painter.setPen(QColor(130, 130, 130));
    painter.drawText(controls.input.adjusted(height * 0.3, 0, 0, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Typ drie kaartnummers"));
}

// The input box is the last in the row and the row starts at 0, so its right edge is the full
// width.
double ControlsWidth(double height) {
    return PlaceControls(QPointF(0, 0), height).input.right();
}

}  // namespace sethulp::picturegen
