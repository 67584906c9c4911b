// SPDX-License-Identifier: MIT
#include "tests/vision/readingscore.h"

#include <algorithm>
#include <tuple>

namespace sethulp::picturegen {
namespace {

constexpr double kLeastOverlap = 0.5;

double Overlap(const QRect& drawn, const vision::Box& read) {
    const QRect box(read.x, read.y, read.width, read.height);
    const QRect common = drawn.intersected(box);
    if (common.isEmpty()) {
        return 0;
    }
    const double shared = static_cast<double>(common.width()) * common.height();
    const double either = static_cast<double>(drawn.width()) * drawn.height() +
                          static_cast<double>(box.width()) * box.height() - shared;
    return shared / either;
}

// How many entries must move to sort `order`: its length less its longest increasing run.
int Displaced(const std::vector<int>& order) {
    std::vector<int> tails;
    for (const int value : order) {
        const auto place = std::lower_bound(tails.begin(), tails.end(), value);
        if (place == tails.end()) {
            tails.push_back(value);
        } else {
            *place = value;
        }
    }
    return static_cast<int>(order.size() - tails.size());
}

}  // namespace

ReadingScore& ReadingScore::operator+=(const ReadingScore& other) {
    tables += other.tables;
    cards += other.cards;
    readWhole += other.readWhole;
    valuesEmpty += other.valuesEmpty;
    valuesWrong += other.valuesWrong;
    missed += other.missed;
    extra += other.extra;
    outOfOrder += other.outOfOrder;
    return *this;
}

std::vector<int> PairReadCards(const std::vector<DrawnCard>& drawn,
                               const std::vector<vision::CardRead>& read) {
    std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
    for (std::size_t d = 0; d < drawn.size(); ++d) {
        for (std::size_t r = 0; r < read.size(); ++r) {
            const double overlap = Overlap(drawn[d].where, read[r].where);
            if (overlap >= kLeastOverlap) {
                pairs.emplace_back(overlap, d, r);
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    std::vector<int> drawnOf(read.size(), kNoCard);
    std::vector<bool> drawnTaken(drawn.size(), false);
    for (const auto& [overlap, d, r] : pairs) {
        if (!drawnTaken[d] && drawnOf[r] == kNoCard) {
            drawnTaken[d] = true;
            drawnOf[r] = static_cast<int>(d);
        }
    }
    return drawnOf;
}

ReadingScore ScoreReading(const std::vector<DrawnCard>& drawn,
                          const std::vector<vision::CardRead>& read) {
    const std::vector<int> drawnOf = PairReadCards(drawn, read);
    ReadingScore score;
    score.tables = 1;
    score.cards = static_cast<int>(drawn.size());
    std::vector<int> order;
    for (std::size_t r = 0; r < read.size(); ++r) {
        if (drawnOf[r] == kNoCard) {
            ++score.extra;
            continue;
        }
        order.push_back(drawnOf[r]);
        const auto& truth = drawn[static_cast<std::size_t>(drawnOf[r])].values;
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
        score.readWhole += whole ? 1 : 0;
    }
    score.missed = score.cards - static_cast<int>(order.size());
    score.outOfOrder = Displaced(order);
    return score;
}

}  // namespace sethulp::picturegen
