// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "axes.h"

#include "frames.h"
#include "kinds.h"

namespace krivona {

namespace {

struct Segment {
  Point from;
  Point to;
};

void Stroke(Canvas& canvas, const Segment& s) {
  canvas.MoveTo(s.from.x, s.from.y);
  canvas.LineTo(s.to.x, s.to.y);
}

// The rectangle is outlined with whatever width the previous drawing left: the width is set
// only afterwards, which is what leaves the green band along the top and left edges on every
// rebuild after the first.
void ClearAndDrawAxes(Canvas& canvas, const PlotParams& p, const Segment& first,
                      const Segment& second) {
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(clGreen);
  canvas.Rectangle(-1, -1, Coord{p.W} + 1, Coord{p.H} + 1);
  canvas.SetPenWidth(3);
  Stroke(canvas, first);
  Stroke(canvas, second);
}

Segment HorizontalAxis(Point origin, const PlotParams& p) {
  return {{0, origin.y}, {p.W, origin.y}};
}
Segment VerticalAxis(Point origin, const PlotParams& p) {
  return {{origin.x, 0}, {origin.x, p.H}};
}

}  // namespace

void DrawAxesCentre(Canvas& canvas, const PlotParams& p) {
  const Point o = CentreOrigin(p);
  ClearAndDrawAxes(canvas, p, HorizontalAxis(o, p), VerticalAxis(o, p));
}

void DrawAxesBottom(Canvas& canvas, const PlotParams& p) {
  const Point o = BottomOrigin(p);
  ClearAndDrawAxes(canvas, p, HorizontalAxis(o, p), VerticalAxis(o, p));
}

void DrawAxesLeft(Canvas& canvas, const PlotParams& p) {
  const Point o = LeftOrigin(p);
  ClearAndDrawAxes(canvas, p, VerticalAxis(o, p), HorizontalAxis(o, p));
}

void DrawAxesFor(TFunctionKind kind, Canvas& canvas, const PlotParams& p) {
  TraitsOf(kind).frame->drawAxes(canvas, p);
}

}  // namespace krivona
