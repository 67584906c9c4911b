// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards.h"
#include "logic/cards.h"
#include "logic/deal.h"
#include "logic/setsearch.h"

namespace sethulp {
namespace {

using test::LayCards;
using test::ResultColumns;
using Columns = std::vector<std::string>;

// Twelve different cards among which no three form a set.
const std::vector<std::string> kNoSetBoard = {"0220", "1210", "0222", "2210", "0100", "2211",
                                              "1002", "1122", "1101", "0102", "1120", "2120"};

// The heading row as Dump writes it, without a '/' at the end, so that a test can append further
// rows, each led by its own '/'.
const std::string kResultHeadings = "1|2|3|4|5|6|7|8|9|10";

// Fills the list up with empty strings to one entry per result column. ResultColumns gives "" for
// a column without numbers, so a short list of expected sets can then be compared with all ten
// columns at once.
Columns Padded(Columns columns) {
    columns.resize(kResultTableColumns);
    return columns;
}

// The name also becomes part of the GoogleTest test name, so it must be unique in the list and
// hold only letters, digits and underscores.
struct TripleCase {
    const char* name;
    std::vector<std::string> cards;
    bool isSet;
};

// Without it GoogleTest prints the case's raw bytes, padding included.
void PrintTo(const TripleCase& c, std::ostream* out) {
    *out << c.name;
}

class IsSetRule : public testing::TestWithParam<TripleCase> {};

TEST_P(IsSetRule, JudgesEachAttributeAllSameOrAllDifferent) {
    MemoryTables tables;
    LayCards(tables.cardTable, GetParam().cards);
    const TableCards cards(tables.cardTable);
    EXPECT_EQ(IsSet(cards, 1, 2, 3), GetParam().isSet);
    // Starts from the third card, so that a rule which compared only some of the pairs would be
    // more likely to show.
    EXPECT_EQ(IsSet(cards, 3, 1, 2), GetParam().isSet)
        << "the order of the three cards matters not";
}

// In "0120", "1201", "2012" the first attribute reads 0, 1, 2 and the second 1, 2, 0: all
// different, as are the other two. An empty cell counts as one more text: an empty, a "twee" and a
// "drie" are three different ones, but two empties and a "drie" are two against one, which is no
// set.
INSTANTIATE_TEST_SUITE_P(
    Triples, IsSetRule,
    testing::Values(TripleCase{"DeckCardsOneTwoThree", {"0000", "0001", "0002"}, true},
                    TripleCase{"DifferentOnEveryAttribute", {"0120", "1201", "2012"}, true},
                    TripleCase{"DifferentOnOneAttributeOnly", {"1011", "1111", "1211"}, true},
                    TripleCase{"ThreeIdentical", {"2102", "2102", "2102"}, true},
                    TripleCase{"TwoIdenticalAndAThird", {"2102", "2102", "0102"}, false},
                    TripleCase{"TwoIdenticalAndAnyOther", {"2102", "1021", "2102"}, false},
                    TripleCase{"OneAttributeTwoAgainstOne", {"0000", "0001", "0001"}, false},
                    TripleCase{"ThreeEmptyCards", {"----", "----", "----"}, true},
                    TripleCase{"EmptyAmongValues", {"-000", "1000", "2000"}, true},
                    TripleCase{"TwoEmptiesAndAValue", {"-000", "-000", "2000"}, false},
                    TripleCase{"UnknownTextCountsAsAValue", {"?000", "1000", "2000"}, true}),
    [](const testing::TestParamInfo<TripleCase>& info) { return std::string(info.param.name); });

TEST(IsSet, EenIsNotEen) {
    MemoryTables tables;
    LayCards(tables.cardTable, {"0000", "0001", "0002"});
    // Replaces the accented count of card 1 by the plain word. Cards 2 and 3 keep the accented
    // text, so the counts are now two against one and the set is gone; the comparison does not
    // treat the spellings as equal.
    tables.cardTable.SetCell(1, 1, "een");
    EXPECT_FALSE(IsSet(TableCards(tables.cardTable), 1, 2, 3));
}

TEST(FindSets, GuardLeavesTheMessageAndWritesOnlyNumbersAndBlanks) {
    for (const std::string message : {"", "geen set", " "}) {
        SCOPED_TRACE("message before: '" + message + "'");
        MemoryTables tables;
        // Card 1 lacks its first value while cards 2 to 4 are identical, three cards that IsSet
        // would accept. The result rows must stay blank all the same, which shows that no search
        // took place.
        LayCards(tables.cardTable, {"-000", "0000", "0000", "0000"});
        tables.messageLine.SetText(message);
        const std::string cardsBefore = test::Dump(tables.cardTable);

        EXPECT_FALSE(FindSets(tables.View()).searched);

        std::string expected = kResultHeadings;
        for (int row = 1; row <= 12; ++row) {
            // One blank row is ten cells of one space with nine separators between them.
            expected += "/ | | | | | | | | | ";
        }
        EXPECT_EQ(test::Dump(tables.resultTable), expected);
        // The message must survive whatever it was, so "geen set" from an earlier check stays when
        // the search does not run.
        EXPECT_EQ(tables.messageLine.Text(), message);
        EXPECT_EQ(test::Dump(tables.cardTable), cardsBefore);
    }
}

TEST(FindSets, DeckCardsOneToThreeFillColumnZero) {
    MemoryTables tables;
    std::vector<std::string> board = kNoSetBoard;
    board[0] = "0000";
    board[1] = "0001";
    board[2] = "0002";
    LayCards(tables.cardTable, board);
    FindSets(tables.View());
    // Only the first column is compared, since the three replaced cards may form further sets with
    // the rest of the board. The triple 1, 2, 3 is visited first and so must land in column 0.
    EXPECT_EQ(ResultColumns(tables.resultTable).front(), "1 2 3");
    // A set fills rows 1 to 3 of its column; the rows below hold the blank space.
    EXPECT_EQ(tables.resultTable.Cell(0, 4), " ");
    EXPECT_EQ(tables.messageLine.Text(), " ");
}

TEST(FindSets, NoSetAmongTwelveSaysGeenSet) {
    MemoryTables tables;
    LayCards(tables.cardTable, kNoSetBoard);
    // A search that finds nothing still counts as a search: searched is true and the message
    // speaks, unlike the guarded case above.
    EXPECT_TRUE(FindSets(tables.View()).searched);
    EXPECT_EQ(ResultColumns(tables.resultTable), Padded({}));
    EXPECT_EQ(tables.resultTable.Cell(9, 0), "10");
    EXPECT_EQ(tables.messageLine.Text(), "geen set");
}

TEST(FindSets, OnlyCardOneEnteredFindsTheTriplesOfEmptyCards) {
    MemoryTables tables;
    LayCards(tables.cardTable, {"0000"});
    tables.messageLine.SetText("geen set");
    FindSets(tables.View());
    // Cards 2 to 12 are all empty and so identical, which makes any three of them a set. Card 1
    // with two of them is two against one and never appears. "2 3 k" with k from 4 to 12 gives
    // nine sets, and "2 4 5" is the tenth and last that fits.
    EXPECT_EQ(ResultColumns(tables.resultTable),
              (Columns{"2 3 4", "2 3 5", "2 3 6", "2 3 7", "2 3 8", "2 3 9", "2 3 10", "2 3 11",
                       "2 3 12", "2 4 5"}));
    EXPECT_EQ(tables.messageLine.Text(), " ");
}

TEST(FindSets, MoreThanTenSetsShowsTheFirstTenInVisitingOrder) {
    MemoryTables tables;
    LayCards(tables.cardTable, std::vector<std::string>(12, "1021"));
    FindSets(tables.View());
    // Twelve equal cards hold 220 sets. The last card moves fastest, so "1 2 k" with k from 3 to
    // 12 fills all ten columns before the second card moves on.
    EXPECT_EQ(ResultColumns(tables.resultTable),
              (Columns{"1 2 3", "1 2 4", "1 2 5", "1 2 6", "1 2 7", "1 2 8", "1 2 9", "1 2 10",
                       "1 2 11", "1 2 12"}));
    EXPECT_EQ(tables.messageLine.Text(), " ");
}

// An independent way to find the sets: with value indices, three cards form a set exactly
// when every attribute's indices add up to a multiple of three.
Columns ReferenceSets(const Tables& tables) {
    // Sized 13 by 5 so that cards and attributes can be used from 1 up; row 0 and column 0 are
    // unused. A text that matches no value would keep index 0 and pass for the first value, so
    // this works only on boards whose cells are all filled with known values.
    int indices[13][5] = {};
    for (int card = 1; card <= 12; ++card) {
        for (int attribute = 1; attribute <= 4; ++attribute) {
            const std::string text = tables.cardTable.Cell(attribute, card);
            for (int value = 0; value < 3; ++value) {
                if (text == ValueText(attribute, value)) {
                    indices[card][attribute] = value;
                }
            }
        }
    }
    Columns sets;
    // The limits 10, 11 and 12 leave room for two and then one later card, so each triple comes up
    // once, in rising order. That is the order in which the result columns are compared.
    for (int i = 1; i <= 10; ++i) {
        for (int j = i + 1; j <= 11; ++j) {
            for (int k = j + 1; k <= 12; ++k) {
                bool isSet = true;
                for (int attribute = 1; attribute <= 4; ++attribute) {
                    // Equal indices add up to 0, 3 or 6 and three different ones to 3. Two against
                    // one never gives a multiple of three: 0, 0, 1 gives 1 and 1, 1, 2 gives 4.
                    isSet = isSet && (indices[i][attribute] + indices[j][attribute] +
                                      indices[k][attribute]) %
                                             3 ==
                                         0;
                }
                // The result table has ten columns, so later sets are dropped here too.
                if (isSet && sets.size() < 10) {
                    sets.push_back(std::to_string(i) + " " + std::to_string(j) + " " +
                                   std::to_string(k));
                }
            }
        }
    }
    return sets;
}

TEST(FindSets, AgreesWithAnIndependentSearchOnManyDeals) {
    const Deck deck;
    int dealsWithoutSet = 0;
    // Steps of 7 from 0 to 1995 give 286 deals, spread out yet the same on every run.
    for (std::uint32_t clock = 0; clock < 2000; clock += 7) {
        MemoryTables tables;
        DealCards(tables.View(), deck, [clock] { return clock; });
        const Columns expected = ReferenceSets(tables.View());
        const FoundSets found = FindSets(tables.View());
        // ASSERT ends the test at the first differing deal, and the clock value printed with it is
        // enough to deal that table again.
        ASSERT_EQ(ResultColumns(tables.resultTable), Padded(expected)) << "clock " << clock;
        // What the search returns is what it wrote.
        Columns returned;
        for (int set = 0; set < found.count; ++set) {
            const auto& cards = found.sets[static_cast<std::size_t>(set)];
            returned.push_back(std::to_string(cards[0]) + " " + std::to_string(cards[1]) + " " +
                               std::to_string(cards[2]));
        }
        ASSERT_EQ(returned, expected) << "clock " << clock;
        ASSERT_EQ(tables.messageLine.Text(), expected.empty() ? "geen set" : " ")
            << "clock " << clock;
        dealsWithoutSet += expected.empty() ? 1 : 0;
    }
    // About 3 % of deals hold no set: both outcomes must have been checked.
    EXPECT_GT(dealsWithoutSet, 0);
}

}  // namespace
}  // namespace sethulp
