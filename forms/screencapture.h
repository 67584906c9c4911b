// SPDX-License-Identifier: MIT
// What the program sees of the screens when the user asks it to read the cards on them. The
// window calls a ScreenCapturer, a function object, so that tests can hand it fake screens; the
// program's own takes every screen through the toolkit, or, in a Wayland session, where no
// program may look at the screen by itself, asks the desktop portal, which asks the user.
//
// A capture may take a while (the portal answers once the user has), so it ends in a call of
// `done`, once, on the main thread. The pictures are in the screens' own pixels and live in
// memory only: nothing here writes them anywhere.
#pragma once

#include <QImage>
#include <functional>
#include <vector>

namespace sethulp {

enum class CaptureProblem {
    kNone,
    kUnavailable,  // nothing here can look at the screen: no portal answers, no screen to grab
    kCancelled,    // the user told the portal no
    kFailed,       // it was tried, and no picture came
};

struct CapturedScreens {
    // One picture per screen; the portal's one picture of them all.
    std::vector<QImage> screens;
    CaptureProblem problem = CaptureProblem::kNone;
};

using CaptureDone = std::function<void(CapturedScreens)>;
using ScreenCapturer = std::function<void(CaptureDone done)>;

// Every screen through QScreen::grabWindow(0), at once.
ScreenCapturer ToolkitScreenCapturer();

// The capturer for this session: the desktop portal in a Wayland session on Linux (where
// grabbing an X screen would show only the programs that run through XWayland), the toolkit
// everywhere else.
ScreenCapturer SystemScreenCapturer();

}  // namespace sethulp
