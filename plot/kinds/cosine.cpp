// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/cosine.h"

#include <cmath>

#include "kinds/periodic.h"

namespace krivona {

namespace {

Extended CosineHeight(Coord x, const PlotParams& p) {
  return std::cos(Ext(x) / Ext(p.s)) * Ext(p.k);
}

Row CosineRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, CosineHeight(x, p));
}

std::optional<TangentRows> CosineTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended a = Ext(x0) / Ext(p.s);
  // The slope is negated before the scale enters: at x0 = 0 it is -0 and the line stays level.
  return PeriodicTangentRows(x0, origin, p, CosineHeight(x0, p), -std::sin(a));
}

// y = k cos(x / s), whose slope is -(k / s) sin(x / s).
std::optional<GraphValue> CosineValue(Coord x, const PlotParams& p) {
  const Extended a = Ext(x) / Ext(p.s);
  return GraphValue{CosineHeight(x, p), -Ext(p.k) / Ext(p.s) * std::sin(a)};
}

}  // namespace

void DrawCosine(Canvas& canvas, const PlotParams& p) {
  DrawPeriodic(canvas, p, kCosine, CosineHeight, Parity::kEven);
}

constinit const KindTraits kCosine{
    .kind = TFunctionKind::fkCosine,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Косинус"),
    .name = "cosine",
    .frame = &kCentreFrame,
    .showsPeriod = true,
    .hasPoint = &EveryAbscissa,
    .curveRow = &CosineRow,
    .drawCurve = &DrawCosine,
    .tangentRows = &CosineTangentRows,
    .graphValue = &CosineValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Косинус"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = {k} cos(x / {s})"),
};

}  // namespace krivona
