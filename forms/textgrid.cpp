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
// the left and top, cut off at the cell's edges.
class GridCellDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool heading = !(index.flags() & Qt::ItemIsSelectable);
        const bool selected = option.state & QStyle::State_Selected;
        // Heading items are disabled only so that they cannot become current; they are
        // drawn in the colours of the grid itself.
        const QPalette& palette = option.palette;
        const QPalette::ColorGroup group =
            option.widget != nullptr && !option.widget->isEnabled() ? QPalette::Disabled
            : option.state & QStyle::State_Active                   ? QPalette::Active
                                                                    : QPalette::Inactive;
        QColor background = palette.color(group, heading ? QPalette::Button : QPalette::Base);
        QColor text = palette.color(group, heading ? QPalette::ButtonText : QPalette::Text);
        if (selected) {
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
        painter->restore();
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
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    if (!IsNavigationKey(event->key())) {
        return;
    }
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
    event->accept();
    wheelRemainder_ += event->angleDelta().y();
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
