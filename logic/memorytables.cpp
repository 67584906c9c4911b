// SPDX-License-Identifier: MIT
#include "logic/memorytables.h"

namespace sethulp {

// Keeps the cells row after row in one vector, all empty strings at first.
MemoryTable::MemoryTable(int columns, int rows)
    : TextTable(columns, rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

std::string MemoryTable::ReadCell(int column, int row) const {
    return cells_[Slot(column, row)];
}

void MemoryTable::WriteCell(int column, int row, std::string_view text) {
    cells_[Slot(column, row)] = text;
}

// Has no range check of its own; Cell and SetCell check first. With five columns, column 2 of row
// 3 is slot 17.
std::size_t MemoryTable::Slot(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns()) +
           static_cast<std::size_t>(column);
}

}  // namespace sethulp
