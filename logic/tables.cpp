// SPDX-License-Identifier: MIT
#include "logic/tables.h"

#include <array>
#include <stdexcept>

#include "logic/cards.h"
#include "logic/checkedslot.h"

namespace sethulp {

TextTable::TextTable(int columns, int rows) : columns_(columns), rows_(rows) {}

// Column 5 of the 5 x 13 card table, for example, reports "cell (5, 0) is outside a table of 5 x
// 13".
void TextTable::ThrowOutside(int column, int row) const {
    throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(row) +
                            ") is outside a table of " + std::to_string(columns_) + " x " +
                            std::to_string(rows_));
}

// The view points at a string literal, so it stays valid for the whole run. A number outside 1 to
// 12 throws.
std::string_view NumberText(int number) {
    static constexpr std::array<std::string_view, kTableCardCount> kNumbers = {
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    return kNumbers[CheckedSlot(number, 1, kTableCardCount, "number")];
}

// Touches only row 0 and column 0, so cards already entered stay.
void WriteCardTableHeadings(TextTable& cardTable) {
    cardTable.SetCell(0, 0, "kaart");
    for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
        cardTable.SetCell(attribute, 0, AttributeHeading(attribute));
    }
    for (int card = 1; card <= kTableCardCount; ++card) {
        cardTable.SetCell(0, card, NumberText(card));
    }
}

void WriteResultHeadings(TextTable& resultTable) {
    for (int column = 0; column < kResultTableColumns; ++column) {
        // Columns count from 0 and set numbers from 1: column 9 shows "10", within the twelve
        // texts NumberText has.
        resultTable.SetCell(column, 0, NumberText(column + 1));
    }
}

namespace {

// Starts at row 1 so that the set numbers in row 0 survive; the caller picks the text, " " or "".
void FillResultRows(TextTable& resultTable, std::string_view text) {
    for (int row = 1; row <= kTableCardCount; ++row) {
        for (int column = 0; column < kResultTableColumns; ++column) {
            resultTable.SetCell(column, row, text);
        }
    }
}

}  // namespace

void BlankResultRows(TextTable& resultTable) {
    FillResultRows(resultTable, kBlank);
}

// Attributes start at 1, which spares the card numbers in column 0. The result rows become ""
// here, not the " " of BlankResultRows, so code testing for an unused cell must allow for both.
void ResetTables(Tables tables) {
    for (int card = 1; card <= kTableCardCount; ++card) {
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            tables.cardTable.SetCell(attribute, card, "");
        }
    }
    FillResultRows(tables.resultTable, "");
}

}  // namespace sethulp
