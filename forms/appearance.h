// SPDX-License-Identifier: MIT
// The look that all three windows share. Call once, before any window is created.
#pragma once

#include <QFont>

class QApplication;

namespace sethulp {

// The window font, the button-face background, and the window icon.
void ApplyAppearance(QApplication& application);

// A font of the layout, by family and character height in pixels. "MS Sans Serif" and
// "Times New Roman" fall back to metric-compatible fonts where they are not installed.
QFont LayoutFont(const char* family, int pixelHeight);

}  // namespace sethulp
