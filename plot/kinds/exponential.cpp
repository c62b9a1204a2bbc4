// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/exponential.h"

#include <cmath>

#include "curves.h"

namespace krivona {

namespace {

Row ExponentialRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, std::exp(LnBase(p.k) * Ext(x)) * 100.0L);
}

// E = Exp(L * x0) * 100 is held first; the row is Round((L * (u - x0) + 1) * E). Far outside the
// window E overflows to infinity and Round saturates the row.
Row ExponentialLineRow(Extended L, Extended E, Coord x0, Coord u, Coord originRow) {
  return RowAbove(originRow, (L * Ext(u - x0) + 1.0L) * E);
}

std::optional<TangentRows> ExponentialTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended L = LnBase(p.k);
  const Extended E = std::exp(L * Ext(x0)) * 100.0L;
  return TangentRows{
      .x0 = x0,
      .start = kRowAboveSurface,
      .left = ExponentialLineRow(L, E, x0, LeftEndAbscissa(origin), origin.y),
      .right = ExponentialLineRow(L, E, x0, RightEndAbscissa(p), origin.y),
      .marker = ExponentialRow(x0, origin.y, p),
  };
}

// y = 100 b^x, whose slope is 100 b^x ln b.
std::optional<GraphValue> ExponentialValue(Coord x, const PlotParams& p) {
  const Extended L = LnBase(p.k);
  const Extended y = std::exp(L * Ext(x)) * 100.0L;
  return GraphValue{y, y * L};
}

}  // namespace

void DrawExponential(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kExponential, p);
  const Coord crossing = o.y - 100;  // where every base crosses the vertical axis
  TracePass(canvas, p, kExponential, o, {o.x, crossing}, o.x, p.W);
  TracePass(canvas, p, kExponential, o, {0, crossing}, 0, o.x);
}

constinit const KindTraits kExponential{
    .kind = TFunctionKind::fkExponential,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Показательная"),
    .name = "exponential",
    .frame = &kBottomFrame,
    .hasPoint = &EveryAbscissa,
    .curveRow = &ExponentialRow,
    .drawCurve = &DrawExponential,
    .tangentRows = &ExponentialTangentRows,
    .graphValue = &ExponentialValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Показательная функция"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = 100 · {b} в степени x"),
};

}  // namespace krivona
