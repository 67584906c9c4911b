// SPDX-License-Identifier: MIT
// Cards as a fake reader hands them over, written as short words in a test.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "vision/cardreading.h"

namespace sethulp::test {

// Cards written as four letters each, one per attribute, '?' where the reader is not sure:
// count 1 2 3; colour r(ood) g(roen) b(lauw); shape o(vaal) r(uit) g(olf); fill o(pen) h(alf)
// v(ol). "1rov 3g?h" is one red solid oval and three green half-filled cards of unsure shape;
// "????" is a place of the table where nothing was read.
inline std::vector<vision::CardRead> Cards(const QString& written) {
    const QString letters[4] = {"123", "rgb", "org", "ohv"};
    std::vector<vision::CardRead> cards;
    for (const QString& word : written.split(' ', Qt::SkipEmptyParts)) {
        vision::CardRead card;
        for (int a = 0; a < 4; ++a) {
            card.values[static_cast<std::size_t>(a)] =
                word[a] == '?' ? vision::kNotSure : static_cast<int>(letters[a].indexOf(word[a]));
        }
        cards.push_back(card);
    }
    return cards;
}

}  // namespace sethulp::test
