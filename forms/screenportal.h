// SPDX-License-Identifier: MIT
// A picture of the screens from the desktop portal's Screenshot call
// (org.freedesktop.portal.Screenshot), over the session bus: the way a program looks at the
// screen in a Wayland session. The portal asks the user, writes the picture to a file of its own
// and answers with the file's address, which is then read under the same limits as a pasted
// file. Linux only: the Windows toolkit is built without D-Bus.
#pragma once

#include <QDBusConnection>

#include "forms/screencapture.h"

namespace sethulp {

// Asks the portal on `bus`; kUnavailable where no portal answers the call.
ScreenCapturer PortalScreenCapturer(QDBusConnection bus = QDBusConnection::sessionBus());

}  // namespace sethulp
