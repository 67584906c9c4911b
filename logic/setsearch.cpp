// SPDX-License-Identifier: MIT
#include "logic/setsearch.h"

#include <stdexcept>
#include <string>

#include "logic/checkedslot.h"

namespace sethulp {
// Finds sets by testing triples of cards in rising order. The constructor turns each column's
// texts into ids, IsSet compares those ids, and FindSets writes each hit it has room for to both
// the result table and the returned record.
TableCards::TableCards(const TextTable& cardTable) {
    for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
        std::array<std::string, kTableCardCount> texts;
        for (int card = 1; card <= kTableCardCount; ++card) {
            const std::size_t slot = CheckedSlot(card, 1, kTableCardCount, "card");
            texts[slot] = cardTable.Cell(attribute, card);
            // The id of a text is the slot of its first occurrence in this column.
            std::size_t first = 0;
            // Stops at the card's own slot at the latest, because a text equals itself, so later
            // slots are not read. "rood", "groen", "rood" get the ids 0, 1, 0.
            while (texts[first] != texts[slot]) {
                ++first;
            }
            ids_[slot][CheckedSlot(attribute, 1, kAttributeCount, "attribute")] =
                static_cast<std::uint8_t>(first);
        }
    }
}

std::uint8_t TableCards::TextId(int card, int attribute) const {
    return ids_[CheckedSlot(card, 1, kTableCardCount, "card")]
               [CheckedSlot(attribute, 1, kAttributeCount, "attribute")];
}

bool IsSet(const TableCards& cards, int i, int j, int k) {
    for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
        const std::uint8_t x = cards.TextId(i, attribute);
        const std::uint8_t y = cards.TextId(j, attribute);
        const std::uint8_t z = cards.TextId(k, attribute);
        // Two equal ids and a third that differs, such as 0, 0, 3, make both tests false, and one
        // such attribute rules the triple out.
        const bool allSame = x == y && y == z;
        const bool allDifferent = x != y && x != z && y != z;
        if (!allSame && !allDifferent) {
            return false;
        }
    }
    return true;
}

FoundSets FindSets(Tables tables) {
    // Done before the check of card 1, so that sets from an earlier search disappear even when no
    // new search runs.
    WriteResultHeadings(tables.resultTable);
    BlankResultRows(tables.resultTable);
    FoundSets written;
    // Only a zero-length text stops the search; a cell holding " " counts as filled.
    if (tables.cardTable.Cell(1, 1).empty()) {
        return written;
    }
    written.searched = true;
    tables.messageLine.SetText(kBlank);

    const TableCards cards(tables.cardTable);
    int found = 0;
    // The bounds leave room for the cards after it: i ends at 10, j at 11 and k at 12, so no
    // triple comes up twice.
    for (int i = 1; i <= kTableCardCount - 2; ++i) {
        for (int j = i + 1; j <= kTableCardCount - 1; ++j) {
            for (int k = j + 1; k <= kTableCardCount; ++k) {
                if (!IsSet(cards, i, j, k)) {
                    continue;
                }
                // Sets after the tenth are counted but have no column to go to.
                if (found < kResultTableColumns) {
                    for (const int card : {i, j, k}) {
                        // `found` is still the number of earlier sets, hence the column from 0. A
                        // first set of 2, 5 and 9 fills rows 2, 5 and 9 of column 0.
                        tables.resultTable.SetCell(found, card, NumberText(card));
                    }
                    written.sets[static_cast<std::size_t>(found)] = {i, j, k};
                    written.count = found + 1;
                }
                ++found;
            }
        }
    }
    if (found == 0) {
        tables.messageLine.SetText(kNoSetMessage);
    }
    return written;
}

}  // namespace sethulp
