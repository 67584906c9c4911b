// SPDX-License-Identifier: MIT
// Looks at the screens without the program on them. The program's own windows show the example
// puzzle and, after a paste, a table of cards: a capture must never read those as the user's.
// So the windows are hidden first; once the window system has taken them off (or a short bound
// has passed), the screens are captured; and whatever the capture did, the windows come back,
// the active one in front, with the focus where it was. Every wait runs in the event loop, and
// the whole look is bounded: a capturer that never answers still gives the windows back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <vector>

#include "forms/screencapture.h"

namespace sethulp {

class ScreenLook final : public QObject {
    Q_OBJECT

  public:
    // The longest the windows stay away for one look: the portal waits for the user's answer.
    static constexpr std::chrono::milliseconds kLongestLook{60'000};

    explicit ScreenLook(QObject* parent);

    void SetCapturer(ScreenCapturer capturer, std::chrono::milliseconds longest = kLongestLook);

    // Hides the program's shown windows, captures the screens, brings the windows back, and
    // then hands `seen` what was captured; kFailed when the capture did not answer in time. A
    // second look while one runs is ignored.
    void Look(CaptureDone seen);

  private:
    void WaitUntilHidden();
    void Capture();
    void Finish(int look, CapturedScreens captured);
    void BringToFront();

    ScreenCapturer capturer_;
    std::chrono::milliseconds longest_ = kLongestLook;
    bool busy_ = false;
    int look_ = 0;  // counts the looks, so that a late answer to an ended one is dropped
    CaptureDone seen_;
    std::vector<QPointer<QWidget>> hidden_;
    QPointer<QWidget> active_;
    QPointer<QWidget> focus_;
    QTimer poll_;
    QTimer bound_;
    QTimer front_;
    std::chrono::steady_clock::time_point hiddenAt_;
    std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace sethulp
