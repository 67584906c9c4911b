// SPDX-License-Identifier: MIT
#include "forms/widgettables.h"

#include "forms/textcodec.h"

namespace sethulp {

// Carries texts between the logic and the widgets: reading converts a widget's text to
// Windows-1252 bytes, writing converts it back. The grid's dimensions are taken once, at
// construction, and later address checks use them.
GridTable::GridTable(TextGrid& grid)
    : TextTable(grid.columnCount(), grid.rowCount()), grid_(grid) {}

std::string GridTable::ReadCell(int column, int row) const {
    return ToWindows1252(grid_.CellText(column, row));
}

void GridTable::WriteCell(int column, int row, std::string_view text) {
    grid_.SetCellText(column, row, FromWindows1252(text));
}

std::string LabelMessageLine::Text() const {
    return ToWindows1252(label_.text());
}

void LabelMessageLine::SetText(std::string_view text) {
    label_.SetTextAndFit(FromWindows1252(text));
}

}  // namespace sethulp
