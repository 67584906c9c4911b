// SPDX-License-Identifier: MIT
// What the window tests share: the program's windows as the program makes them, and ways to
// act on them as a user does and to read what a user sees.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>

#include "forms/programwindows.h"
#include "forms/textgrid.h"

namespace sethulp::test {

// Makes the windows anew and shows the main window, as the program does at start-up.
std::unique_ptr<ProgramWindows> StartProgram();

// Waits until the application's active window is this window. Qt's own wait would not do:
// it counts a help window as active as soon as its main window is.
bool WaitUntilActive(QWidget& window);

TextGrid& CardGrid(TForm1& window);
TextGrid& ResultGrid(TForm1& window);
QPushButton& ButtonNamed(TForm1& window, const QString& name);
QString MessageText(TForm1& window);

// Everything reading a picture may change: both tables, every value button's mark and what a
// screen reader hears of it.
struct WindowState {
    QString cards;
    QString results;
    QStringList marks;

    bool operator==(const WindowState&) const = default;
};
WindowState StateOf(TForm1& window);

// Every cell of a grid: rows separated by '/', cells by '|'.
QString GridDump(const TextGrid& grid);

// The numbers in one result column, top to bottom, as "1 2 3".
QString ResultColumn(const TextGrid& grid, int column);
QStringList ResultColumns(const TextGrid& grid);

// The centre of a cell in the grid's viewport, where a click on that cell lands.
QPoint CellCentre(const TextGrid& grid, int column, int row);

// A press and release of the left button on a cell, as a real click.
void ClickCell(TextGrid& grid, int column, int row, Qt::MouseButton button = Qt::LeftButton);

// A double click as a window system delivers it: press, release, double click, release.
void DoubleClickCell(TextGrid& grid, int column, int row);

// A picture encoded in a file format ("PNG", "JPEG", "BMP"), as a clipboard or a file holds it.
QByteArray Encoded(const QImage& image, const char* format);

// A turn of the mouse wheel over a widget by `notches` (negative: towards the user); over a
// grid, the wheel reaches its viewport.
void TurnWheel(QWidget& over, int notches);
void TurnWheel(TextGrid& grid, int notches);

}  // namespace sethulp::test
