// SPDX-License-Identifier: MIT
#include "logic/setsearch.h"

#include <stdexcept>
#include <string>

namespace sethulp {
namespace {

void CheckCard(int card) {
    if (card < 1 || card > kTableCardCount) {
        throw std::out_of_range("card " + std::to_string(card) + " is not 1..12");
    }
}

}  // namespace

TableCards::TableCards(const TextTable& cardTable) {
    for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
        std::array<std::string, kTableCardCount> texts;
        for (int card = 1; card <= kTableCardCount; ++card) {
            const auto slot = static_cast<std::size_t>(card - 1);
            texts[slot] = cardTable.Cell(attribute, card);
            // The id of a text is the slot of its first occurrence in this column.
            std::size_t first = 0;
            while (texts[first] != texts[slot]) {
                ++first;
            }
            ids_[slot][static_cast<std::size_t>(attribute - 1)] = static_cast<std::uint8_t>(first);
        }
    }
}

std::uint8_t TableCards::TextId(int card, int attribute) const {
    CheckCard(card);
    if (attribute < 1 || attribute > kAttributeCount) {
        throw std::out_of_range("attribute " + std::to_string(attribute) + " is not 1..4");
    }
    return ids_[static_cast<std::size_t>(card - 1)][static_cast<std::size_t>(attribute - 1)];
}

bool IsSet(const TableCards& cards, int i, int j, int k) {
    for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
        const std::uint8_t x = cards.TextId(i, attribute);
        const std::uint8_t y = cards.TextId(j, attribute);
        const std::uint8_t z = cards.TextId(k, attribute);
        const bool allSame = x == y && y == z;
        const bool allDifferent = x != y && x != z && y != z;
        if (!allSame && !allDifferent) {
            return false;
        }
    }
    return true;
}

void FindSets(Tables& tables) {
    WriteResultHeadings(tables.resultTable);
    BlankResultRows(tables.resultTable);
    if (tables.cardTable.Cell(1, 1).empty()) {
        return;
    }
    tables.messageLine.SetText(kBlank);

    const TableCards cards(tables.cardTable);
    int found = 0;
    for (int i = 1; i <= kTableCardCount - 2; ++i) {
        for (int j = i + 1; j <= kTableCardCount - 1; ++j) {
            for (int k = j + 1; k <= kTableCardCount; ++k) {
                if (!IsSet(cards, i, j, k)) {
                    continue;
                }
                // Sets after the tenth are counted but have no column to go to.
                if (found < kResultTableColumns) {
                    for (const int card : {i, j, k}) {
                        tables.resultTable.SetCell(found, card, NumberText(card));
                    }
                }
                ++found;
            }
        }
    }
    if (found == 0) {
        tables.messageLine.SetText(kNoSetMessage);
    }
}

}  // namespace sethulp
