// SPDX-License-Identifier: MIT
#include "logic/deal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "logic/checkedslot.h"

namespace sethulp {
namespace {

// A card number 1..81, every one equally likely. Drawn by rejection rather than with
// std::uniform_int_distribution, whose algorithm differs between standard libraries: this
// way one clock value deals the same table on every platform.
int DrawCardNumber(std::mt19937& generator) {
    constexpr std::uint64_t kOutcomes = std::uint64_t{std::mt19937::max()} + 1;
    constexpr std::uint64_t kUsable = kOutcomes - kOutcomes % kDeckSize;
    std::uint64_t value = 0;
    do {
        value = generator();
    } while (value >= kUsable);
    return static_cast<int>(value % kDeckSize) + 1;
}

}  // namespace

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    // The system clock counts from the Unix epoch, a UTC midnight, with days of 86,400 s.
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % milliseconds(days(1)).count());
}

void DealCards(Tables tables, const Deck& deck, const DealClock& clock) {
    BlankResultRows(tables.resultTable);
    tables.messageLine.SetText(kBlank);
    WriteCardTableHeadings(tables.cardTable);

    std::mt19937 generator(clock());
    std::array<int, kTableCardCount> drawn{};
    for (int row = 1; row <= kTableCardCount; ++row) {
        const auto earlier = drawn.begin();
        const auto end = drawn.begin() + (row - 1);
        int number = 0;
        do {
            number = DrawCardNumber(generator);
        } while (std::find(earlier, end, number) != end);
        drawn[CheckedSlot(row, 1, kTableCardCount, "row")] = number;
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            tables.cardTable.SetCell(attribute, row, deck[number][attribute]);
        }
    }
}

}  // namespace sethulp
