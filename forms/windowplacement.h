// SPDX-License-Identifier: MIT
// Places a top-level window by its outer rectangle (frame included), as the layout gives it.
#pragma once

#include <QRect>

class QWidget;

namespace sethulp {

// Moves the frame to the rectangle's corner and sizes the client area so that, with the
// frame the platform reports, the whole window has the rectangle's size. Where the frame is
// known only once the window is shown, or only once a window manager has framed it, the
// size is corrected then.
void PlaceWindow(QWidget& window, const QRect& outer);

}  // namespace sethulp
