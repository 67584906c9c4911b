// SPDX-License-Identifier: MIT
// Numbers count from 1 (cards, attributes, buttons) or 0 (positions); arrays count from 0.
// One helper turns a number into its array slot and checks its range, so that a number out of
// range is a programming error that throws instead of undefined behaviour.
#pragma once

#include <cstddef>
#include <string_view>

namespace sethulp {

// Throws std::out_of_range: `what` `number` is not first..last. Kept out of line, so that the
// check below stays small enough to inline into the set search's inner loop.
[[noreturn]] void ThrowOutOfRange(int number, int first, int last, std::string_view what);

// The slot of `number` in an array whose slot 0 holds `first`. Throws std::out_of_range,
// naming `what`, for a number outside first..last.
inline std::size_t CheckedSlot(int number, int first, int last, std::string_view what) {
    if (number < first || number > last) {
        ThrowOutOfRange(number, first, last, what);
    }
    return static_cast<std::size_t>(number - first);
}

}  // namespace sethulp
