// SPDX-License-Identifier: MIT
// The set search behind "Controle".
#pragma once

#include <array>
#include <cstdint>

#include "logic/cards.h"
#include "logic/tables.h"

namespace sethulp {

// The cards of the card table, read once per search. Within each attribute every text is
// replaced by a small number, equal numbers for byte-equal texts, so that the 220 triples
// compare numbers instead of strings.
class TableCards {
  public:
    explicit TableCards(const TextTable& cardTable);

    // The number standing for the text of attribute a (1..4) of card k (1..12).
    std::uint8_t TextId(int card, int attribute) const;

  private:
    std::array<std::array<std::uint8_t, kAttributeCount>, kTableCardCount> ids_{};
};

// True when cards i, j and k (1..12) form a set: on every attribute the three texts are all
// equal or all different. Texts compare as bytes, so empty texts are equal to each other and
// "een" differs from "één"; incomplete or unknown cards are judged by the same rule.
bool IsSet(const TableCards& cards, int i, int j, int k);

// The sets that a search wrote into the result table, column by column: the card numbers of
// each, in rising order. Held in place, so that a search allocates nothing.
struct FoundSets {
    std::array<std::array<int, 3>, kResultTableColumns> sets{};
    int count = 0;          // the columns written, at most ten
    bool searched = false;  // false when card 1's count was empty and nothing was searched
};

// Numbers and blanks the result table; then, when card 1 has a count, clears the message
// line, visits the 220 triples (1,2,3), (1,2,4) ... (10,11,12) and writes the first ten sets
// into columns 0 to 9, each number in its card's row, or "geen set" when there is none. When
// card 1's count is empty the message line keeps what it showed. Returns the sets written.
FoundSets FindSets(Tables tables);

}  // namespace sethulp
