#include "tangents.h"

#include <algorithm>

#include "colors.h"

namespace krivona {

Coord BoundedColumn(Coord X) {
  return std::clamp(X, -kColumnLimit, kColumnLimit);
}

std::optional<Coord> DrawTangent(Canvas& canvas, const PlotParams& p, Coord X,
                                 const std::optional<TangentRows>& rows) {
  // A guarded construction leaves the canvas exactly as it was.
  if (!rows) return std::nullopt;
  const Coord column = BoundedColumn(X);
  // No width is set: the line is drawn with the width the previous drawing left.
  canvas.SetPenColor(clBlue);
  canvas.MoveTo(-p.W, rows->start);
  canvas.LineTo(1, rows->left);
  canvas.LineTo(p.W, rows->right);
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clBlack);
  canvas.Ellipse(column - 5, rows->marker - 5, column + 5, rows->marker + 5);
  return rows->x0;
}

std::optional<Coord> DrawParabolaTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, ParabolaTangentRows(X, p));
}

std::optional<Coord> DrawCubicParabolaTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, CubicParabolaTangentRows(X, p));
}

std::optional<Coord> DrawHyperbolaTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, HyperbolaTangentRows(X, p));
}

std::optional<Coord> DrawExponentialTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, ExponentialTangentRows(X, p));
}

std::optional<Coord> DrawLogarithmTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, LogarithmTangentRows(X, p));
}

std::optional<Coord> DrawSineTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, SineTangentRows(X, p));
}

std::optional<Coord> DrawCosineTangent(Canvas& canvas, const PlotParams& p, Coord X) {
  return DrawTangent(canvas, p, X, CosineTangentRows(X, p));
}

std::optional<Coord> DrawTangentFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p,
                                    Coord X) {
  switch (kind) {
    case TFunctionKind::fkParabola:
      return DrawParabolaTangent(canvas, p, X);
    case TFunctionKind::fkCubicParabola:
      return DrawCubicParabolaTangent(canvas, p, X);
    case TFunctionKind::fkHyperbola:
      return DrawHyperbolaTangent(canvas, p, X);
    case TFunctionKind::fkExponential:
      return DrawExponentialTangent(canvas, p, X);
    case TFunctionKind::fkLogarithm:
      return DrawLogarithmTangent(canvas, p, X);
    case TFunctionKind::fkSine:
      return DrawSineTangent(canvas, p, X);
    case TFunctionKind::fkCosine:
      return DrawCosineTangent(canvas, p, X);
  }
  return std::nullopt;
}

}  // namespace krivona
