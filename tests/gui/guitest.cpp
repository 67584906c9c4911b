// SPDX-License-Identifier: MIT
#include "guitest.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <QWheelEvent>

#include "forms/fitlabel.h"

namespace sethulp::test {

std::unique_ptr<ProgramWindows> StartProgram() {
    auto windows = std::make_unique<ProgramWindows>();
    windows->form1.show();
    // Showing a window only asks the platform for it, so the events are processed here until it is
    // exposed; clicks and focus checks that follow rely on that. A timeout ends the whole test
    // program, so callers need no check of their own.
    if (!QTest::qWaitForWindowExposed(&windows->form1)) {
        qFatal("the main window was not shown");
    }
    return windows;
}

bool WaitUntilActive(QWidget& window) {
    // The condition is polled while events are processed, so an activation still under way can
    // arrive; false means it did not come before Qt's default timeout.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

TextGrid& CardGrid(TForm1& window) {
    return *window.findChild<TextGrid*>("StringGrid2");
}

TextGrid& ResultGrid(TForm1& window) {
    return *window.findChild<TextGrid*>("StringGrid3");
}

QPushButton& ButtonNamed(TForm1& window, const QString& name) {
    auto* button = window.findChild<QPushButton*>(name);
    if (button == nullptr) {
        qFatal("no button %s", qPrintable(name));
    }
    return *button;
}

QString MessageText(TForm1& window) {
    return window.findChild<FitLabel*>("Label4")->text();
}

WindowState StateOf(TForm1& window) {
    WindowState state{GridDump(CardGrid(window)), GridDump(ResultGrid(window)), {}};
    // Twelve cards of four attributes with three positions each: 12 x 4 x 3 = 144 buttons. Walking
    // them by number keeps the marks in a fixed order, so equal windows give equal lists.
    for (int number = 1; number <= 144; ++number) {
        QPushButton& button = ButtonNamed(window, QStringLiteral("Button%1").arg(number));
        if (button.font().bold()) {
            state.marks << button.objectName() + ":" + button.accessibleDescription();
        }
    }
    return state;
}

QString GridDump(const TextGrid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            cells << grid.CellText(column, row);
        }
        rows << cells.join('|');
    }
    return rows.join('/');
}

QString ResultColumn(const TextGrid& grid, int column) {
    QStringList numbers;
    // Row 0 holds the headings, so card numbers start at row 1 and a number should equal its row:
    // "3" in row 3 gives "3", in row 5 "3@5".
    for (int row = 1; row < grid.rowCount(); ++row) {
        const QString text = grid.CellText(column, row);
        // A cell holding only spaces counts as empty too.
        if (text.trimmed().isEmpty()) {
            continue;
        }
        // A number outside its own card's row shows as "text@row" and fails the comparison.
        numbers << (text == QString::number(row) ? text : text + '@' + QString::number(row));
    }
    return numbers.join(' ');
}

QStringList ResultColumns(const TextGrid& grid) {
    QStringList columns;
    for (int column = 0; column < grid.columnCount(); ++column) {
        columns << ResultColumn(grid, column);
    }
    return columns;
}

QPoint CellCentre(const TextGrid& grid, int column, int row) {
    // The model takes the row first, unlike these helpers. The rectangle is in viewport
    // coordinates, which is why mouse events go to the viewport and not to the grid.
    return grid.visualRect(grid.model()->index(row, column)).center();
}

void ClickCell(TextGrid& grid, int column, int row, Qt::MouseButton button) {
    QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, CellCentre(grid, column, row));
}

void DoubleClickCell(TextGrid& grid, int column, int row) {
    const QPoint at = CellCentre(grid, column, row);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void TurnWheel(QWidget& over, int notches) {
    const QPointF at = over.rect().center();
    // Qt counts 120 units for one notch, so -2 notches give -240.
    QWheelEvent event(at, over.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

void TurnWheel(TextGrid& grid, int notches) {
    // The viewport is a plain QWidget, so this picks the other overload and does not call itself.
    TurnWheel(*grid.viewport(), notches);
}

}  // namespace sethulp::test
