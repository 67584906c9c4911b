// SPDX-License-Identifier: MIT
// A label that is exactly as large as its text on one line in its font; an empty label is
// as wide as one space.
#pragma once

#include <QLabel>

namespace sethulp {

class FitLabel : public QLabel {
    Q_OBJECT

  public:
    explicit FitLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Sets the text and resizes the label to it.
    void SetTextAndFit(const QString& text);
    void FitToText() { resize(sizeHint()); }
};

}  // namespace sethulp
