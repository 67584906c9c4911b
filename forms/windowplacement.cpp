#include "forms/windowplacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace sethulp {
namespace {

QSize ClientSize(const QWidget& window, const QSize& outer) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    return outer.shrunkBy(frame);
}

// Corrects the client size once, when the window is first shown and its frame is known.
class FirstShowSizer final : public QObject {
  public:
    FirstShowSizer(QWidget& window, const QSize& outer) : QObject(&window), outer_(outer) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->resize(ClientSize(*window, outer_));
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QSize outer_;
};

}  // namespace

void PlaceWindow(QWidget& window, const QRect& outer) {
    window.move(outer.topLeft());
    window.resize(ClientSize(window, outer.size()));
    new FirstShowSizer(window, outer.size());
}

}  // namespace sethulp
