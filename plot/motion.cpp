// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "motion.h"

#include "kinds.h"

namespace krivona {

namespace {

// The window's frame puts W div 2 a few columns right of the image's middle; the start columns
// add this much to make up for it.
constexpr Coord kFrameAllowance = 3;

// The kind's origin column on the image, whose width stands in for the window's.
Coord ImageOriginColumn(TFunctionKind kind, int imageWidth) {
  return FrameOrigin(kind, PlotParams{.W = imageWidth}).x;
}

}  // namespace

int IntervalFor(std::uint8_t speed) {
  return 55 - 5 * speed;
}

Coord StepFor(std::uint8_t speed) {
  return 1 + speed / 3;
}

std::uint8_t Faster(std::uint8_t speed) {
  return speed >= kFastestSpeed ? speed : static_cast<std::uint8_t>(speed + 1);
}

std::uint8_t Slower(std::uint8_t speed) {
  return speed <= kSlowestSpeed ? speed : static_cast<std::uint8_t>(speed - 1);
}

Coord MovedColumn(Coord animX, Direction direction, std::uint8_t speed) {
  switch (direction) {
    case Direction::kForward:
      return animX + StepFor(speed);
    case Direction::kBackward:
      return animX - StepFor(speed);
    case Direction::kNone:
      break;
  }
  return animX;
}

bool LeavesImage(Coord animX, int imageWidth) {
  return animX > imageWidth || animX < 0;
}

Coord RightPressStartColumn(TFunctionKind kind, Coord x0, int imageWidth) {
  return x0 + ImageOriginColumn(kind, imageWidth) + kFrameAllowance;
}

Coord DirectionButtonStartColumn(TFunctionKind kind, Coord x0, int imageWidth) {
  // The logarithm's fixed origin column needs no allowance; the right press adds it all the same.
  const bool fixed = TraitsOf(kind).frame->fixedOriginColumn;
  return x0 + ImageOriginColumn(kind, imageWidth) + (fixed ? 0 : kFrameAllowance);
}

}  // namespace krivona
