// SPDX-License-Identifier: MIT
// A display-only text grid with one fixed heading row and, optionally, one fixed heading
// column, built on QTableWidget so that every cell stays readable by screen readers.
//
// Heading cells are painted in the button-face colour and can be neither selected nor made
// current; value cells can be selected one at a time or as a range, but only by a press that
// began on a value cell. Typed keys other than the navigation keys do nothing, and nothing
// goes to the clipboard. The current cell of a grid with the focus is drawn in the window
// colour with a dotted focus rectangle; the other selected cells, and every selected cell of
// a grid without the focus, are highlighted.
//
// The grid raises clickEvent() when the user picks a value cell: on the release of a left
// press that began on a value cell (also after dragging, and once for a double click), and on
// every move of the current cell by the arrow keys, Home, End, Page Up, Page Down or the mouse
// wheel while the grid has the focus. While it has the focus, a wheel turn anywhere over its
// window moves it as one over the grid does. Presses on headings, on the empty area or with
// other buttons, and keys that cannot move the current cell any further, raise nothing.
//
// The screen reader's column and row headers are the heading cells themselves.
#pragma once

#include <QTableWidget>

namespace sethulp {

class TextGrid : public QTableWidget {
    Q_OBJECT

  public:
    explicit TextGrid(QWidget* parent = nullptr);

    // Holds back the repainting of a grid while many of its cells are written, then repaints
    // it once: far cheaper than a dirty rectangle for every cell.
    class RepaintBatch {
      public:
        explicit RepaintBatch(TextGrid& grid);
        ~RepaintBatch();
        RepaintBatch(const RepaintBatch&) = delete;
        RepaintBatch& operator=(const RepaintBatch&) = delete;

      private:
        QWidget& viewport_;
        bool wasEnabled_;
    };

    // Sizes are the visible cell sizes; the 1-pixel line between cells comes on top.
    void SetUp(int columns, int rows, int columnWidth, int rowHeight, bool fixedColumn);

    bool IsValueCell(const QModelIndex& index) const;
    QString CellText(int column, int row) const;
    void SetCellText(int column, int row, const QString& text);

    // Routes every wheel turn over the grid's window to the grid while it has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void clickEvent();

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyboardSearch(const QString& search) override;

  private:
    int FirstValueColumn() const { return fixedColumns_; }
    void MoveCurrentBy(CursorAction action);
    void TurnWheel(QWheelEvent& event);
    void MirrorHeading(int column, int row, const QString& text);

    int fixedColumns_ = 0;
    bool leftPressOnValueCell_ = false;
    int wheelRemainder_ = 0;
};

}  // namespace sethulp
