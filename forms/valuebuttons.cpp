// SPDX-License-Identifier: MIT
#include "forms/valuebuttons.h"

#include <array>
#include <stdexcept>
#include <string>

#include "logic/checkedslot.h"

namespace sethulp {
namespace {

// Converts a value button's number to its card, attribute and position, and from there to its
// place in the window. Numbers run by card in twelves, then by attribute in threes; no state is
// kept.
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 20;
// Smaller than the button height, so neighbours in a column overlap by 4 pixels.
constexpr int kRowStep = 16;
constexpr std::array<int, 4> kBlockLeft = {146, 322, 498, 674};
constexpr std::array<int, 3> kBlockTop = {24, 88, 160};
// The last block stands a little to the left of the column above it.
constexpr int kCard12Left = 666;

}  // namespace

ValueButtonSlot SlotOfValueButton(int number) {
    // Button 17 gives i = 16: card 2, attribute 2, position 1.
    const int i = static_cast<int>(CheckedSlot(number, 1, kValueButtonCount, "value button"));
    return {i / 12 + 1, (i % 12) / 3 + 1, i % 3};
}

int FirstButtonOfGroup(int card, int attribute) {
    // Card 2, attribute 2 gives 12 + 3 + 1 = 16.
    return 12 * (card - 1) + 3 * (attribute - 1) + 1;
}

QRect ValueButtonGeometry(int number) {
    const ValueButtonSlot slot = SlotOfValueButton(number);
    const auto blockRow = static_cast<std::size_t>((slot.card - 1) / 4);
    const auto blockColumn = static_cast<std::size_t>((slot.card - 1) % 4);
    const int left = slot.card == 12 ? kCard12Left : kBlockLeft[blockColumn];
    return {left + kButtonWidth * (slot.attribute - 1),
            kBlockTop[blockRow] + kRowStep * slot.position, kButtonWidth, kButtonHeight};
}

}  // namespace sethulp
