// SPDX-License-Identifier: MIT
#include "forms/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

// Qt 6.4 has no event that says "announce this text", and screen readers do not speak a
// label that changes without the focus (Orca ignores name changes of labels altogether). What
// they do speak unasked is a notification. The announcer is therefore an accessible object of
// the notification role whose name is the last message: no widget stands behind it (nothing
// to see, nothing that takes the focus), and the window does not count it among its children
// (a screen reader walking the window never meets a stale message).
namespace sethulp {
namespace {

class NotificationAccessible final : public QAccessibleObject {
  public:
    explicit NotificationAccessible(Announcer& announcer)
        : QAccessibleObject(&announcer), announcer_(announcer) {}

    QWindow* window() const override { return announcer_.Window().windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&announcer_.Window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_.Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    Announcer& announcer_;
};

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
    // The accessibility cache owns the interface and deletes it with the announcer.
    QAccessible::registerAccessibleInterface(new NotificationAccessible(*this));
}

void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    text_ = text;
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge raises a value change with a text value as a notification
    // event carrying that text, which Narrator and NVDA speak; it ignores "showing".
    QAccessibleValueChangeEvent event(this, text_);
#else
    // Qt's AT-SPI bridge sends this as object:state-changed:showing, upon which Orca speaks a
    // notification's role and name; it rejects a value change from an object without a value.
    QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}

}  // namespace sethulp
