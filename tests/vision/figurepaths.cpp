// SPDX-License-Identifier: MIT
#include "tests/vision/figurepaths.h"

#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sethulp::picturegen {
namespace {

// A wave is a band along a curved middle line: at u (-1 at one tip, 1 at the other) the
// band's middle lies at Middle(u) and it is 2 * Half(u) thick. The designs differ in the
// middle line's bends and in where the band is thick or thin.
struct WaveDesign {
    double (*middle)(double u);
    double (*half)(double u);
};

double Tip(double u, double exponent) {
    return std::pow(std::max(0.0, 1 - u * u), exponent);
}

constexpr double kPi = std::numbers::pi;

// An S whose tips curl back, so each side has a hollow between two humps.
double CurledMiddle(double u) {
    return 0.5 * std::sin(1.25 * kPi * u);
}
double EvenHalf(double u) {
    return 0.42 * Tip(u, 0.5);
}
// A bean: bowed, with clubbed ends, hollow on the inner side.
double BowedMiddle(double u) {
    return 0.3 * (1 - u * u);
}
double ClubbedHalf(double u) {
    return 0.42 * (0.7 + 0.5 * u * u) * Tip(u, 0.5);
}
// A peanut bent into an S: a narrow waist between fat ends, hollow on both sides.
double SMiddle(double u) {
    return 0.32 * std::sin(kPi * u);
}
double WaistedHalf(double u) {
    return 0.42 * (0.5 + 0.65 * u * u) * Tip(u, 0.4);
}
// A lopsided hook: one end thicker than the other, bending more at the thin end.
double HookMiddle(double u) {
    return 0.45 * std::sin(1.1 * kPi * u) + 0.15 * u;
}
double TaperedHalf(double u) {
    return 0.4 * (1 + 0.3 * u) * Tip(u, 0.55);
}

constexpr std::array<WaveDesign, kWaveDesigns> kWaveDesignTable{{
    {CurledMiddle, EvenHalf},
    {BowedMiddle, ClubbedHalf},
    {SMiddle, WaistedHalf},
    {HookMiddle, TaperedHalf},
}};

QPainterPath WavePath(const WaveDesign& design, double length, double thickness) {
    // Sampled densely near the tips, where the outline turns fastest.
    constexpr int kSamples = 72;
    QPolygonF top;
    QPolygonF bottom;
    for (int i = 0; i <= kSamples; ++i) {
        const double u = std::sin(kPi * (static_cast<double>(i) / kSamples - 0.5));
        const double middle = design.middle(u);
        const double half = design.half(u);
        top << QPointF(u, middle - half);
        bottom << QPointF(u, middle + half);
    }
    double highest = top.front().y();
    double lowest = bottom.front().y();
    for (int i = 0; i <= kSamples; ++i) {
        highest = std::min(highest, top[i].y());
        lowest = std::max(lowest, bottom[i].y());
    }
    const double yScale = thickness / (lowest - highest);
    const double yShift = -(lowest + highest) / 2;
    QPolygonF outline;
    for (const QPointF& point : top) {
        outline << QPointF(point.x() * length / 2, (point.y() + yShift) * yScale);
    }
    for (auto point = bottom.crbegin(); point != bottom.crend(); ++point) {
        outline << QPointF(point->x() * length / 2, (point->y() + yShift) * yScale);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

}  // namespace

QPainterPath FigurePath(int shape, int waveDesign, double length, double thickness) {
    QPainterPath path;
    if (shape == kOval) {
        path.addRoundedRect(QRectF(-length / 2, -thickness / 2, length, thickness), thickness / 2,
                            thickness / 2);
    } else if (shape == kDiamond) {
        path.addPolygon(QPolygonF({QPointF(-length / 2, 0), QPointF(0, -thickness / 2),
                                   QPointF(length / 2, 0), QPointF(0, thickness / 2)}));
        path.closeSubpath();
    } else {
        path =
            WavePath(kWaveDesignTable.at(static_cast<std::size_t>(waveDesign)), length, thickness);
    }
    return path;
}

}  // namespace sethulp::picturegen
