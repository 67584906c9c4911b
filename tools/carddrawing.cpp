// SPDX-License-Identifier: MIT
#include "carddrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace sethulp::tools {
namespace {

// Indexed by CardLook::colour: red, green, blue.
const std::array<QColor, 3> kColours = {QColor(0xD0, 0x1C, 0x24), QColor(0x12, 0x96, 0x3A),
                                        QColor(0x1E, 0x3C, 0xC8)};

QPainterPath FigurePath(int shape, const QRectF& box) {
    QPainterPath path;
    const double w = box.width();
    const double h = box.height();
    if (shape == 0) {
        // A radius of half the height turns both ends into half circles.
        path.addRoundedRect(box, h / 2, h / 2);
    } else if (shape == 1) {
        // The corners are the middles of the box's four sides.
        path.moveTo(box.left(), box.center().y());
        path.lineTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.center().x(), box.bottom());
        path.closeSubpath();
    } else {
        // A wave: two S-curves, thick at the ends and thin in the middle.
        const QPointF p = box.topLeft();
        // Some control points lie outside the box, such as -0.1 and 1.1 of its height, but they
        // only pull at the curve, which itself stays inside.
        path.moveTo(p + QPointF(0.05 * w, 0.75 * h));
        path.cubicTo(p + QPointF(0.0 * w, 0.1 * h), p + QPointF(0.35 * w, -0.1 * h),
                     p + QPointF(0.55 * w, 0.25 * h));
        path.cubicTo(p + QPointF(0.7 * w, 0.5 * h), p + QPointF(0.85 * w, 0.0 * h),
                     p + QPointF(0.97 * w, 0.15 * h));
        path.cubicTo(p + QPointF(1.02 * w, 0.9 * h), p + QPointF(0.65 * w, 1.1 * h),
                     p + QPointF(0.45 * w, 0.75 * h));
        path.cubicTo(p + QPointF(0.3 * w, 0.5 * h), p + QPointF(0.15 * w, 1.0 * h),
                     p + QPointF(0.05 * w, 0.75 * h));
        path.closeSubpath();
    }
    return path;
}

void DrawFigure(QPainter& painter, const QRectF& box, const CardLook& card) {
    const QColor colour = kColours[static_cast<std::size_t>(card.colour)];
    const QPainterPath path = FigurePath(card.shape, box);
    // Never thinner than 1, so small cards keep a visible outline: a figure 17.6 high gets 1.96,
    // one 6 high gets 1 instead of 0.67. It also keeps the stripe step below at 2.2 or more.
    const double line = std::max(1.0, box.height() / 9);
    if (card.fill == 2) {
        painter.fillPath(path, colour);
    } else if (card.fill == 1) {
        painter.save();
        // The stripes run the full height of the box and the clip cuts them to the figure. It must
        // be undone before the outline, whose outer half it would cut off.
        painter.setClipPath(path);
        painter.setPen(QPen(colour, std::max(0.8, line / 2)));
        for (double x = box.left(); x < box.right(); x += line * 2.2) {
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
        painter.restore();
    }
    // Drawn for every fill, and last, so that it covers the ends of the stripes. An open figure
    // gets nothing else.
    painter.strokePath(path, QPen(colour, line));
}

}  // namespace

void DrawCard(QPainter& painter, const QRectF& area, const CardLook& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = area.width() / 10;
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(Qt::white);
    // The inset of half a pen width keeps the whole border within `area`.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const int figures = card.count + 1;
    const double figureWidth = area.width() * 0.7;
    const double figureHeight = area.height() * 0.2;
    const double gap = area.height() * 0.08;
    // Three figures take 3 * 0.2 + 2 * 0.08 = 0.76 of the height, which leaves 0.12 above and
    // below; fewer figures stay centred.
    const double stack = figures * figureHeight + (figures - 1) * gap;
    double top = area.center().y() - stack / 2;
    for (int i = 0; i < figures; ++i) {
        const QRectF box(area.center().x() - figureWidth / 2, top, figureWidth, figureHeight);
        DrawFigure(painter, box, card);
        top += figureHeight + gap;
    }
    painter.restore();
}

}  // namespace sethulp::tools
