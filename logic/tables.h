// SPDX-License-Identifier: MIT
// The card table, the result table and the message line: the only record of the cards on
// the table and of the sets found among them.
//
// The logic reads and writes them through the small interfaces below, so that the same code
// runs against the grids of the main window and against an in-memory model in tests and
// benchmarks. Cells are addressed as (column, row), both from 0; row 0 holds headings, and
// in the card table column 0 holds the card numbers, so card k is row k and attribute a is
// column a. Texts are Windows-1252 byte strings.
#pragma once

#include <string>
#include <string_view>

namespace sethulp {

inline constexpr int kTableCardCount = 12;
inline constexpr int kCardTableColumns = 5;
inline constexpr int kCardTableRows = 13;
inline constexpr int kResultTableColumns = 10;
inline constexpr int kResultTableRows = 13;

// A grid of texts. Reading or writing a cell outside the grid is a programming error and
// throws std::out_of_range; implementations only ever see valid addresses.
class TextTable {
  public:
    TextTable(int columns, int rows);
    virtual ~TextTable() = default;
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    std::string Cell(int column, int row) const {
        CheckAddress(column, row);
        return ReadCell(column, row);
    }
    void SetCell(int column, int row, std::string_view text) {
        CheckAddress(column, row);
        WriteCell(column, row, text);
    }

  protected:
    virtual std::string ReadCell(int column, int row) const = 0;
    virtual void WriteCell(int column, int row, std::string_view text) = 0;

  private:
    // Inline, as a deal writes some 180 cells: only the rare throw is out of line.
    void CheckAddress(int column, int row) const {
        if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
            ThrowOutside(column, row);
        }
    }
    [[noreturn]] void ThrowOutside(int column, int row) const;

    int columns_;
    int rows_;
};

// The one-line message under the result table: empty at start, then " " or "geen set".
class MessageLine {
  public:
    virtual ~MessageLine() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

// What the card operations work on: three references, cheap to pass by value, so that a
// caller may write FindSets(memory.View()).
struct Tables {
    TextTable& cardTable;
    TextTable& resultTable;
    MessageLine& messageLine;
};

inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kNoSetMessage = "geen set";

// "1" ... "12": card numbers, row numbers and set numbers as the tables show them.
std::string_view NumberText(int number);

// "kaart" and the attribute headings in row 0, the card numbers "1" ... "12" in column 0.
void WriteCardTableHeadings(TextTable& cardTable);

// The set numbers "1" ... "10" in the result table's row 0.
void WriteResultHeadings(TextTable& resultTable);

// " " into every cell of the result table's rows 1 to 12.
void BlankResultRows(TextTable& resultTable);

// Empties the card table's value cells and the result table's rows; headings, card numbers,
// set numbers and the message line stay.
void ResetTables(Tables tables);

}  // namespace sethulp
