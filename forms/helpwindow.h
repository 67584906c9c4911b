// SPDX-License-Identifier: MIT
// What the two help windows share: a text box on a scrollable surface, shown from the main
// window's menu. Closing a help window only hides it, so showing it again brings back the
// same text, edits included.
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

  protected:
    explicit HelpWindow(QWidget* parent = nullptr);

    // For the subclass, once its layout is loaded.
    void Arrange(QPlainTextEdit& memo, const QRect& outerGeometry);

  private:
    QPlainTextEdit* memo_ = nullptr;
};

}  // namespace sethulp
