// SPDX-License-Identifier: MIT
#include "boards.h"

#include <stdexcept>

#include "logic/cards.h"

namespace sethulp::test {

// Fills a card table from short codes and turns tables back into strings that a test can compare
// in one go. Row 0 is left for headings, so card n stands in row n. In a code, '?' becomes
// "onbekend", '-' an empty cell, and a digit the value with that index.
void LayCards(TextTable& cardTable, const std::vector<std::string>& cards) {
    int row = 1;
    for (const std::string& card : cards) {
        // Cards before the faulty one have already been written when this throws.
        if (card.size() != kAttributeCount) {
            throw std::invalid_argument("a card has four attributes: " + card);
        }
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            const char code = card[static_cast<std::size_t>(attribute - 1)];
            std::string text;
            if (code == '?') {
                text = "onbekend";
            } else if (code != '-') {
                text = ValueText(attribute, code - '0');
            }
            cardTable.SetCell(attribute, row, text);
        }
        ++row;
    }
}

// A table of two by two gives "a|b/c|d", with no separator at the end.
std::string Dump(const TextTable& table) {
    std::string dump;
    for (int row = 0; row < table.Rows(); ++row) {
        for (int column = 0; column < table.Columns(); ++column) {
            dump += table.Cell(column, row);
            dump += column + 1 < table.Columns() ? "|" : "";
        }
        dump += row + 1 < table.Rows() ? "/" : "";
    }
    return dump;
}

std::string ResultColumn(const TextTable& resultTable, int column) {
    std::string numbers;
    for (int row = 1; row < resultTable.Rows(); ++row) {
        const std::string text = resultTable.Cell(column, row);
        // Empty and single-space cells both count as no number.
        if (text.empty() || text == " ") {
            continue;
        }
        if (!numbers.empty()) {
            numbers += ' ';
        }
        // A number outside its own card's row shows up as "text@row" and fails the comparison.
        numbers += text == std::to_string(row) ? text : text + "@" + std::to_string(row);
    }
    return numbers;
}

std::vector<std::string> ResultColumns(const TextTable& resultTable) {
    std::vector<std::string> columns;
    for (int column = 0; column < resultTable.Columns(); ++column) {
        // Columns without numbers stay in as empty strings, so an index here is still the table's
        // column.
        columns.push_back(ResultColumn(resultTable, column));
    }
    return columns;
}

}  // namespace sethulp::test
