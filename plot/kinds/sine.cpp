// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/sine.h"

#include <cmath>

#include "kinds/periodic.h"

namespace krivona {

namespace {

// Supplies the height, tangent and slope of y = k sin(x / s) to the shared periodic drawing code.
// Curve, single rows, tangent and graph value all take the height from one function, so the
// tangent's marker falls on the curve's own row.
Extended SineHeight(Coord x, const PlotParams& p) {
  return std::sin(Ext(x) / Ext(p.s)) * Ext(p.k);
}

Row SineRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, SineHeight(x, p));
}

std::optional<TangentRows> SineTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended a = Ext(x0) / Ext(p.s);
  // The bare cosine goes in, because PeriodicTangentRows applies k and s itself: at x0 = 0 with k
  // = 50 and s = 100, an end at u = 100 lies 50 rows above the origin.
  return PeriodicTangentRows(x0, origin, p, SineHeight(x0, p), std::cos(a));
}

// y = k sin(x / s), whose slope is (k / s) cos(x / s).
std::optional<GraphValue> SineValue(Coord x, const PlotParams& p) {
  const Extended a = Ext(x) / Ext(p.s);
  return GraphValue{SineHeight(x, p), Ext(p.k) / Ext(p.s) * std::cos(a)};
}

}  // namespace

void DrawSine(Canvas& canvas, const PlotParams& p) {
  DrawPeriodic(canvas, p, kSine, SineHeight, Parity::kOdd);
}

constinit const KindTraits kSine{
    .kind = TFunctionKind::fkSine,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Синус"),
    .name = "sine",
    .frame = &kCentreFrame,
    .showsPeriod = true,
    .hasPoint = &EveryAbscissa,
    .curveRow = &SineRow,
    .drawCurve = &DrawSine,
    .tangentRows = &SineTangentRows,
    .graphValue = &SineValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Синус"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = {k} sin(x / {s})"),
};

}  // namespace krivona
