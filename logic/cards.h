// SPDX-License-Identifier: MIT
// The card vocabulary: the four attributes, their value texts, the captions of the value
// buttons, and the deck of all 81 cards.
//
// Every text here is a Windows-1252 byte string, because that is what the tables hold and
// what the set search compares byte for byte: the count of one figure is "\xE9\xE9n"
// ("één"), never "een". Attributes count from 1 (1 "aantal", 2 "kleur", 3 "vorm",
// 4 "vulling"), as they are also the card table's columns; value indices and button
// positions count from 0. An index outside its range throws std::out_of_range.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sethulp {

inline constexpr int kAttributeCount = 4;
inline constexpr int kValueCount = 3;
inline constexpr int kDeckSize = 81;

// "aantal", "kleur", "vorm" or "vulling".
std::string_view AttributeHeading(int attribute);

// The text of value `valueIndex` (0..2) of an attribute, as the tables and the deck hold it.
std::string_view ValueText(int attribute, int valueIndex);

// The caption of the value button at `position` (0..2, top to bottom) of an attribute.
std::string_view ButtonCaption(int attribute, int position);

// The text that the value button at `position` writes into the card table. It differs from
// the caption for the count of one ("een" writes "één"), and the fill buttons run
// "vol", "open", "half" while the value indices run "open", "half", "vol".
std::string_view ButtonText(int attribute, int position);

// One card: a text per attribute. On the card table a text may be empty (not entered yet).
struct Card {
    std::array<std::string, kAttributeCount> texts;

    const std::string& operator[](int attribute) const;
    bool operator==(const Card&) const = default;
};

// All 81 cards, numbered 1 to 81 so that the number read in base 3 (minus one) gives the
// value indices: aantal the most significant digit, vulling the least.
class Deck {
  public:
    Deck();

    const Card& operator[](int cardNumber) const;

  private:
    std::array<Card, kDeckSize> cards_;
};

}  // namespace sethulp
