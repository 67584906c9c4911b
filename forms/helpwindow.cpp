// SPDX-License-Identifier: MIT
#include "forms/helpwindow.h"

#include <QPlainTextEdit>

#include "forms/windowplacement.h"

namespace sethulp {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Only the main window's closing ends the program, even while a help window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void HelpWindow::Arrange(QPlainTextEdit& memo, const QRect& outerGeometry) {
    memo_ = &memo;
    QPalette palette = memo.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo.setPalette(palette);
    PlaceWindow(*this, outerGeometry);
}

void HelpWindow::ShowInFront() {
    show();
    raise();
    activateWindow();
    memo_->setFocus(Qt::OtherFocusReason);
}

}  // namespace sethulp
