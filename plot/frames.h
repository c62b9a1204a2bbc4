// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "coord.h"
#include "plot_params.h"

namespace krivona {

// The three placements of the mathematical origin, computed afresh from W and H.
inline Point CentreOrigin(const PlotParams& p) {
  return {p.W / 2, p.H / 2};
}
inline Point BottomOrigin(const PlotParams& p) {
  return {p.W / 2, p.H - 100};
}
inline Point LeftOrigin(const PlotParams& p) {
  return {100, p.H / 2};
}

// A coordinate frame: where its origin lies and the routine that clears the drawing and draws
// its axes. x grows to the right and y upward from the origin, both in pixels.
struct CoordinateFrame {
  Point (*origin)(const PlotParams& p) = nullptr;
  void (*drawAxes)(Canvas& canvas, const PlotParams& p) = nullptr;
  // The origin column stays where it is whatever the width, instead of following W div 2.
  bool fixedOriginColumn = false;
};

extern const CoordinateFrame kCentreFrame;
extern const CoordinateFrame kBottomFrame;
extern const CoordinateFrame kLeftFrame;

}  // namespace krivona
