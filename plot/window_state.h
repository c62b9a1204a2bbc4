// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>
#include <optional>

#include "coord.h"
#include "function_kind.h"
#include "motion.h"
#include "plot_params.h"

namespace krivona {

// What the window's handlers read and change; its controls only show it. Whether the motion
// runs is its timer's own state.
struct WindowState {
  // The abscissa of the last point of tangency, which the readout shows.
  Coord LastX0 = 0;
  // A tangent has been constructed: until then LastX0 is no point of tangency.
  bool HasTangent = false;
  // The column of the animated point of tangency.
  Coord AnimX = 0;
  // A press other than the right one has not yet been followed by a release.
  bool Dragging = false;
  // The speed counter: 0 until the window is first active, then 1 to 9.
  std::uint8_t Speed = 0;
  // The direction button that is down: none while the pause button is.
  Direction direction = Direction::kNone;
  // The window has been sized to the screen, which happens once.
  bool Sized = false;
  // The picked function; none for an index outside the list.
  std::optional<TFunctionKind> kind = TFunctionKind::fkParabola;
  int k = 50;
  int s = 100;
};

// The drawing's parameters for the window's outer size W x H.
PlotParams ParamsOf(const WindowState& state, int W, int H);

// A right press on the drawing: forward from the column of the last point.
void PressRight(WindowState& state, int imageWidth);
// A press of any other button: the motion pauses and a drag starts.
void PressOther(WindowState& state);
// A release of any button.
void Release(WindowState& state);

// The backward or forward button's click: the motion goes that way from the column of the last
// point.
void ClickDirection(WindowState& state, Direction direction, int imageWidth);
// The pause button's click, and the window's close.
void Pause(WindowState& state);

// One tick's move of the point, and after its tangent whether the point has left the image, in
// which case the motion pauses.
void MoveOneTick(WindowState& state);
bool StopAtEdge(WindowState& state, int imageWidth);

// The window became active: the slowest speed.
void Activate(WindowState& state);
// The spin button's halves; whether the speed changed.
bool SpeedUp(WindowState& state);
bool SpeedDown(WindowState& state);

// A tangent drawn at abscissa x0; whether the readout changes.
bool TangentDrawn(WindowState& state, Coord x0);

}  // namespace krivona
