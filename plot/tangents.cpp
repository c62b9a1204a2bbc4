// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "tangents.h"

#include "colors.h"
#include "kinds.h"

namespace krivona {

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

std::optional<Coord> DrawTangentFor(const KindTraits& kind, Canvas& canvas, const PlotParams& p,
                                    Coord X) {
  return DrawTangent(canvas, p, X, TangentRowsFor(kind, X, p));
}

std::optional<Coord> DrawTangentFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p,
                                    Coord X) {
  return DrawTangentFor(TraitsOf(kind), canvas, p, X);
}

}  // namespace krivona
