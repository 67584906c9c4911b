// SPDX-License-Identifier: MIT
#include "logic/cards.h"

#include <stdexcept>

#include "logic/checkedslot.h"

namespace sethulp {
namespace {

using TextRow = std::array<std::string_view, kValueCount>;

constexpr std::array<std::string_view, kAttributeCount> kHeadings = {"aantal", "kleur", "vorm",
                                                                     "vulling"};

// The order within a row fixes the value indices and with them the deck's numbering: swapping two
// texts here renumbers cards.
constexpr std::array<TextRow, kAttributeCount> kValueTexts = {{
    {"\xE9\xE9n", "twee", "drie"},
    {"rood", "groen", "blauw"},
    {"ovaal", "ruit", "golf"},
    {"open", "half", "vol"},
}};

// Captions only. What a button writes comes through kButtonValueIndex, so a row reordered here
// needs the same change there.
constexpr std::array<TextRow, kAttributeCount> kButtonCaptions = {{
    {"een", "twee", "drie"},
    {"rood", "groen", "blauw"},
    {"ovaal", "ruit", "golf"},
    {"vol", "open", "half"},
}};

// Which value each button position stands for: the fill column starts with "vol".
constexpr std::array<std::array<int, kValueCount>, kAttributeCount> kButtonValueIndex = {{
    {0, 1, 2},
    {0, 1, 2},
    {0, 1, 2},
    {2, 0, 1},
}};

std::size_t AttributeSlot(int attribute) {
    return CheckedSlot(attribute, 1, kAttributeCount, "attribute");
}

// Serves button positions as well as value indices, since both run 0..2; a bad position is
// therefore also reported as "value index".
std::size_t ValueSlot(int index) {
    return CheckedSlot(index, 0, kValueCount - 1, "value index");
}

}  // namespace

std::string_view AttributeHeading(int attribute) {
    return kHeadings[AttributeSlot(attribute)];
}

std::string_view ValueText(int attribute, int valueIndex) {
    return kValueTexts[AttributeSlot(attribute)][ValueSlot(valueIndex)];
}

std::string_view ButtonCaption(int attribute, int position) {
    return kButtonCaptions[AttributeSlot(attribute)][ValueSlot(position)];
}

// Goes from position to value index to text, so the bytes match those in the deck. Attribute 4,
// position 0 gives index 2 and so "vol".
std::string_view ButtonText(int attribute, int position) {
    return ValueText(attribute, kButtonValueIndex[AttributeSlot(attribute)][ValueSlot(position)]);
}

const std::string& Card::operator[](int attribute) const {
    return texts[AttributeSlot(attribute)];
}

Deck::Deck() {
    for (int number = 1; number <= kDeckSize; ++number) {
        const int i = number - 1;
        // The base-3 digits of i, most significant first. Card 48 has i = 47: 47 / 27 = 1, 20 / 9
        // = 2, 2 / 3 = 0 and 47 % 3 = 2, which makes it "twee", "blauw", "ovaal", "vol".
        const std::array<int, kAttributeCount> valueIndices = {i / 27, (i % 27) / 9, (i % 9) / 3,
                                                               i % 3};
        Card& card = cards_[static_cast<std::size_t>(i)];
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            card.texts[AttributeSlot(attribute)] =
                ValueText(attribute, valueIndices[AttributeSlot(attribute)]);
        }
    }
}

// The reference points into the deck and is valid only as long as the deck lives.
const Card& Deck::operator[](int cardNumber) const {
    return cards_[CheckedSlot(cardNumber, 1, kDeckSize, "card")];
}

}  // namespace sethulp
