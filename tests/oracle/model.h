// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>
#include <optional>

#include "canvas.h"

// A model of the drawing's arithmetic of its own, for the expected pictures of the tests of the
// window and of the program: every row is computed here again from the definition of the graphs
// and of the tangent's construction, sharing no code with plot/, whose faults it is to find. It
// covers columns as far as 2^40 from the window; rows beyond 2^62, far off any surface, are held
// at 2^62. The canvas draws its strokes.
namespace krivona::oracle {

// The kinds in the order of the function list.
enum Kind { kParabola, kCubicParabola, kHyperbola, kExponential, kLogarithm, kSine, kCosine };

// The window's outer size W by H, the scale k and the period divisor s.
struct Setting {
  int kind = kParabola;
  int W = 0, H = 0, k = 50, s = 100;
};

struct Origin {
  std::int64_t column, row;
};
Origin FrameOrigin(const Setting& setting);

// The graph's row at a column; none where the graph has no point.
std::optional<std::int64_t> CurveRow(const Setting& setting, std::int64_t column);

// The tangent at column X: the rows of its start (column -W), its ends (columns 1 and W) and of
// the dot on the graph; none where the kind draws no tangent.
struct TangentRows {
  std::int64_t start, left, right, marker;
};
std::optional<TangentRows> Tangent(const Setting& setting, std::int64_t X);

// What a rebuild draws: the white clearing with its outline in the pen width the canvas has, and
// the two green axes; then the curve, black and 6 pixels wide.
void DrawScene(Canvas& canvas, const Setting& setting);
// The blue tangent with the pen width the canvas has, and the black dot.
void DrawTangent(Canvas& canvas, const Setting& setting, std::int64_t X);
// The black guide lines 2 pixels wide from the horizontal axis up to the graph's point at column
// X and across to the vertical axis; the pen is left 6 pixels wide, as the window leaves it.
void DrawGuides(Canvas& canvas, const Setting& setting, std::int64_t X);

}  // namespace krivona::oracle
