// SPDX-License-Identifier: MIT
#include "vision/cardreading.h"

#include <algorithm>

namespace sethulp::vision {

bool CardRead::Whole() const {
    return std::none_of(values.begin(), values.end(), [](int value) { return value == kNotSure; });
}

std::vector<CardRead> ReadCards(const PixelView& /*picture*/) {
    return {};
}

}  // namespace sethulp::vision
