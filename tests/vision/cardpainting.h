// SPDX-License-Identifier: MIT
// Paints one card: its face, edge and figures, in a look chosen once for a whole table.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <array>

#include "tests/vision/picturegen.h"
#include "tests/vision/randomness.h"

namespace sethulp::picturegen {

// How every card of one table looks. Shares are of the card's short side unless said otherwise.
struct CardLook {
    QColor face;
    CardEdge edge = CardEdge::Plain;
    QColor border;
    double cornerRadius = 0;
    bool upright = true;  // figures stacked one above the other, each lying
    double figureLength = 0;
    std::array<double, 3> figureThickness{};  // per shape, share of the figure's length
    double figureGap = 0;                     // share of the figure's thickness
    int waveDesign = 0;
    bool waveMirrored = false;
    std::array<QColor, 3> colours;
    double outlineWidth = 0;  // share of the figure's thickness
    Shading shading = Shading::Stripes;
    double stripeAngle = 0;    // degrees
    double stripeSpacing = 0;  // share of the figure's thickness
    double stripeWidth = 0;    // share of the spacing
    double tint = 0;
    double pixel = 1;  // one picture pixel in drawing units
};

CardLook ChooseCardLook(const TableStyle& style, Randomness& randomness);

// values are the card's value indices in the deck's order.
void PaintCard(QPainter& painter, const QRectF& card, const std::array<int, 4>& values,
               const CardLook& look);

}  // namespace sethulp::picturegen
