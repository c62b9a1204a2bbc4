// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds/logarithm.h"

#include <cmath>

#include "curves.h"

namespace krivona {

namespace {

bool LogarithmHasPoint(Coord x, const PlotParams& p) {
  return x >= 1 && LogarithmDefined(p);
}

Row LogarithmRow(Coord x, Coord originRow, const PlotParams& p) {
  return RowAbove(originRow, std::log(Ext(x) / 100.0L) / LnBase(p.k));
}

std::optional<TangentRows> LogarithmTangentRows(Coord x0, Point origin, const PlotParams& p) {
  // Where the graph has no point (and with a base of exactly 1 it has none) there is no tangent.
  if (!LogarithmHasPoint(x0, p)) return std::nullopt;
  const Coord column = origin.x + x0;
  const Extended L = LnBase(p.k);
  const Extended v = Ext(x0) / 100.0L;
  const Extended height = std::log(v) / L;
  // The ends are worked from screen columns, since c - X is u - x0 in this frame.
  const auto endRow = [&](Coord c) {
    const Extended slopeTerm = ((1.0L / (L * v)) * Ext(c - column)) / 100.0L;
    return RowAbove(origin.y, height + slopeTerm);
  };
  // The dot carries a small extra term, (W - X) / (100 X); it lifts the dot one row above the
  // curve where the curve's height lies just below a half.
  const Extended dotTerm = (1.0L / Ext(column)) * (Ext(p.W - column) / 100.0L);
  return TangentRows{
      .x0 = x0,
      .start = kRowAboveSurface,
      .left = endRow(1),
      .right = endRow(p.W),
      .marker = RowAbove(origin.y, height + dotTerm),
  };
}

// y = log_b(x / 100), whose slope is 1 / (x ln b); a value only where the graph has a point.
std::optional<GraphValue> LogarithmValue(Coord x, const PlotParams& p) {
  if (!LogarithmHasPoint(x, p)) return std::nullopt;
  const Extended L = LnBase(p.k);
  return GraphValue{std::log(Ext(x) / 100.0L) / L, 1.0L / (Ext(x) * L)};
}

}  // namespace

bool LogarithmDefined(const PlotParams& p) {
  return LnBase(p.k) != 0.0L;
}

void DrawLogarithm(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kLogarithm, p);
  // With base 1 there is no graph; the drawing keeps just the axes.
  if (!LogarithmDefined(p)) return;
  // The chain starts on the vertical axis, level with the point of x = 1.
  TracePass(canvas, p, kLogarithm, o, {o.x, LogarithmRow(1, o.y, p)}, o.x + 1, p.W);
}

constinit const KindTraits kLogarithm{
    .kind = TFunctionKind::fkLogarithm,
    .itemText = QT_TRANSLATE_NOOP("KindTraits", "Логарифмическая"),
    .name = "logarithm",
    .frame = &kLeftFrame,
    .hasPoint = &LogarithmHasPoint,
    .curveRow = &LogarithmRow,
    .drawCurve = &DrawLogarithm,
    .tangentRows = &LogarithmTangentRows,
    .graphValue = &LogarithmValue,
    .fullName = QT_TRANSLATE_NOOP("KindTraits", "Логарифмическая функция"),
    .formula = QT_TRANSLATE_NOOP("KindTraits", "y = логарифм x / 100 по основанию {b}"),
};

}  // namespace krivona
