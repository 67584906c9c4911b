// SPDX-License-Identifier: MIT
// Writing and reading boards in tests as short strings.
//
// A card is written as four value indices, one per attribute in attribute order: "0000" is
// "één" "rood" "ovaal" "open", "2222" is "drie" "blauw" "golf" "vol". A '-' stands for an
// empty cell and '?' for a text that is no value at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logic/memorytables.h"

namespace sethulp::test {

inline constexpr std::string_view kEen = "\xE9\xE9n";

// Writes the cards into rows 1, 2, ... of the card table, leaving later rows as they are.
void LayCards(TextTable& cardTable, const std::vector<std::string>& cards);

// The sets of one result column, top to bottom, as "1 2 3"; "" for a column without numbers.
std::string ResultColumn(const TextTable& resultTable, int column);

// Every cell of a table as one string: cells separated by '|', rows by '/'.
std::string Dump(const TextTable& table);

// All ten result columns.
std::vector<std::string> ResultColumns(const TextTable& resultTable);

}  // namespace sethulp::test
