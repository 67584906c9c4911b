// SPDX-License-Identifier: MIT
#include "forms/screenlook.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

namespace sethulp {
namespace {

using std::chrono::milliseconds;

// How often the windows are asked whether they are off the screen yet, and the longest they
// are waited for: a window system that never says so still gets its capture.
constexpr milliseconds kPollInterval{10};
constexpr milliseconds kLongestHide{500};
// After the windows are off, the programs beneath them repaint what they had covered; a
// compositor shows that a frame or two later.
constexpr milliseconds kRepaintTime{50};

bool OnScreen(const QPointer<QWidget>& widget) {
    return widget != nullptr && widget->windowHandle() != nullptr &&
           widget->windowHandle()->isExposed();
}

}  // namespace

ScreenLook::ScreenLook(QObject* parent) : QObject(parent), capturer_(SystemScreenCapturer()) {
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this, &ScreenLook::WaitUntilHidden);
    front_.setInterval(kPollInterval);
    connect(&front_, &QTimer::timeout, this, &ScreenLook::BringToFront);
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] {
        Finish(look_, {{}, CaptureProblem::kFailed});
    });
}

void ScreenLook::SetCapturer(ScreenCapturer capturer, milliseconds longest) {
    capturer_ = std::move(capturer);
    longest_ = longest;
}

void ScreenLook::Look(CaptureDone seen) {
    if (busy_) {
        return;
    }
    busy_ = true;
    ++look_;
    front_.stop();
    seen_ = std::move(seen);
    active_ = QApplication::activeWindow();
    focus_ = QApplication::focusWidget();
    hidden_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Popup) {
            hidden_.emplace_back(window);
        }
    }
    for (const QPointer<QWidget>& window : hidden_) {
        window->hide();
    }
    bound_.start(longest_);
    hiddenAt_ = std::chrono::steady_clock::now();
    poll_.start();
    WaitUntilHidden();
}

void ScreenLook::WaitUntilHidden() {
    const auto waited = std::chrono::steady_clock::now() - hiddenAt_;
    const bool off = std::none_of(hidden_.begin(), hidden_.end(), OnScreen);
    if (!off && waited < kLongestHide) {
        return;
    }
    poll_.stop();
    QTimer::singleShot(kRepaintTime, this, &ScreenLook::Capture);
}

void ScreenLook::Capture() {
    if (!busy_) {
        return;
    }
    const int look = look_;
    const QPointer<ScreenLook> self(this);
    capturer_([self, look](CapturedScreens captured) {
        if (self != nullptr) {
            self->Finish(look, std::move(captured));
        }
    });
}

void ScreenLook::Finish(int look, CapturedScreens captured) {
    if (!busy_ || look != look_) {
        return;
    }
    busy_ = false;
    bound_.stop();
    poll_.stop();
    for (const QPointer<QWidget>& window : hidden_) {
        if (window != nullptr) {
            window->show();
        }
    }
    hidden_.clear();
    shownAt_ = std::chrono::steady_clock::now();
    front_.start();
    const CaptureDone seen = std::move(seen_);
    seen_ = nullptr;
    seen(std::move(captured));
}

// Once the window is on the screen again: asked for before, the activation would wait for the
// window system to show it, and a window manager may by then have given the focus elsewhere.
void ScreenLook::BringToFront() {
    const auto waited = std::chrono::steady_clock::now() - shownAt_;
    if (active_ != nullptr && !OnScreen(active_) && waited < kLongestHide) {
        return;
    }
    front_.stop();
    if (active_ != nullptr) {
        active_->raise();
        active_->activateWindow();
        // Hidden, the window stopped being the application's active one, while the window
        // system may still count it as focused: then no focus event comes to make it active
        // again, and it would take no key.
        if (QGuiApplication::focusWindow() == active_->windowHandle() &&
            QApplication::activeWindow() != active_) {
            QApplication::setActiveWindow(active_);
        }
    }
    if (focus_ != nullptr) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace sethulp
