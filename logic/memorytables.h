// SPDX-License-Identifier: MIT
// Tables held in memory, for tests, benchmarks and the picture tool.
#pragma once

#include <string>
#include <vector>

#include "logic/tables.h"

namespace sethulp {

class MemoryTable final : public TextTable {
  public:
    MemoryTable(int columns, int rows);

  protected:
    std::string ReadCell(int column, int row) const override;
    void WriteCell(int column, int row, std::string_view text) override;

  private:
    std::size_t Slot(int column, int row) const;

    std::vector<std::string> cells_;
};

class MemoryMessageLine final : public MessageLine {
  public:
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

  private:
    std::string text_;
};

// A card table, a result table and a message line of the program's sizes, all empty, as at
// start-up.
struct MemoryTables {
    MemoryTable cardTable{kCardTableColumns, kCardTableRows};
    MemoryTable resultTable{kResultTableColumns, kResultTableRows};
    MemoryMessageLine messageLine;

    Tables View() { return {cardTable, resultTable, messageLine}; }
};

}  // namespace sethulp
