// SPDX-License-Identifier: MIT
#include "forms/helpwindow.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "forms/windowplacement.h"

namespace sethulp {

// A dialog in the toolkit's terms, because only then does X11 learn that the window belongs to
// its owner (WM_TRANSIENT_FOR); it keeps the minimise and maximise boxes of a window.
HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    // Only the main window's closing ends the program, even while a help window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void HelpWindow::Arrange(QPlainTextEdit& memo) {
    memo_ = &memo;
    QPalette palette = memo.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo.setPalette(palette);
    memo.viewport()->installEventFilter(this);
    PlaceWindow(*this);
}

void HelpWindow::ShowInFront() {
    show();
    raise();
    activateWindow();
    memo_->setFocus(Qt::OtherFocusReason);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo_->viewport() && event->type() == QEvent::Wheel) {
        // Left to the window's surface, which scrolls where the window is smaller than
        // its text box.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sethulp
