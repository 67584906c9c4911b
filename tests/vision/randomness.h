// SPDX-License-Identifier: MIT
// The generator's randomness. std::mt19937's output is the same everywhere, but the standard
// distributions' algorithms differ between libraries; these draw from the raw output, so one
// style and seed give the same picture on every platform.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/vision/picturegen.h"

namespace sethulp::picturegen {

class Randomness {
  public:
    explicit Randomness(std::uint32_t seed) : engine_(seed) {}

    // A number in [low, high).
    double Real(double low, double high) {
        return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
    }
    double In(const Range& range) { return Real(range.low, range.high); }

    // An index in [0, count), by rejection so that every index is equally likely.
    int Index(int count) {
        const auto n = static_cast<std::uint32_t>(count);
        const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n);
        std::uint32_t draw = engine_();
        while (draw >= limit) {
            draw = engine_();
        }
        return static_cast<int>(draw % n);
    }

    bool Chance(double probability) { return Real(0, 1) < probability; }

    template <typename T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(Index(static_cast<int>(choices.size())))];
    }

  private:
    std::mt19937 engine_;
};

}  // namespace sethulp::picturegen
