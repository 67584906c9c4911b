// SPDX-License-Identifier: MIT
// Scores what the card reader read against what was drawn.
#pragma once

#include <vector>

#include "tests/vision/picturegen.h"
#include "vision/cardreading.h"

namespace sethulp::picturegen {

struct ReadingScore {
    int tables = 0;
    int cards = 0;        // drawn cards that count
    int readWhole = 0;    // found, every value read and right
    int valuesEmpty = 0;  // values returned as kNotSure on found cards
    int valuesWrong = 0;
    int missed = 0;      // drawn cards with no read card on them
    int extra = 0;       // read cards on no drawn card
    int outOfOrder = 0;  // found cards that would have to move to put the reading in order

    bool Perfect() const {
        return valuesWrong == 0 && missed == 0 && extra == 0 && outOfOrder == 0 &&
               readWhole == cards;
    }
    ReadingScore& operator+=(const ReadingScore& other);
};

inline constexpr int kNoCard = -1;

// For each read card the index of the drawn card it lies on, or kNoCard. A read card lies on a
// drawn card when their boxes overlap by at least half of their union; each is paired at most
// once, the largest overlaps first.
std::vector<int> PairReadCards(const std::vector<DrawnCard>& drawn,
                               const std::vector<vision::CardRead>& read);

ReadingScore ScoreReading(const std::vector<DrawnCard>& drawn,
                          const std::vector<vision::CardRead>& read);

}  // namespace sethulp::picturegen
