// SPDX-License-Identifier: MIT
// The outlines of the three figures: an oval (a stadium), a diamond (a rhombus) and a wave in
// one of several designs, each a squiggle with concave sides.
#pragma once

#include <QPainterPath>

namespace sethulp::picturegen {

inline constexpr int kOval = 0;
inline constexpr int kDiamond = 1;
inline constexpr int kWave = 2;
inline constexpr int kWaveDesigns = 4;

// A figure lying along the x axis, centred on the origin, filling a box of length x thickness.
QPainterPath FigurePath(int shape, int waveDesign, double length, double thickness);

}  // namespace sethulp::picturegen
