// SPDX-License-Identifier: MIT
// How a figure's measures compare with those of the figures read on the table, value by value:
// the likeness by which the table decides what a card alone leaves unsure. A value that no figure
// on the table was read as is unknown, not far: a figure cannot be seen to lie far from it, so
// where one is missing nothing is decided.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "vision/cardreading.h"

namespace sethulp::vision {

// How far a figure lies from the nearest of others (infinitely far from none).
template <typename Measures, typename Distance>
double DistanceToNearest(const Measures& figure, const std::vector<Measures>& others,
                         Distance distance) {
    double nearest = std::numeric_limits<double>::max();
    for (const Measures& other : others) {
        nearest = std::min(nearest, distance(figure, other));
    }
    return nearest;
}

// Whether a figure lies at least `unlike` from every one of others, of which there is at least
// one: it cannot be seen to lie far from figures that were never read.
template <typename Measures, typename Distance>
bool FarFromEvery(const Measures& figure, const std::vector<Measures>& others, Distance distance,
                  double unlike) {
    return !others.empty() && DistanceToNearest(figure, others, distance) >= unlike;
}

// Whether every two of the measures lie within `alike` of each other.
template <typename Measures, typename Distance>
bool AllAlike(const std::vector<Measures>& measures, Distance distance, double alike) {
    return std::all_of(measures.begin(), measures.end(), [&](const Measures& a) {
        return std::all_of(measures.begin(), measures.end(),
                           [&](const Measures& b) { return distance(a, b) <= alike; });
    });
}

// The value whose figures on the table (`read`, value by value) measure nearest to this figure,
// when they lie within `alike` and the figures of every other value at least `unlike` away and
// `farTimes` as far; kNotSure otherwise, and wherever a value has no figure read to compare with.
template <typename Measures, std::size_t kValues, typename Distance>
int ClearlyLike(const Measures& figure, const std::array<std::vector<Measures>, kValues>& read,
                Distance distance, double alike, double unlike, double farTimes = 1) {
    if (std::any_of(read.begin(), read.end(),
                    [](const auto& ofValue) { return ofValue.empty(); })) {
        return kNotSure;
    }
    std::array<double, kValues> distances{};
    for (std::size_t value = 0; value < kValues; ++value) {
        distances[value] = DistanceToNearest(figure, read[value], distance);
    }
    const auto nearest = static_cast<std::size_t>(
        std::min_element(distances.begin(), distances.end()) - distances.begin());
    const double far = std::max(unlike, farTimes * distances[nearest]);
    bool othersFar = true;
    for (std::size_t value = 0; value < kValues; ++value) {
        othersFar = othersFar && (value == nearest || distances[value] >= far);
    }
    return distances[nearest] <= alike && othersFar ? static_cast<int>(nearest) : kNotSure;
}

// The value that every one of the figures is clearly like, or kNotSure (also for no figure).
template <typename Measures, std::size_t kValues, typename Distance>
int AllClearlyLike(const std::vector<Measures>& figures,
                   const std::array<std::vector<Measures>, kValues>& read, Distance distance,
                   double alike, double unlike, double farTimes = 1) {
    int value = figures.empty()
                    ? kNotSure
                    : ClearlyLike(figures.front(), read, distance, alike, unlike, farTimes);
    for (const Measures& figure : figures) {
        value = ClearlyLike(figure, read, distance, alike, unlike, farTimes) == value ? value
                                                                                      : kNotSure;
    }
    return value;
}

}  // namespace sethulp::vision
