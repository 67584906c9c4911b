// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boards.h"
#include "logic/cards.h"
#include "logic/deal.h"
#include "logic/setsearch.h"

namespace sethulp {
namespace {

// Runs DealCards on in-memory tables with a clock held at a chosen value, then reads the tables
// back, so a deal can be repeated at will. DealtNumbers turns the texts in the card rows back into
// deck numbers, which lets the tests check for twelve different cards and for one exact deal.
// Other tests compare whole tables as strings, or put RecordingTable in place of the card table to
// see the order of writes. Only the last test reads the real clock.
DealClock FixedClock(std::uint32_t milliseconds) {
    return [milliseconds] { return milliseconds; };
}

// The deck numbers of the cards in rows 1 to 12.
std::vector<int> DealtNumbers(const TextTable& cardTable, const Deck& deck) {
    std::vector<int> numbers;
    for (int row = 1; row <= kTableCardCount; ++row) {
        Card card;
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            // Column 0 holds the row number, so attribute columns 1 to 4 go to texts 0 to 3.
            card.texts[static_cast<std::size_t>(attribute - 1)] = cardTable.Cell(attribute, row);
        }
        // Deck numbers start at 1, which leaves 0 free to mean that the row matches no card of the
        // deck.
        int found = 0;
        for (int number = 1; number <= kDeckSize; ++number) {
            found = deck[number] == card ? number : found;
        }
        numbers.push_back(found);
    }
    return numbers;
}

class DealAtClock : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DealAtClock, TwelveDifferentDeckCardsUnderHeadings) {
    const Deck deck;
    MemoryTables tables;
    DealCards(tables.View(), deck, FixedClock(GetParam()));

    const std::vector<int> numbers = DealtNumbers(tables.cardTable, deck);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 12u);
    // The set's size alone would let one bad row through: eleven different cards and a single 0
    // also make twelve different numbers.
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0), 0) << "a row holds no deck card";
    EXPECT_EQ(tables.cardTable.Cell(0, 0), "kaart");
    EXPECT_EQ(tables.cardTable.Cell(4, 0), "vulling");
    EXPECT_EQ(tables.cardTable.Cell(0, 12), "12");
}

// The values run from midnight to the last millisecond of a day, 24 * 60 * 60 * 1000 - 1 =
// 86,399,999.
INSTANTIATE_TEST_SUITE_P(ClockValues, DealAtClock,
                         testing::Values(0u, 1u, 12'345u, 43'200'000u, 86'399'999u));

TEST(DealCards, SameClockSameTableOtherClockOtherTable) {
    const Deck deck;
    MemoryTables first, second, third;
    Tables firstView = first.View(), secondView = second.View(), thirdView = third.View();
    DealCards(firstView, deck, FixedClock(5000));
    DealCards(secondView, deck, FixedClock(5000));
    DealCards(thirdView, deck, FixedClock(5001));
    EXPECT_EQ(test::Dump(first.cardTable), test::Dump(second.cardTable));
    EXPECT_NE(test::Dump(first.cardTable), test::Dump(third.cardTable));
}

TEST(DealCards, PinnedDealForOneClockValue) {
    // The generator and the draw are defined to the bit, so this holds on every platform; the
    // numbers come from a separate implementation of the same generator, one that gives PCG32's
    // published first outputs (0xa15c02b7, 0x7b47f409, ...) for seed 42 on stream 54.
    const Deck deck;
    MemoryTables tables;
    DealCards(tables.View(), deck, FixedClock(0));
    // The comparison is by position, so the order of the draw counts too: card 52 must lie in row
    // 1 and card 31 in row 12.
    EXPECT_EQ(DealtNumbers(tables.cardTable, deck),
              (std::vector<int>{52, 18, 16, 26, 15, 75, 3, 74, 12, 28, 43, 31}));
}

TEST(DealCards, BlanksResultRowsAndMessageButKeepsResultHeadings) {
    const Deck deck;
    for (const bool checkedBefore : {false, true}) {
        SCOPED_TRACE(checkedBefore ? "after a check" : "before any check");
        MemoryTables tables;
        if (checkedBefore) {
            // These three cards differ in fill alone and so form a set, which gives the search a
            // result for the deal to blank.
            test::LayCards(tables.cardTable, {"0000", "0001", "0002"});
            FindSets(tables.View());
        }
        tables.messageLine.SetText("geen set");
        DealCards(tables.View(), deck, FixedClock(77));

        for (int column = 0; column < kResultTableColumns; ++column) {
            // The heading row must stay as it was: numbered from 1 if FindSets has run, still
            // empty if not. A deal that wrote or cleared headings would fail one of the two
            // rounds.
            EXPECT_EQ(tables.resultTable.Cell(column, 0),
                      checkedBefore ? std::string(NumberText(column + 1)) : "");
            for (int row = 1; row <= kTableCardCount; ++row) {
                // A blanked cell holds one space, not an empty string.
                EXPECT_EQ(tables.resultTable.Cell(column, row), " ");
            }
        }
        EXPECT_EQ(tables.messageLine.Text(), " ");
    }
}

// Records the order of writes to a card table.
class RecordingTable final : public TextTable {
  public:
    RecordingTable() : TextTable(kCardTableColumns, kCardTableRows) {}
    std::vector<std::string> writes;

  protected:
    std::string ReadCell(int, int) const override { return ""; }
    void WriteCell(int column, int row, std::string_view) override {
        // Keeps the position only, as "column,row"; the text written is dropped.
        writes.push_back(std::to_string(column) + "," + std::to_string(row));
    }
};

TEST(DealCards, WritesHeadingsThenEachRowInTurn) {
    const Deck deck;
    RecordingTable cardTable;
    MemoryTables others;
    // Put together by hand instead of through View(), so that card writes reach the recorder while
    // the other two tables stay ordinary.
    Tables view{cardTable, others.resultTable, others.messageLine};
    DealCards(view, deck, FixedClock(3));

    std::vector<std::string> expected;
    for (int column = 0; column < kCardTableColumns; ++column) {
        expected.push_back(std::to_string(column) + ",0");
    }
    // All twelve row numbers come before the first card text, so "0,12" is followed by "1,1",
    // "2,1" and so on.
    for (int row = 1; row <= kTableCardCount; ++row) {
        expected.push_back("0," + std::to_string(row));
    }
    for (int row = 1; row <= kTableCardCount; ++row) {
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            expected.push_back(std::to_string(attribute) + "," + std::to_string(row));
        }
    }
    EXPECT_EQ(cardTable.writes, expected);
}

TEST(DealCards, RealClockIsWithinOneDay) {
    // The bound is strict because midnight itself counts as 0.
    EXPECT_LT(MillisecondsSinceMidnightUtc(), 86'400'000u);
}

}  // namespace
}  // namespace sethulp
