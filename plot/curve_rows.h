// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The row of each kind's graph at abscissa x (pixels right of the frame's origin column), the
// height measured up from the frame's origin row. These are the only row formulas of the graphs:
// the curves, the guide lines and the tangents' markers all use them.
using CurveRowAt = Row (*)(Coord x, Coord originRow, const PlotParams& p);
Row ParabolaRow(Coord x, Coord originRow, const PlotParams& p);
Row CubicParabolaRow(Coord x, Coord originRow, const PlotParams& p);
Row HyperbolaRow(Coord x, Coord originRow, const PlotParams& p);
Row ExponentialRow(Coord x, Coord originRow, const PlotParams& p);
Row LogarithmRow(Coord x, Coord originRow, const PlotParams& p);
Row SineRow(Coord x, Coord originRow, const PlotParams& p);
Row CosineRow(Coord x, Coord originRow, const PlotParams& p);

// The heights of the two periodic graphs, before rounding. Each is symmetric to the last bit:
// the division of -x is that of x negated, and sinl and cosl compute on the magnitude of their
// argument, so SineHeight(-x) is -SineHeight(x) and CosineHeight(-x) is CosineHeight(x).
Extended SineHeight(Coord x, const PlotParams& p);
Extended CosineHeight(Coord x, const PlotParams& p);

// Where a kind's graph has a point, by abscissa.
using HasPointAt = bool (*)(Coord x, const PlotParams& p);
bool EveryAbscissa(Coord x, const PlotParams& p);
bool HyperbolaHasPoint(Coord x, const PlotParams& p);  // x != 0
bool LogarithmHasPoint(Coord x, const PlotParams& p);  // x >= 1 and k != 250

// False at k = 250, where the base is exactly 1 and the logarithm has no graph.
bool LogarithmDefined(const PlotParams& p);

// The graph's row at screen column c, or nothing where the kind has no point there
// (the hyperbola's middle column, the logarithm left of column 101 or at k = 250).
std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p);

}  // namespace krivona
