#pragma once

#include <optional>

#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The row of each kind's graph at abscissa x (pixels from the frame's origin column). These are
// the only row formulas of the graphs: the curves, the guide lines and the tangents' markers
// all use them.
Row ParabolaRow(Coord x, const PlotParams& p);
Row CubicParabolaRow(Coord x, const PlotParams& p);
Row HyperbolaRow(Coord x, const PlotParams& p);  // x != 0
Row ExponentialRow(Coord x, const PlotParams& p);
Row LogarithmRow(Coord x, const PlotParams& p);  // x >= 1 and k != 250
Row SineRow(Coord x, const PlotParams& p);
Row CosineRow(Coord x, const PlotParams& p);

// False at k = 250, where the base is exactly 1 and the logarithm has no graph.
bool LogarithmDefined(const PlotParams& p);

// The graph's row at screen column c, or nothing where the kind has no point there
// (the hyperbola's middle column, the logarithm left of column 101 or at k = 250).
std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p);

}  // namespace krivona
