// SPDX-License-Identifier: MIT
#include "vision/readermodule.h"

#include <algorithm>
#include <cstddef>

#include "vision/cardreading.h"

// Carries a call over the C boundary: checks the arguments, runs ReadCards on the caller's pixels
// and copies the results into the caller's array, with -1 for any failure.
static_assert(SETHULP_NOT_SURE == sethulp::vision::kNotSure);
static_assert(sethulp::vision::kAttributeCount == 4);

extern "C" int sethulp_read_cards(const uint8_t* pixels, int width, int height,
                                  ptrdiff_t bytesPerLine, SethulpCard* cards, int capacity) {
    // The product is taken in ptrdiff_t, since 4 * width could overflow an int. Null cards pass
    // when capacity is 0, which only counts the cards.
    if (pixels == nullptr || width <= 0 || height <= 0 || bytesPerLine < ptrdiff_t{4} * width ||
        capacity < 0 || (capacity > 0 && cards == nullptr)) {
        return -1;
    }
    // No exception may cross into the program, which may be built with another C++ runtime.
    try {
        const std::vector<sethulp::vision::CardRead> read =
            sethulp::vision::ReadCards({pixels, width, height, bytesPerLine});
        // With 5 cards read and a capacity of 2, two are written and 5 is returned.
        const std::size_t written = std::min(read.size(), static_cast<std::size_t>(capacity));
        for (std::size_t i = 0; i < written; ++i) {
            SethulpCard& card = cards[i];
            std::copy(read[i].values.begin(), read[i].values.end(), card.values);
            card.x = read[i].where.x;
            card.y = read[i].where.y;
            card.width = read[i].where.width;
            card.height = read[i].where.height;
        }
        // Clamped before the cast, so that a huge count cannot turn negative and pass for a
        // failure.
        return static_cast<int>(std::min<std::size_t>(read.size(), INT32_MAX));
    } catch (...) {
        return -1;
    }
}
