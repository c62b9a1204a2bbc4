// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>

#include "coord.h"
#include "function_kind.h"

namespace krivona {

// The speed counter, 1 to 9 once the window is active. It sets the timer's interval and the
// point's step per tick.
inline constexpr std::uint8_t kSlowestSpeed = 1;
inline constexpr std::uint8_t kFastestSpeed = 9;
int IntervalFor(std::uint8_t speed);  // milliseconds
Coord StepFor(std::uint8_t speed);    // columns per tick

// The spin button's halves: one speed up or down, staying at the fastest or the slowest.
std::uint8_t Faster(std::uint8_t speed);
std::uint8_t Slower(std::uint8_t speed);

// Which way the point moves: the down direction button (none while the pause button is down).
enum class Direction { kBackward, kNone, kForward };

// The column after one tick's move.
Coord MovedColumn(Coord animX, Direction direction, std::uint8_t speed);

// A tick stops the motion once the column has left the image; its edges still count as inside.
bool LeavesImage(Coord animX, int imageWidth);

// Where the motion starts from the readout x0 of the last tangent, in the image's columns:
// after a right press on the drawing, and after a click on a direction button.
Coord RightPressStartColumn(TFunctionKind kind, Coord x0, int imageWidth);
Coord DirectionButtonStartColumn(TFunctionKind kind, Coord x0, int imageWidth);

}  // namespace krivona
