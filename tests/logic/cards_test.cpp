// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "boards.h"
#include "logic/cards.h"

namespace sethulp {
namespace {

using test::kEen;

// Pins down how the deck numbers its cards and which texts stand for values, headings and buttons.
// Known card numbers are checked against their four texts, then the whole deck is walked to show
// that no combination is missing or repeated. The text tests cover the byte spelling of the first
// count and the places where a button's caption or position differs from the value it writes.
// Numbers and attributes count from 1, values and button positions from 0, and the tests expect a
// throw at the edges of these ranges.
struct DeckCase {
    int number;
    std::string_view aantal, kleur, vorm, vulling;
};

// Without it GoogleTest prints the case's raw bytes, padding included.
void PrintTo(const DeckCase& c, std::ostream* out) {
    *out << "card " << c.number;
}

class DeckRule : public testing::TestWithParam<DeckCase> {};

TEST_P(DeckRule, NumberGivesItsValues) {
    const DeckCase& c = GetParam();
    const Deck deck;
    EXPECT_EQ(deck[c.number], (Card{{std::string(c.aantal), std::string(c.kleur),
                                     std::string(c.vorm), std::string(c.vulling)}}));
}

// The card number less one, read in base 3, gives the value indices with the count as the leading
// digit. Card 54 gives 53, which is 1222: "twee", "blauw", "golf", "vol". Cards 2, 4, 10 and 28
// are the first at which the fill, shape, colour and count change in turn.
INSTANTIATE_TEST_SUITE_P(Examples, DeckRule,
                         testing::Values(DeckCase{1, kEen, "rood", "ovaal", "open"},
                                         DeckCase{2, kEen, "rood", "ovaal", "half"},
                                         DeckCase{3, kEen, "rood", "ovaal", "vol"},
                                         DeckCase{4, kEen, "rood", "ruit", "open"},
                                         DeckCase{10, kEen, "groen", "ovaal", "open"},
                                         DeckCase{27, kEen, "blauw", "golf", "vol"},
                                         DeckCase{28, "twee", "rood", "ovaal", "open"},
                                         DeckCase{54, "twee", "blauw", "golf", "vol"},
                                         DeckCase{55, "drie", "rood", "ovaal", "open"},
                                         DeckCase{81, "drie", "blauw", "golf", "vol"}));

// Two checks work together: every text must be a known value, and the 81 cards must all differ. As
// four attributes of three values allow just 81 combinations, passing both means that each occurs
// once.
TEST(Deck, HoldsEveryCombinationOnce) {
    const Deck deck;
    std::set<std::array<std::string, kAttributeCount>> seen;
    for (int number = 1; number <= kDeckSize; ++number) {
        const Card& card = deck[number];
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            bool known = false;
            for (int value = 0; value < kValueCount; ++value) {
                known = known || card[attribute] == ValueText(attribute, value);
            }
            EXPECT_TRUE(known) << "card " << number << " attribute " << attribute;
        }
        // A set drops duplicates, so a repeated card shows up as a size below 81.
        seen.insert(card.texts);
    }
    EXPECT_EQ(seen.size(), 81u);
}

TEST(Deck, FillFollowsTheCardNumberModThree) {
    const Deck deck;
    for (int number = 1; number <= kDeckSize; ++number) {
        // Numbers start at 1, so the remainder 1 is the first fill and 0 the last: card 27 leaves
        // 0 and is "vol".
        const std::string_view expected = number % 3 == 1   ? "open"
                                          : number % 3 == 2 ? "half"
                                                            : "vol";
        EXPECT_EQ(deck[number][4], expected) << "card " << number;
    }
}

TEST(Deck, CardNumbersOutsideOneToEightyOneThrow) {
    const Deck deck;
    EXPECT_THROW(deck[0], std::out_of_range);
    EXPECT_THROW(deck[82], std::out_of_range);
    EXPECT_THROW(deck[-1], std::out_of_range);
    // The same rule holds inside a card: attributes run from 1 to 4, so 0 and 5 are the nearest
    // misses.
    EXPECT_THROW(deck[1][0], std::out_of_range);
    EXPECT_THROW(deck[1][5], std::out_of_range);
}

TEST(Texts, CountOfOneIsTwoEAcuteBytesThenN) {
    // The text holds one byte, E9, for each é, three bytes in all. In UTF-8 each é would take two
    // bytes and the comparison would fail.
    EXPECT_EQ(ValueText(1, 0), std::string_view("\xE9\xE9\x6E", 3));
    EXPECT_EQ(Deck()[1][1], ValueText(1, 0));
    EXPECT_NE(ValueText(1, 0), "een");
}

// The attribute counts from 1 but the position from 0. The caption is what the button shows and
// the text is what goes into the table.
struct ButtonCase {
    int attribute;
    int position;
    std::string_view caption;
    std::string_view text;
};

TEST(Texts, ButtonCaptionsAndTheTextsTheyWrite) {
    // A position is not a value index: the fill buttons run "vol", "open", "half" while the deck's
    // order is "open", "half", "vol". The first count button is the one case where caption and
    // text differ, plain "een" against the accented text.
    const ButtonCase cases[] = {
        {1, 0, "een", kEen},      {1, 1, "twee", "twee"},   {1, 2, "drie", "drie"},
        {2, 0, "rood", "rood"},   {2, 1, "groen", "groen"}, {2, 2, "blauw", "blauw"},
        {3, 0, "ovaal", "ovaal"}, {3, 1, "ruit", "ruit"},   {3, 2, "golf", "golf"},
        {4, 0, "vol", "vol"},     {4, 1, "open", "open"},   {4, 2, "half", "half"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "attribute " << c.attribute << " position " << c.position);
        EXPECT_EQ(ButtonCaption(c.attribute, c.position), c.caption);
        EXPECT_EQ(ButtonText(c.attribute, c.position), c.text);
    }
    EXPECT_THROW(ButtonText(0, 0), std::out_of_range);
    EXPECT_THROW(ButtonCaption(1, 3), std::out_of_range);
}

TEST(Texts, AttributeHeadingsInOrder) {
    EXPECT_EQ(AttributeHeading(1), "aantal");
    EXPECT_EQ(AttributeHeading(2), "kleur");
    EXPECT_EQ(AttributeHeading(3), "vorm");
    EXPECT_EQ(AttributeHeading(4), "vulling");
    EXPECT_THROW(AttributeHeading(5), std::out_of_range);
}

}  // namespace
}  // namespace sethulp
