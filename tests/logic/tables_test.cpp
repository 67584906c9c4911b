// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "boards.h"
#include "logic/memorytables.h"

namespace sethulp {
namespace {

// Checks the table helpers on in-memory tables: what each writes or clears, and which cells it
// must leave alone. Whole tables are compared as one dumped string, so a stray write to any cell
// shows up too. The later tests cover single cells, the addresses a table accepts and the numbers
// that have a text.
TEST(CardTableHeadings, WriteHeadingsAndCardNumbersOnly) {
    MemoryTables tables;
    test::LayCards(tables.cardTable, {"0000", "-12-"});
    WriteCardTableHeadings(tables.cardTable);
    // The row "-12-" becomes "2||groen|golf|": the number from the heading call, an empty count,
    // colour index 1, shape index 2 and an empty fill. Rows 3 to 12 get their number and nothing
    // else.
    EXPECT_EQ(test::Dump(tables.cardTable),
              "kaart|aantal|kleur|vorm|vulling/"
              "1|\xE9\xE9n|rood|ovaal|open/"
              "2||groen|golf|/"
              "3||||/4||||/5||||/6||||/7||||/8||||/9||||/10||||/11||||/12||||");
}

TEST(ResultTable, HeadingsAreSetNumbersAndRowsBlank) {
    MemoryTables tables;
    WriteResultHeadings(tables.resultTable);
    BlankResultRows(tables.resultTable);
    std::string expected = "1|2|3|4|5|6|7|8|9|10";
    for (int row = 1; row <= 12; ++row) {
        // Blanking writes a space into each cell, whereas ResetTables below must leave the cells
        // empty.
        expected += "/ | | | | | | | | | ";
    }
    EXPECT_EQ(test::Dump(tables.resultTable), expected);
}

TEST(ResetTables, EmptiesValueCellsAndResultRowsButKeepsHeadingsAndMessage) {
    MemoryTables tables;
    WriteCardTableHeadings(tables.cardTable);
    test::LayCards(tables.cardTable, {"0000", "1111", "2222"});
    WriteResultHeadings(tables.resultTable);
    // One cell with a number and one with a blank space, in opposite corners of the result rows.
    // Both must end up as empty strings.
    tables.resultTable.SetCell(0, 1, "1");
    tables.resultTable.SetCell(9, 12, " ");
    tables.messageLine.SetText("geen set");

    ResetTables(tables.View());

    // The expected state is built from fresh tables that received only headings, so any cell that
    // was not emptied differs from it.
    MemoryTables expected;
    WriteCardTableHeadings(expected.cardTable);
    WriteResultHeadings(expected.resultTable);
    EXPECT_EQ(test::Dump(tables.cardTable), test::Dump(expected.cardTable));
    EXPECT_EQ(test::Dump(tables.resultTable), test::Dump(expected.resultTable));
    EXPECT_EQ(tables.messageLine.Text(), "geen set");
}

TEST(TextTable, CellsHoldWholeTextsNeverAppended) {
    MemoryTable table(kCardTableColumns, kCardTableRows);
    table.SetCell(2, 5, "blauw");
    // The same text twice must not give "blauwblauw", and the shorter "rood" after it must leave
    // no tail of the old text.
    table.SetCell(2, 5, "blauw");
    EXPECT_EQ(table.Cell(2, 5), "blauw");
    table.SetCell(2, 5, "rood");
    EXPECT_EQ(table.Cell(2, 5), "rood");
}

TEST(TextTable, AddressesOutsideTheTableThrow) {
    MemoryTable table(kCardTableColumns, kCardTableRows);
    // Columns run from 0 to 4 and rows from 0 to 12, headings included. The first four pairs miss
    // by one on a single side, which tests each limit by itself.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 13}, {5, 13}, {100, 1}};
    for (const auto& [column, row] : outside) {
        SCOPED_TRACE(testing::Message() << "(" << column << ", " << row << ")");
        EXPECT_THROW(table.Cell(column, row), std::out_of_range);
        EXPECT_THROW(table.SetCell(column, row, "x"), std::out_of_range);
    }
    // The last cell, just inside both limits, must still take a write.
    EXPECT_NO_THROW(table.SetCell(4, 12, "x"));
}

TEST(NumberText, PlainDecimalsOneToTwelve) {
    EXPECT_EQ(NumberText(1), "1");
    EXPECT_EQ(NumberText(10), "10");
    EXPECT_EQ(NumberText(12), "12");
    // Only 1 to 12 have a text, enough for the twelve card rows and the ten result columns; 0 and
    // 13 are the nearest misses.
    EXPECT_THROW(NumberText(0), std::out_of_range);
    EXPECT_THROW(NumberText(13), std::out_of_range);
}

}  // namespace
}  // namespace sethulp
