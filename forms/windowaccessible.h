// SPDX-License-Identifier: MIT
// The main window as screen readers see it: its controls and, while it is open, the card table's
// context menu. Qt leaves popups out of the accessibility tree: an application's children are its
// windows but not its popups, and a widget's children are only the widgets inside it. So a
// screen reader that walks the tree never met the menu, though the menu named its parent. The
// window counts its open menus among its children, and the menu is the window's own.
#pragma once

namespace sethulp {

// Makes screen readers see the main window so; once for the program, before the window is read.
void InstallWindowAccessibility();

}  // namespace sethulp
