#include "curves.h"

#include "curve_rows.h"
#include "frames.h"

namespace krivona {

namespace {

using RowAt = Row (*)(Coord x, const PlotParams& p);

void BeginCurve(Canvas& canvas) {
  canvas.SetPenWidth(6);
  canvas.SetPenColor(clBlack);
}

// One chain of segments from `start` through the graph's point in every column from `first`
// to `last`; rows are measured from the frame's origin column. The move before each segment
// matters only for the first one, which therefore begins at `start`.
void TracePass(Canvas& canvas, const PlotParams& p, RowAt row, Coord originColumn, Point start,
               Coord first, Coord last) {
  Point prev = start;
  for (Coord c = first; c <= last; ++c) {
    canvas.MoveTo(prev.x, prev.y);
    prev = {c, row(c - originColumn, p)};
    canvas.LineTo(prev.x, prev.y);
  }
}

}  // namespace

void DrawParabola(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  const Point o = BottomOrigin(p);
  // Both halves end or begin at the vertex, so its column is traced twice.
  TracePass(canvas, p, ParabolaRow, o.x, o, o.x, p.W);
  TracePass(canvas, p, ParabolaRow, o.x, {0, o.y}, 0, o.x);
}

void DrawCubicParabola(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  const Point o = CentreOrigin(p);
  TracePass(canvas, p, CubicParabolaRow, o.x, {o.x, p.H}, 1, p.W);
}

void DrawHyperbola(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  const Point o = CentreOrigin(p);
  // The origin column (x = 0) belongs to neither branch.
  TracePass(canvas, p, HyperbolaRow, o.x, {o.x, 0}, o.x + 1, p.W);
  TracePass(canvas, p, HyperbolaRow, o.x, {0, o.y}, 0, o.x - 1);
}

void DrawExponential(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  const Point o = BottomOrigin(p);
  const Coord crossing = Coord{p.H} - 200;  // where every base crosses the vertical axis
  TracePass(canvas, p, ExponentialRow, o.x, {o.x, crossing}, o.x, p.W);
  TracePass(canvas, p, ExponentialRow, o.x, {0, crossing}, 0, o.x);
}

void DrawLogarithm(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  // With base 1 there is no graph; the drawing keeps just the axes.
  if (!LogarithmDefined(p)) return;
  const Point o = LeftOrigin(p);
  // The chain starts on the vertical axis, level with the point of x = 1.
  TracePass(canvas, p, LogarithmRow, o.x, {o.x, LogarithmRow(1, p)}, o.x + 1, p.W);
}

void DrawSine(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  TracePass(canvas, p, SineRow, CentreOrigin(p).x, {-100, 0}, 1, p.W);
}

void DrawCosine(Canvas& canvas, const PlotParams& p) {
  BeginCurve(canvas);
  TracePass(canvas, p, CosineRow, CentreOrigin(p).x, {-100, 0}, 1, p.W);
}

void DrawCurveFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p) {
  switch (kind) {
    case TFunctionKind::fkParabola:
      return DrawParabola(canvas, p);
    case TFunctionKind::fkCubicParabola:
      return DrawCubicParabola(canvas, p);
    case TFunctionKind::fkHyperbola:
      return DrawHyperbola(canvas, p);
    case TFunctionKind::fkExponential:
      return DrawExponential(canvas, p);
    case TFunctionKind::fkLogarithm:
      return DrawLogarithm(canvas, p);
    case TFunctionKind::fkSine:
      return DrawSine(canvas, p);
    case TFunctionKind::fkCosine:
      return DrawCosine(canvas, p);
  }
}

}  // namespace krivona
