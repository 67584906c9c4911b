// SPDX-License-Identifier: MIT
// The look that all three windows share. Call once, before any window is created.
#pragma once

#include <QFont>

class QApplication;

namespace sethulp {

// The window font, the fonts the program brings along, the style's button captions, the
// button-face background, and the window icon. The style is the application's current one
// (the platform's, or the one chosen with -style) with whole button captions.
void ApplyAppearance(QApplication& application);

// A font of the layout, by the layout's family ("MS Sans Serif" or "Times New Roman") and
// character height in pixels, drawn in the scalable font the program brings for that family.
// Throws std::invalid_argument for any other family.
QFont LayoutFont(const char* family, int pixelHeight);

}  // namespace sethulp
