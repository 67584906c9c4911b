// SPDX-License-Identifier: MIT
#include "forms/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace sethulp {
namespace {

QMargins FrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Sizes the client area again once the frame is known: when the window is first shown, and,
// where a window manager adds its frame only after that (as on X11), at the first move that
// comes with a frame. A window the user has resized meanwhile is left alone.
class FrameSizer final : public QObject {
  public:
    FrameSizer(QWidget& window, const QSize& outer) : QObject(&window), outer_(outer) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            Fit(window);
        } else if (event->type() == QEvent::Move && shown_ && !FrameMargins(window).isNull()) {
            if (window.size() == client_) {
                Fit(window);
            }
            window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    void Fit(QWidget& window) {
        client_ = outer_.shrunkBy(FrameMargins(window));
        window.resize(client_);
    }

    QSize outer_;
    QSize client_;
    bool shown_ = false;
};

}  // namespace

void PlaceWindow(QWidget& window) {
    const QRect outer = window.property("outerGeometry").toRect();
    Q_ASSERT(outer.isValid());
    // Windows knows a window's frame as soon as the window exists: made now, the window opens
    // at its size. Elsewhere the frame is known only once the window is shown, or later.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        window.winId();
    }
    window.move(outer.topLeft());
    window.resize(outer.size().shrunkBy(FrameMargins(window)));
    new FrameSizer(window, outer.size());
}

}  // namespace sethulp
