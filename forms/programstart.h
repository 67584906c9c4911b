// SPDX-License-Identifier: MIT
// What the program entry prepares for the toolkit: the arguments it hands over, whether there
// is a display at all, the platform it prefers, the toolkit's own texts in Dutch, and the state
// the first window opens in.
#pragma once

#include <QString>

#include <array>

class QCoreApplication;
class QWidget;

namespace sethulp {

// The toolkit reads options such as -style, -stylesheet FILE, -reverse or -qwindowgeometry
// from the command line it is given. The program takes no command line, so the toolkit gets
// the program's name alone. Must outlive the application object, which keeps a reference.
class ToolkitArguments {
  public:
    explicit ToolkitArguments(char* programName) : values_{programName, nullptr} {}

    int& Count() { return count_; }
    char** Values() { return values_.data(); }

  private:
    int count_ = 1;
    std::array<char*, 2> values_;
};

// The line the program prints, and then ends with status 1, where it has nothing to show its
// windows on: on Linux and the other X11 systems, no platform chosen (QT_QPA_PLATFORM) and
// neither DISPLAY nor WAYLAND_DISPLAY set. The toolkit itself would abort there with a core dump
// and the advice to reinstall the program, which is no help to someone logged in over a text
// console or ssh. Empty where the windows can be shown or a platform was chosen (the toolkit's
// own message about that platform is then the right one), and always on Windows and macOS.
// Call before PreferX11(), which chooses a platform.
QString MissingDisplayMessage();

// Only under X11 may a program place its own windows, so where the user has chosen no
// platform, X11 comes first (XWayland on a Wayland desktop) and Wayland after it. Call before
// the application object exists. Windows and macOS have one platform each: nothing changes.
void PreferX11();

// The texts that the toolkit itself shows (the text boxes' context menus, for one) in Dutch,
// whatever the user's locale, from the toolkit's own translation embedded in the program.
void InstallDutchTranslation(QCoreApplication& application);

// Shows the program's first window in the state the program was started with: normal,
// minimised or maximised, as a Windows shortcut or `start /min` asks. Elsewhere no such
// request exists, and the window is shown normally.
void ShowInStartState(QWidget& window);

}  // namespace sethulp
