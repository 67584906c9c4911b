// SPDX-License-Identifier: MIT
#include "forms/windowaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include "forms/unit1.h"

namespace sethulp {
namespace {

// Children are numbered with the controls first, as the base class counts them, then the open
// menus. childCount, child and indexOfChild must all keep to that order. The menu list is rebuilt
// on every call, so an index past the controls holds only until a menu opens or closes.
class MainWindowAccessible final : public QAccessibleWidget {
  public:
    explicit MainWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(OpenMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const QList<QMenu*> menus = OpenMenus();
        // With 40 controls and one open menu, index 40 gives menus[0] and 41 gives null, as does
        // 40 once that menu has closed.
        return index - controls < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - controls])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int control = QAccessibleWidget::indexOfChild(child);
        // A null child has to leave here, because the menu lookup dereferences it.
        if (control >= 0 || child == nullptr) {
            return control;
        }
        const int menu = static_cast<int>(OpenMenus().indexOf(child->object()));
        return menu < 0 ? -1 : QAccessibleWidget::childCount() + menu;
    }

  private:
    QList<QMenu*> OpenMenus() const {
        QList<QMenu*> open;
        // A menu nested deeper, such as a submenu, is not counted as the window's child.
        for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (menu->isVisible()) {
                open.append(menu);
            }
        }
        return open;
    }
};

// Null tells Qt to try its other factories. The widget check makes the cast below valid.
QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new MainWindowAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(MainWindowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace sethulp
