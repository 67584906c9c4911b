// SPDX-License-Identifier: MIT
// What a picture shows besides cards: backdrops, a screen's desktop, a window's frame, lines of
// text, buttons and an input box. None of it may be read as a card.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QStringList>

#include "tests/vision/picturegen.h"
#include "tests/vision/randomness.h"

namespace sethulp::picturegen {

void PaintBackdrop(QPainter& painter, const QRectF& area, Backdrop backdrop,
                   Randomness& randomness);

// A wallpaper and a taskbar along the bottom.
void PaintDesktop(QPainter& painter, const QRectF& screen, Randomness& randomness);

// A frame and a title bar of titleHeight around `page`, the window's client area.
void PaintWindowFrame(QPainter& painter, const QRectF& page, double titleHeight, double frameWidth,
                      Randomness& randomness);

// A page's lines of text, the first a heading.
QStringList ChooseTextLines(int count, Randomness& randomness);
double TextLinesWidth(const QStringList& lines, double lineHeight);

// The lines from topLeft down, lineHeight apart; some black, some coloured. dark: the text
// stands on a dark backdrop.
void PaintTextLines(QPainter& painter, const QPointF& topLeft, const QStringList& lines,
                    double lineHeight, bool dark, Randomness& randomness);

// A red button with white text, a white one with black text and an input box, in a row of
// `height` from topLeft.
void PaintControls(QPainter& painter, const QPointF& topLeft, double height,
                   Randomness& randomness);
double ControlsWidth(double height);

}  // namespace sethulp::picturegen
