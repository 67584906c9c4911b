// SPDX-License-Identifier: MIT
#include "forms/textgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

namespace sethulp {
namespace {

constexpr int kGridLineWidth = 1;
constexpr int kTextInset = 2;
constexpr int kWheelStep = 120;

// Paints a cell as a plain text grid does: the background, then the text 2 pixels in from
// the left and top, cut off at the cell's edges. The current cell of the grid with the focus
// keeps the window colour and gets a dotted focus rectangle, so that a range shows where it
// ends and a single cell shows that the grid has the keyboard.
class GridCellDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool heading = !(index.flags() & Qt::ItemIsSelectable);
        const bool focused = option.state & QStyle::State_HasFocus;
        const bool highlighted = (option.state & QStyle::State_Selected) && !focused;
        // Heading items are disabled only so that they cannot become current; they are
        // drawn in the colours of the grid itself.
        const QPalette& palette = option.palette;
        const QPalette::ColorGroup group =
            option.widget != nullptr && !option.widget->isEnabled() ? QPalette::Disabled
            : option.state & QStyle::State_Active                   ? QPalette::Active
                                                                    : QPalette::Inactive;
        QColor background = palette.color(group, heading ? QPalette::Button : QPalette::Base);
        QColor text = palette.color(group, heading ? QPalette::ButtonText : QPalette::Text);
        if (highlighted) {
            background = palette.color(group, QPalette::Highlight);
            text = palette.color(group, QPalette::HighlightedText);
        }
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(text);
        const QRect textArea = option.rect.adjusted(kTextInset, kTextInset, 0, 0);
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (focused) {
            DrawFocusRectangle(*painter, option.rect, text);
        }
        painter->restore();
    }

  private:
    // Every other pixel along the cell's inner edge, as the platform's focus rectangle.
    static void DrawFocusRectangle(QPainter& painter, const QRect& cell, const QColor& colour) {
        QPen pen(colour, 0);
        pen.setDashPattern({1.0, 1.0});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
};

bool IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new GridCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
}

TextGrid::RepaintBatch::RepaintBatch(TextGrid& grid)
    : viewport_(*grid.viewport()), wasEnabled_(viewport_.updatesEnabled()) {
    viewport_.setUpdatesEnabled(false);
}

TextGrid::RepaintBatch::~RepaintBatch() {
    // Turning updates back on repaints the whole viewport.
    viewport_.setUpdatesEnabled(wasEnabled_);
}

void TextGrid::SetUp(int columns, int rows, int columnWidth, int rowHeight, bool fixedColumn) {
    fixedColumns_ = fixedColumn ? 1 : 0;
    setColumnCount(columns);
    setRowCount(rows);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(columnWidth + kGridLineWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight + kGridLineWidth);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem();
            if (!IsValueCell(model()->index(row, column))) {
                // Disabled as well as unselectable, so that neither a press nor a drag
                // makes a heading the current cell.
                item->setFlags(Qt::NoItemFlags);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(row, column, item);
        }
    }
    for (int column = 0; column < columns; ++column) {
        setHorizontalHeaderItem(column, new QTableWidgetItem());
    }
    for (int row = 0; row < rows; ++row) {
        setVerticalHeaderItem(row, new QTableWidgetItem());
    }
    setCurrentCell(1, FirstValueColumn());
}

bool TextGrid::IsValueCell(const QModelIndex& index) const {
    return index.isValid() && index.row() >= 1 && index.column() >= FirstValueColumn();
}

QString TextGrid::CellText(int column, int row) const {
    return item(row, column)->text();
}

void TextGrid::SetCellText(int column, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    // Unchanged texts are not written again, which spares the view a repaint per cell.
    if (cell->text() != text) {
        cell->setText(text);
        MirrorHeading(column, row, text);
    }
}

void TextGrid::MirrorHeading(int column, int row, const QString& text) {
    // Screen readers read the hidden header views as the column and row headers; they say
    // what the heading cells say, and nothing where the grid shows no heading.
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
    }
    if (column < fixedColumns_) {
        verticalHeaderItem(row)->setText(text);
    }
}

QModelIndex TextGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int firstRow = 1;
    const int lastRow = rowCount() - 1;
    const int firstColumn = FirstValueColumn();
    const int lastColumn = columnCount() - 1;
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? std::clamp(current.row(), firstRow, lastRow) : firstRow;
    int column =
        current.isValid() ? std::clamp(current.column(), firstColumn, lastColumn) : firstColumn;
    const bool control = modifiers & Qt::ControlModifier;
    switch (action) {
        case MoveUp:
            --row;
            break;
        case MoveDown:
            ++row;
            break;
        case MoveLeft:
            --column;
            break;
        case MoveRight:
            ++column;
            break;
        case MoveHome:
            column = firstColumn;
            row = control ? firstRow : row;
            break;
        case MoveEnd:
            column = lastColumn;
            row = control ? lastRow : row;
            break;
        // Every row is always in view, so a page reaches the first or the last row.
        case MovePageUp:
            row = firstRow;
            break;
        case MovePageDown:
            row = lastRow;
            break;
        case MoveNext:
        case MovePrevious:
            return current;
    }
    return model()->index(std::clamp(row, firstRow, lastRow),
                          std::clamp(column, firstColumn, lastColumn));
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
    // The grid is display-only: typed text neither searches nor edits, and Ctrl+C and Ctrl+A
    // copy and select nothing.
    if (!IsNavigationKey(event->key())) {
        event->ignore();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    // A key that cannot move any further stays with the grid instead of scrolling the window.
    event->accept();
    if (currentIndex() != before) {
        emit clickEvent();
    }
}

void TextGrid::mousePressEvent(QMouseEvent* event) {
    const bool onValueCell = IsValueCell(indexAt(event->position().toPoint()));
    const bool left = event->button() == Qt::LeftButton;
    if (left) {
        leftPressOnValueCell_ = onValueCell;
    }
    if (!left || !onValueCell) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TextGrid::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag that began on a value cell selects a range.
    if ((event->buttons() & Qt::LeftButton) && !leftPressOnValueCell_) {
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void TextGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !leftPressOnValueCell_) {
        return;
    }
    leftPressOnValueCell_ = false;
    emit clickEvent();
}

void TextGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    // The first click of a double click has raised the event already.
    leftPressOnValueCell_ = false;
}

void TextGrid::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    TurnWheel(*event);
}

bool TextGrid::eventFilter(QObject* watched, QEvent* event) {
    // The wheel goes to the control with the focus, wherever the pointer is over the window.
    if (event->type() == QEvent::Wheel && hasFocus() && watched->isWidgetType() &&
        watched != viewport() && static_cast<QWidget*>(watched)->window() == window()) {
        TurnWheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TextGrid::keyboardSearch(const QString& /*search*/) {}

void TextGrid::TurnWheel(QWheelEvent& event) {
    event.accept();
    wheelRemainder_ += event.angleDelta().y();
    while (wheelRemainder_ <= -kWheelStep) {
        wheelRemainder_ += kWheelStep;
        MoveCurrentBy(MoveDown);
    }
    while (wheelRemainder_ >= kWheelStep) {
        wheelRemainder_ -= kWheelStep;
        MoveCurrentBy(MoveUp);
    }
}

void TextGrid::MoveCurrentBy(CursorAction action) {
    const QModelIndex target = moveCursor(action, Qt::NoModifier);
    if (target == currentIndex()) {
        return;
    }
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    emit clickEvent();
}

}  // namespace sethulp
