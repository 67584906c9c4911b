// SPDX-License-Identifier: MIT
// The middle of some measures, which a stray one or two cannot move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace sethulp::vision {

// The middle value of at least one; of an even number, the upper of the two middle ones.
template <typename Value>
Value MedianOf(std::vector<Value> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace sethulp::vision
