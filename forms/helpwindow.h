// SPDX-License-Identifier: MIT
// What the two help windows share: a text box on a scrollable surface, shown from the main
// window's menu. Closing a help window only hides it, so showing it again brings back the
// same text, edits included. A help window belongs to the main window given as its parent:
// it has no taskbar entry of its own, stays in front of the main window and is minimised
// with it. Its text box scrolls only to follow the caret, never by the wheel.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace sethulp {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // Shows the window, or brings it to the front when it is already shown, and puts the
    // keyboard focus in its text box.
    void ShowInFront();

    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    explicit HelpWindow(QWidget* owner);

    // For the subclass, once its layout is loaded.
    void Arrange(QPlainTextEdit& memo);

  private:
    QPlainTextEdit* memo_ = nullptr;
};

}  // namespace sethulp
