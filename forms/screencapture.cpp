// SPDX-License-Identifier: MIT
#include "forms/screencapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#ifdef SETHULP_SCREEN_PORTAL
#include "forms/screenportal.h"
#endif

namespace sethulp {
namespace {

#ifdef SETHULP_SCREEN_PORTAL
// Both are asked because a program running through XWayland has an X11 platform name inside a
// Wayland session; the platform name still decides where the variable is not set.
bool IsWaylandSession() {
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland") ||
           QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
#endif

}  // namespace

// Calls `done` before the capturer returns, so a caller must have its state ready by then.
ScreenCapturer ToolkitScreenCapturer() {
    return [](const CaptureDone& done) {
        CapturedScreens captured;
        for (QScreen* screen : QGuiApplication::screens()) {
            // In the screen's own pixels, whatever its scale.
            QImage image = screen->grabWindow(0).toImage();
            // A screen that gives no picture is skipped; the capture counts as unavailable only
            // when none gave one.
            if (!image.isNull()) {
                image.setDevicePixelRatio(1);
                captured.screens.push_back(std::move(image));
            }
        }
        if (captured.screens.empty()) {
            captured.problem = CaptureProblem::kUnavailable;
        }
        done(std::move(captured));
    };
}

// Without SETHULP_SCREEN_PORTAL defined, the toolkit's capturer is the only choice.
ScreenCapturer SystemScreenCapturer() {
#ifdef SETHULP_SCREEN_PORTAL
    if (IsWaylandSession()) {
        return PortalScreenCapturer();
    }
#endif
    return ToolkitScreenCapturer();
}

}  // namespace sethulp
