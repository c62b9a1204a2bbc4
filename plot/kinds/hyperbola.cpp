// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/hyperbola.h"

#include "curves.h"

namespace krivona {

namespace {

bool HyperbolaHasPoint(Coord x, const PlotParams& /*p*/) {
  return x != 0;
}

Row HyperbolaRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, ((1.0L / Ext(x)) * 100.0L) * Ext(p.k));
}

// The line's row, originRow - (Round(first * 100 * k) + Round((2 / x0) * 100 * k)), where first
// is -u / (x0 * x0) at an end and -1 / x0 at the point itself. The terms are rounded apart, so
// the point can sit one row off the curve.
Row HyperbolaLineRow(Extended first, Coord x0, Coord originRow, const PlotParams& p) {
  const Extended k = Ext(p.k);
  const Row slopeTerm = Round(first * 100.0L * k);
  const Row valueTerm = Round((2.0L / Ext(x0)) * 100.0L * k);
  return ClampRow(Int128{originRow} - (slopeTerm + valueTerm));
}

Row HyperbolaEndRow(Coord x0, Coord u, Coord originRow, const PlotParams& p) {
  const Int128 square = static_cast<Int128>(x0) * x0;
  return HyperbolaLineRow(Ext(-static_cast<Int128>(u)) / Ext(square), x0, originRow, p);
}

std::optional<TangentRows> HyperbolaTangentRows(Coord x0, Point origin, const PlotParams& p) {
  // Near the asymptote the line is too steep to show anything.
  if (x0 > -5 && x0 < 5) return std::nullopt;
  const Row point = HyperbolaLineRow(-1.0L / Ext(x0), x0, origin.y, p);
  return TangentRows{
      .x0 = x0,
      .start = point,
      .left = HyperbolaEndRow(x0, LeftEndAbscissa(origin), origin.y, p),
      .right = HyperbolaEndRow(x0, RightEndAbscissa(p), origin.y, p),
      .marker = point,
  };
}

// y = 100 k / x, whose slope is -100 k / x^2; no value on the vertical asymptote.
std::optional<GraphValue> HyperbolaValue(Coord x, const PlotParams& p) {
  if (!HyperbolaHasPoint(x, p)) return std::nullopt;
  const Extended c = 100.0L * Ext(p.k);
  return GraphValue{c / Ext(x), -c / (Ext(x) * Ext(x))};
}

}  // namespace

void DrawHyperbola(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kHyperbola, p);
  // The origin column (x = 0) belongs to neither branch.
  TracePass(canvas, p, kHyperbola, o, {o.x, 0}, o.x + 1, p.W);
  TracePass(canvas, p, kHyperbola, o, {0, o.y}, 0, o.x - 1);
}

constinit const KindTraits kHyperbola{
    .kind = TFunctionKind::fkHyperbola,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Гипербола"),
    .name = "hyperbola",
    .frame = &kCentreFrame,
    .hasPoint = &HyperbolaHasPoint,
    .curveRow = &HyperbolaRow,
    .drawCurve = &DrawHyperbola,
    .tangentRows = &HyperbolaTangentRows,
    .graphValue = &HyperbolaValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Гипербола"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = {100k} / x"),
};

}  // namespace krivona
