// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <cmath>

#include "curve_rows.h"
#include "tangent_rows.h"

namespace krivona {

namespace {

// These lines start one row above the surface, at column -W.
constexpr Row kStartRow = -1;

// E = Exp(L * x0) * 100 is held first; the row is Round((L * (u - x0) + 1) * E). Far outside the
// window E overflows to infinity and Round saturates the row.
Row ExponentialLineRow(Extended L, Extended E, Coord x0, Coord u, Coord originRow) {
  return RowAbove(originRow, (L * Ext(u - x0) + 1.0L) * E);
}

// value is the curve's height k * f(a), slope the derivative's factor f'(a); the slope term
// ((slope * k) * (u - x0)) / s is formed first, then added to the value.
Row PeriodicLineRow(Extended value, Extended slope, Coord du, Coord originRow,
                    const PlotParams& p) {
  const Extended term = ((slope * Ext(p.k)) * Ext(du)) / Ext(p.s);
  return RowAbove(originRow, value + term);
}

}  // namespace

std::optional<TangentRows> ExponentialTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended L = LnBase(p.k);
  const Extended E = std::exp(L * Ext(x0)) * 100.0L;
  return TangentRows{
      .x0 = x0,
      .start = kStartRow,
      .left = ExponentialLineRow(L, E, x0, LeftEndAbscissa(origin), origin.y),
      .right = ExponentialLineRow(L, E, x0, RightEndAbscissa(p), origin.y),
      .marker = ExponentialRow(x0, origin.y, p),
  };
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
      .start = kStartRow,
      .left = endRow(1),
      .right = endRow(p.W),
      .marker = RowAbove(origin.y, height + dotTerm),
  };
}

std::optional<TangentRows> SineTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended a = Ext(x0) / Ext(p.s);
  const Extended value = std::sin(a) * Ext(p.k);
  const Extended slope = std::cos(a);
  return TangentRows{
      .x0 = x0,
      .start = kStartRow,
      .left = PeriodicLineRow(value, slope, LeftEndAbscissa(origin) - x0, origin.y, p),
      .right = PeriodicLineRow(value, slope, RightEndAbscissa(p) - x0, origin.y, p),
      .marker = SineRow(x0, origin.y, p),
  };
}

std::optional<TangentRows> CosineTangentRows(Coord x0, Point origin, const PlotParams& p) {
  const Extended a = Ext(x0) / Ext(p.s);
  const Extended value = std::cos(a) * Ext(p.k);
  // Negated before the scale enters: at x0 = 0 the slope is -0 and the line stays level.
  const Extended slope = -std::sin(a);
  return TangentRows{
      .x0 = x0,
      .start = kStartRow,
      .left = PeriodicLineRow(value, slope, LeftEndAbscissa(origin) - x0, origin.y, p),
      .right = PeriodicLineRow(value, slope, RightEndAbscissa(p) - x0, origin.y, p),
      .marker = CosineRow(x0, origin.y, p),
  };
}

}  // namespace krivona
