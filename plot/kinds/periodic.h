// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "canvas.h"
#include "extended.h"
#include "kinds.h"
#include "plot_params.h"
#include "tangent_rows.h"

namespace krivona {

// What the sine and the cosine share: a curve traced from off the drawing at (-100, 0), and a
// tangent formed from the curve's value and slope.

// A graph's height at abscissa x before rounding, whose height at -x is that at x negated (odd)
// or kept (even) to the last bit: the division of -x is that of x negated, and sinl and cosl
// compute on the magnitude of their argument.
using HeightAt = Extended (*)(Coord x, const PlotParams& p);
enum class Parity { kOdd, kEven };

// The curve through columns 1 to W. On drawings narrower than 131072 columns each height is
// computed once for |x| and serves both sides of the origin, which halves the costly sinl and
// cosl calls.
void DrawPeriodic(Canvas& canvas, const PlotParams& p, const KindTraits& kind, HeightAt height,
                  Parity parity);

// The tangent's rows at x0 from the curve's height k * f(a) there (value), where the marker sits,
// and the derivative's factor f'(a) (slope). The slope term ((slope * k) * (u - x0)) / s is
// formed first, then added to the value.
TangentRows PeriodicTangentRows(Coord x0, Point origin, const PlotParams& p, Extended value,
                                Extended slope);

}  // namespace krivona
