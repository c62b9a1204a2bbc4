#pragma once

#include <optional>

#include "canvas.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The rows of one constructed tangent at screen column X: the start point at column -W, the
// left end at column 1, the right end at column W, and the point marker at column X.
// x0 is the abscissa that the readout shows.
struct TangentRows {
  Coord x0 = 0;
  Row start = 0;
  Row left = 0;
  Row right = 0;
  Row marker = 0;
  friend bool operator==(const TangentRows&, const TangentRows&) = default;
};

// Columns are taken as at most 2^60 from column 0: no pointer gets near that, and the bound keeps
// every sum and product of the column arithmetic inside 64 and 128 bits.
inline constexpr Coord kColumnLimit = Coord{1} << 60;
Coord BoundedColumn(Coord X);

// The abscissas at which the ends' rows are computed: that of column 1, and W div 2 for the end
// drawn at column W (on an odd W the abscissa of column W - 1). The logarithm uses columns.
inline Coord LeftEndAbscissa(const PlotParams& p) {
  return 1 - p.W / 2;
}
inline Coord RightEndAbscissa(const PlotParams& p) {
  return p.W / 2;
}

// Each kind's rows, or nothing where its guard stops the construction.
std::optional<TangentRows> ParabolaTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> CubicParabolaTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> HyperbolaTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> ExponentialTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> LogarithmTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> SineTangentRows(Coord X, const PlotParams& p);
std::optional<TangentRows> CosineTangentRows(Coord X, const PlotParams& p);

// The common construction: blue line from (-W, start) through (1, left) to (W, right) with the
// canvas's pen width, then a black dot in the box (X-5, marker-5, X+5, marker+5).
// Returns x0 for the readout; a guarded call draws nothing, changes no pen or brush and
// returns nothing.
std::optional<Coord> DrawTangent(Canvas& canvas, const PlotParams& p, Coord X,
                                 const std::optional<TangentRows>& rows);

std::optional<Coord> DrawParabolaTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawCubicParabolaTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawHyperbolaTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawExponentialTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawLogarithmTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawSineTangent(Canvas& canvas, const PlotParams& p, Coord X);
std::optional<Coord> DrawCosineTangent(Canvas& canvas, const PlotParams& p, Coord X);

// The tangent routine of a kind (the seven-way kind dispatch).
std::optional<Coord> DrawTangentFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p,
                                    Coord X);

}  // namespace krivona
