// SPDX-License-Identifier: MIT
#include "logic/deal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "logic/checkedslot.h"

namespace sethulp {
namespace {

// The deal's generator: PCG32 (M. E. O'Neill's permuted congruential generator, 64 bits of
// state, 32 bits out, on its default stream), defined to the bit, so that one clock value deals
// the same table on every platform and compiler. Its seeding is two steps; std::mt19937's fills
// 624 words and twists them all before the first number, half of a deal's work.
class Pcg32 {
  public:
    explicit Pcg32(std::uint64_t seed) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * kMultiplier + kIncrement;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (shifted >> rotation) | (shifted << ((32U - rotation) & 31U));
    }

  private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

// A card number 1..81, every one equally likely: by rejection, of the generator's 2^32 outcomes
// only the largest multiple of 81 count. Not with std::uniform_int_distribution, whose algorithm
// differs between standard libraries.
int DrawCardNumber(Pcg32& generator) {
    constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32U;
    constexpr std::uint64_t kUsable = kOutcomes - kOutcomes % kDeckSize;
    std::uint64_t value = 0;
    do {
        value = generator.Next();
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

    Pcg32 generator(clock());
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
