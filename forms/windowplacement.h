// Places a top-level window by its outer rectangle (frame included), as the layout gives it.
#pragma once

#include <QRect>

class QWidget;

namespace sethulp {

// Moves the frame to the rectangle's corner and sizes the client area so that, with the
// frame the platform reports, the whole window has the rectangle's size. Platforms that
// report their frames only once a window is shown get the size corrected on the first show.
void PlaceWindow(QWidget& window, const QRect& outer);

}  // namespace sethulp
