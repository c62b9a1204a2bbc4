// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_state.h"

namespace krivona {

// Applies presses, clicks and timer ticks to the window's state, without drawing. A right press or
// direction click sets the direction and start column; each tick then moves the column, and
// StopAtEdge pauses the motion once it is outside. TangentDrawn records the abscissa from which
// the next start column is worked out.
PlotParams ParamsOf(const WindowState& state, int W, int H) {
  return {W, H, state.k, state.s};
}

void PressRight(WindowState& state, int imageWidth) {
  // Without a picked kind the column stays where it was, but the direction still changes.
  if (state.kind) state.AnimX = RightPressStartColumn(*state.kind, state.LastX0, imageWidth);
  state.direction = Direction::kForward;
}

void PressOther(WindowState& state) {
  Pause(state);
  state.Dragging = true;
}

void Release(WindowState& state) {
  state.Dragging = false;
}

void ClickDirection(WindowState& state, Direction direction, int imageWidth) {
  state.direction = direction;
  if (state.kind) state.AnimX = DirectionButtonStartColumn(*state.kind, state.LastX0, imageWidth);
}

void Pause(WindowState& state) {
  state.direction = Direction::kNone;
}

void MoveOneTick(WindowState& state) {
  state.AnimX = MovedColumn(state.AnimX, state.direction, state.Speed);
}

bool StopAtEdge(WindowState& state, int imageWidth) {
  if (!LeavesImage(state.AnimX, imageWidth)) return false;
  Pause(state);
  return true;
}

void Activate(WindowState& state) {
  state.Speed = kSlowestSpeed;
}

bool SpeedUp(WindowState& state) {
  const std::uint8_t before = state.Speed;
  state.Speed = Faster(state.Speed);
  return state.Speed != before;
}

bool SpeedDown(WindowState& state) {
  const std::uint8_t before = state.Speed;
  state.Speed = Slower(state.Speed);
  return state.Speed != before;
}

bool TangentDrawn(WindowState& state, Coord x0) {
  state.HasTangent = true;
  // HasTangent is set before this test, since a first tangent at x0 = 0 equals the initial LastX0
  // and would otherwise go unrecorded.
  if (x0 == state.LastX0) return false;
  state.LastX0 = x0;
  return true;
}

}  // namespace krivona
