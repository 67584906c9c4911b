// SPDX-License-Identifier: MIT
#include "tests/vision/readingscore.h"

#include <algorithm>
#include <tuple>

namespace sethulp::picturegen {
namespace {

// The least share of the union that counts as lying on a card. Two equal boxes 90 wide and 30
// apart sideways share 60 of 120 columns, exactly 0.5, and still pair; a larger shift does not.
constexpr double kLeastOverlap = 0.5;

// Shared area divided by the area covered by either box: 0 for boxes that do not touch, 1 for
// identical ones. Dividing by the union means a small box inside a large one scores low, as does a
// large box around a small card.
double Overlap(const QRect& drawn, const vision::Box& read) {
    const QRect box(read.x, read.y, read.width, read.height);
    const QRect common = drawn.intersected(box);
    if (common.isEmpty()) {
        return 0;
    }
    const double shared = static_cast<double>(common.width()) * common.height();
    // The two areas added count the shared part twice, so it is taken off once. Two 100x100 boxes
    // 50 apart sideways give 5000 / (10000 + 10000 - 5000), about 0.33, too little to pair.
    const double either = static_cast<double>(drawn.width()) * drawn.height() +
                          static_cast<double>(box.width()) * box.height() - shared;
    return shared / either;
}

std::size_t CountedSlots(std::size_t places) {
    return std::min(places, static_cast<std::size_t>(kSlots));
}

}  // namespace

ReadingScore& ReadingScore::operator+=(const ReadingScore& other) {
    tables += other.tables;
    tablesWhole += other.tablesWhole;
    cards += other.cards;
    wholeInSlot += other.wholeInSlot;
    valuesEmpty += other.valuesEmpty;
    valuesWrong += other.valuesWrong;
    inAnotherSlot += other.inAnotherSlot;
    missed += other.missed;
    extra += other.extra;
    return *this;
}

bool NothingRead(const vision::CardRead& place) {
    return std::all_of(place.values.begin(), place.values.end(),
                       [](int value) { return value == vision::kNotSure; });
}

// Gathers every pair that overlaps enough, then hands them out greedily from the largest overlap
// down. The result is as long as the list of read places, so places past the counted slots can be
// looked up too and hold kNoCard.
std::vector<int> PairReadCards(const std::vector<DrawnCard>& drawn,
                               const std::vector<vision::CardRead>& read) {
    std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
    for (std::size_t r = 0; r < CountedSlots(read.size()); ++r) {
        if (NothingRead(read[r])) {
            continue;
        }
        for (std::size_t d = 0; d < drawn.size(); ++d) {
            const double overlap = Overlap(drawn[d].where, read[r].where);
            if (overlap >= kLeastOverlap) {
                pairs.emplace_back(overlap, d, r);
            }
        }
    }
    // Stable: equal overlaps pair in slot order, the same on every standard library.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    std::vector<int> drawnOf(read.size(), kNoCard);
    std::vector<bool> drawnTaken(drawn.size(), false);
    for (const auto& [overlap, d, r] : pairs) {
        // A pair is passed over once its card or its place has been given away; a place that loses
        // its best card can still get another one further down the list.
        if (!drawnTaken[d] && drawnOf[r] == kNoCard) {
            drawnTaken[d] = true;
            drawnOf[r] = static_cast<int>(d);
        }
    }
    return drawnOf;
}

// Puts each counted place in one class: empty, extra, in another slot, or in its own slot. Values
// are compared only for the last, so a misplaced card adds nothing to valuesEmpty or valuesWrong.
ReadingScore ScoreReading(const std::vector<DrawnCard>& drawn,
                          const std::vector<vision::CardRead>& read) {
    const std::vector<int> drawnOf = PairReadCards(drawn, read);
    ReadingScore score;
    score.tables = 1;
    score.cards = static_cast<int>(CountedSlots(drawn.size()));
    // Covers every drawn card, not just the counted ones, because a place may be paired with a
    // card beyond slot 12.
    std::vector<bool> found(drawn.size(), false);
    for (std::size_t r = 0; r < CountedSlots(read.size()); ++r) {
        const int d = drawnOf[r];
        if (d == kNoCard) {
            // kNoCard stands both for a place left empty and for one with values on no card; only
            // the second is extra.
            score.extra += NothingRead(read[r]) ? 0 : 1;
            continue;
        }
        found[static_cast<std::size_t>(d)] = true;
        if (d != static_cast<int>(r)) {
            ++score.inAnotherSlot;
            continue;
        }
        // Here d equals r, so r is a valid index into drawn even when more places were read than
        // cards drawn.
        const auto& truth = drawn[r].values;
        bool whole = true;
        for (std::size_t attribute = 0; attribute < truth.size(); ++attribute) {
            const int value = read[r].values[attribute];
            if (value == vision::kNotSure) {
                ++score.valuesEmpty;
                whole = false;
            } else if (value != truth[attribute]) {
                ++score.valuesWrong;
                whole = false;
            }
        }
        score.wholeInSlot += whole ? 1 : 0;
    }
    // Looks at the counted slots only. A card read into another slot was marked as found, so it is
    // not missed as well.
    score.missed = static_cast<int>(std::count(found.begin(), found.begin() + score.cards, false));
    // When every counted card is whole in its slot, none can be missed or in another slot, so only
    // extra places need their own test.
    score.tablesWhole = score.wholeInSlot == score.cards && score.extra == 0 ? 1 : 0;
    return score;
}

}  // namespace sethulp::picturegen
