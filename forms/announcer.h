// SPDX-License-Identifier: MIT
// Tells a screen-reader user a short message the moment it appears, without moving the focus:
// the answer of a check, what the picture reader could or could not read.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace sethulp {

class Announcer final : public QObject {
    Q_OBJECT

  public:
    // A child of `window`, whose messages it announces.
    explicit Announcer(QWidget& window);

    // Has the screen reader say `text` once; an empty text says nothing.
    void Announce(const QString& text);

    // The last text announced.
    const QString& Text() const { return text_; }
    QWidget& Window() const { return window_; }

  private:
    QWidget& window_;
    QString text_;
};

}  // namespace sethulp
