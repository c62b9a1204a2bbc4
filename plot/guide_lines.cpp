// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "guide_lines.h"

#include "curve_rows.h"
#include "extended.h"
#include "kinds.h"

namespace krivona {

void DrawGuideLines(TFunctionKind kind, Canvas& canvas, const PlotParams& p, Coord X) {
  const Coord column = BoundedColumn(X);
  // The corner must be the very pixel the curve passes through, so the row is the curve's own.
  const std::optional<Row> row = CurveRow(kind, column, p);
  if (!row) return;
  const Point origin = FrameOrigin(kind, p);
  canvas.MoveTo(column, origin.y);
  canvas.LineTo(column, *row);
  canvas.LineTo(origin.x, *row);
}

}  // namespace krivona
