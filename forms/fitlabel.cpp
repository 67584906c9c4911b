// SPDX-License-Identifier: MIT
#include "forms/fitlabel.h"

namespace sethulp {

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // A label paints its whole rectangle, so what lies below it is hidden.
    setAutoFillBackground(true);
}

QSize FitLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    return {metrics.horizontalAdvance(shown), metrics.lineSpacing()};
}

void FitLabel::SetTextAndFit(const QString& text) {
    setText(text);
    FitToText();
}

}  // namespace sethulp
