// SPDX-License-Identifier: MIT
#include "vision/tablevalues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vision/attributes.h"

namespace sethulp::vision {
namespace {

// A table shows its palette only when enough of its cards show their ink.
constexpr std::size_t kLeastInks = 6;
// Three inks stand clearly apart: the hues of each cluster span at most this many degrees, and
// the gaps between clusters are at least this many times the widest gap within one.
constexpr double kMostClusterSpan = 30;
constexpr double kClustersApart = 3;
// Where each colour's ink may lie, in degrees: a red from pink to orange, a green from yellow
// green to teal, the third from blue to violet.
struct HueRange {
    double from;
    double to;
};
constexpr std::array<HueRange, 3> kColourRanges = {{{320.0, 30.0}, {65.0, 195.0}, {205.0, 315.0}}};
// The hue that names each cluster: the one nearest red is red, of the other two the one
// nearest purple is the third colour.
constexpr double kRedHue = 0;
constexpr double kPurpleHue = 275;

double Around(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
}

double Apart(double a, double b) {
    const double difference = std::abs(Around(a - b));
    return std::min(difference, 360.0 - difference);
}

bool InRange(double hue, const HueRange& range) {
    return range.from <= range.to ? hue >= range.from && hue <= range.to
                                  : hue >= range.from || hue <= range.to;
}

struct Ink {
    double hue;
    std::size_t place;
};

}  // namespace

void ColoursByTable(std::vector<PlaceReading>& places) {
    std::vector<Ink> inks;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (places[place].figures) {
            if (const std::optional<double> hue = InkHue(*places[place].figures)) {
                inks.push_back({*hue, place});
            }
        }
    }
    if (inks.size() < kLeastInks) {
        return;
    }
    std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) { return a.hue < b.hue; });
    // The gap after each ink, to the next one round the circle; the three widest part the
    // clusters.
    const std::size_t count = inks.size();
    std::vector<std::size_t> gaps(count);
    const auto gapAfter = [&](std::size_t i) {
        return Around(inks[(i + 1) % count].hue - inks[i].hue);
    };
    for (std::size_t i = 0; i < count; ++i) {
        gaps[i] = i;
    }
    std::sort(gaps.begin(), gaps.end(),
              [&](std::size_t a, std::size_t b) { return gapAfter(a) > gapAfter(b); });
    const double narrowestBetween = gapAfter(gaps[2]);
    const double widestWithin = count > 3 ? gapAfter(gaps[3]) : 0.0;
    if (narrowestBetween < kClustersApart * widestWithin) {
        return;
    }
    // Each cluster runs from the ink after one parting gap to the next parting gap.
    std::array<std::size_t, 3> ends = {gaps[0], gaps[1], gaps[2]};
    std::sort(ends.begin(), ends.end());
    std::vector<int> clusterOf(count);
    std::array<double, 3> middles{};
    for (std::size_t cluster = 0; cluster < 3; ++cluster) {
        const std::size_t first = (ends[(cluster + 2) % 3] + 1) % count;
        const std::size_t last = ends[cluster];
        double span = 0;
        cv::Point2d direction(0, 0);
        for (std::size_t i = first;; i = (i + 1) % count) {
            span = Around(inks[i].hue - inks[first].hue);
            const double radians = inks[i].hue * CV_PI / 180.0;
            direction += cv::Point2d(std::cos(radians), std::sin(radians));
            clusterOf[i] = static_cast<int>(cluster);
            if (i == last) {
                break;
            }
        }
        if (span > kMostClusterSpan) {
            return;
        }
        middles[cluster] = Around(std::atan2(direction.y, direction.x) * 180.0 / CV_PI);
    }
    // Name the clusters: red first, then the third colour, green the one left.
    std::array<int, 3> colourOf{};
    const auto nearest = [&](double hue, int skipped) {
        int best = -1;
        for (int cluster = 0; cluster < 3; ++cluster) {
            if (cluster != skipped &&
                (best < 0 || Apart(middles[static_cast<std::size_t>(cluster)], hue) <
                                 Apart(middles[static_cast<std::size_t>(best)], hue))) {
                best = cluster;
            }
        }
        return best;
    };
    const int red = nearest(kRedHue, -1);
    const int purple = nearest(kPurpleHue, red);
    const int green = 3 - red - purple;
    colourOf[static_cast<std::size_t>(red)] = 0;
    colourOf[static_cast<std::size_t>(green)] = 1;
    colourOf[static_cast<std::size_t>(purple)] = 2;
    for (std::size_t cluster = 0; cluster < 3; ++cluster) {
        if (!InRange(middles[cluster],
                     kColourRanges[static_cast<std::size_t>(colourOf[cluster])])) {
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int read = places[inks[i].place].read.values[1];
        if (read != kNotSure && read != colourOf[static_cast<std::size_t>(clusterOf[i])]) {
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        places[inks[i].place].read.values[1] = colourOf[static_cast<std::size_t>(clusterOf[i])];
    }
}

}  // namespace sethulp::vision
