// SPDX-License-Identifier: MIT
// Scores what the card reader read against what was drawn, place by place.
//
// The reader returns the table's places in reading order: its k-th entry is slot k of the card
// table, and a place where it could read nothing comes back with every value kNotSure. The
// drawn truth is in the same order, so slot k holds drawn card k. Only the first kSlots slots
// count, as the card table has no more rows. A read place with a value in it is paired with the
// drawn card its box lies on; a card read well but written into another card's slot gives
// wrong sets as surely as a wrong value does, so it is counted apart from the cards missed.
#pragma once

#include <vector>

#include "tests/vision/picturegen.h"
#include "vision/cardreading.h"

namespace sethulp::picturegen {

inline constexpr int kSlots = 12;

struct ReadingScore {
    int tables = 0;
    int tablesWhole = 0;    // every counted slot whole in its own slot, nothing extra
    int cards = 0;          // drawn cards in the counted slots
    int wholeInSlot = 0;    // in their own slot with every value read and right
    int valuesEmpty = 0;    // values left kNotSure on cards in their own slot
    int valuesWrong = 0;    // on cards in their own slot
    int inAnotherSlot = 0;  // read places that lie on a drawn card of another slot
    int missed = 0;         // drawn cards of the counted slots that no read place lies on
    int extra = 0;          // read places with a value that lie on no drawn card

    bool Perfect() const { return tablesWhole == tables; }
    ReadingScore& operator+=(const ReadingScore& other);
};

inline constexpr int kNoCard = -1;

// Whether the reader left a place empty: no value of it read.
bool NothingRead(const vision::CardRead& place);

// For each read place the index of the drawn card it lies on, or kNoCard. Only the first
// kSlots places with a value read are paired, with any drawn card (on a table of 15 a card of
// slot 13 may be read into slot 12). A place lies on a drawn card when their boxes overlap by
// at least half of their union; each is paired at most once, the largest overlaps first.
std::vector<int> PairReadCards(const std::vector<DrawnCard>& drawn,
                               const std::vector<vision::CardRead>& read);

ReadingScore ScoreReading(const std::vector<DrawnCard>& drawn,
                          const std::vector<vision::CardRead>& read);

}  // namespace sethulp::picturegen
