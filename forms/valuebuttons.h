// SPDX-License-Identifier: MIT
// The numbering and placement of the 144 value buttons. Button n (1..144) belongs to card
// k = (n-1)/12 + 1, attribute a = ((n-1) mod 12)/3 + 1 and position p = (n-1) mod 3; the
// three buttons of one card and attribute form a group.
#pragma once

#include <QRect>

namespace sethulp {

inline constexpr int kValueButtonCount = 144;

struct ValueButtonSlot {
    int card;       // 1..12, the card-table row the button writes
    int attribute;  // 1..4, the card-table column
    int position;   // 0..2, top to bottom within the group
};

// Throws std::out_of_range for a number outside 1..144.
ValueButtonSlot SlotOfValueButton(int number);

// The first button of the group of a card and attribute.
int FirstButtonOfGroup(int card, int attribute);

// Cards form blocks of 4 x 3 buttons, four blocks across and three down; the buttons of one
// column overlap by 4 pixels.
QRect ValueButtonGeometry(int number);

}  // namespace sethulp
