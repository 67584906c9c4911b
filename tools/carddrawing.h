// SPDX-License-Identifier: MIT
// Draws a card of the game: one to three figures (ovals, diamonds or waves) in red, green or
// blue, open, half (striped) or full.
#pragma once

#include <QRectF>

class QPainter;

namespace sethulp::tools {

// Value indices as the deck uses them: count, colour, shape, fill, each 0..2.
struct CardLook {
    int count;
    int colour;
    int shape;
    int fill;
};

void DrawCard(QPainter& painter, const QRectF& area, const CardLook& card);

}  // namespace sethulp::tools
