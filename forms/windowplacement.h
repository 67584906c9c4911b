// SPDX-License-Identifier: MIT
// Places a top-level window by its outer rectangle (frame included). The window's layout file
// gives that rectangle, as the property "outerGeometry", and is its one source.
#pragma once

class QWidget;

namespace sethulp {

// Moves the frame to the corner of the window's "outerGeometry" and sizes the client area so
// that, with the frame the platform reports, the whole window has that rectangle's size.
// Where the frame is known only once the window is shown, or only once a window manager has
// framed it, the size is corrected then.
void PlaceWindow(QWidget& window);

}  // namespace sethulp
