#include "logic/memorytables.h"

namespace sethulp {

MemoryTable::MemoryTable(int columns, int rows)
    : TextTable(columns, rows), cells_(static_cast<std::size_t>(columns * rows)) {}

std::string MemoryTable::ReadCell(int column, int row) const {
    return cells_[static_cast<std::size_t>(row * Columns() + column)];
}

void MemoryTable::WriteCell(int column, int row, std::string_view text) {
    cells_[static_cast<std::size_t>(row * Columns() + column)] = text;
}

}  // namespace sethulp
