#include "curve_rows.h"

#include <cmath>

#include "frames.h"

namespace krivona {

namespace {

Extended Ext(Coord value) {
  return static_cast<Extended>(value);
}

}  // namespace

Row ParabolaRow(Coord x, const PlotParams& p) {
  // Integer square, quotient truncated toward zero; exact in 128 bits for any 64-bit x.
  const Int128 square = static_cast<Int128>(x) * x;
  return ClampRow(static_cast<Int128>(p.H - 100) - square / p.k);
}

Row CubicParabolaRow(Coord x, const PlotParams& p) {
  const Coord bounded = BoundedAbscissa(x);
  const Int128 cube = static_cast<Int128>(bounded) * bounded * bounded;
  const Extended value = static_cast<Extended>(cube) / Ext(p.k) / 500.0L;
  return ClampRow(static_cast<Int128>(p.H / 2) - Round(value));
}

Row HyperbolaRow(Coord x, const PlotParams& p) {
  const Extended value = ((1.0L / Ext(x)) * 100.0L) * Ext(p.k);
  return ClampRow(static_cast<Int128>(p.H / 2) - Round(value));
}

Row ExponentialRow(Coord x, const PlotParams& p) {
  const Extended value = std::exp(std::log(Base(p.k)) * Ext(x)) * 100.0L;
  return ClampRow(static_cast<Int128>(p.H - 100) - Round(value));
}

Row LogarithmRow(Coord x, const PlotParams& p) {
  const Extended value = std::log(Ext(x) / 100.0L) / std::log(Base(p.k));
  return ClampRow(static_cast<Int128>(p.H / 2) - Round(value));
}

Row SineRow(Coord x, const PlotParams& p) {
  const Extended value = std::sin(Ext(x) / Ext(p.s)) * Ext(p.k);
  return ClampRow(static_cast<Int128>(p.H / 2) - Round(value));
}

Row CosineRow(Coord x, const PlotParams& p) {
  const Extended value = std::cos(Ext(x) / Ext(p.s)) * Ext(p.k);
  return ClampRow(static_cast<Int128>(p.H / 2) - Round(value));
}

bool LogarithmDefined(const PlotParams& p) {
  return std::log(Base(p.k)) != 0.0L;
}

std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p) {
  const Coord x = column - FrameOrigin(kind, p).x;
  switch (kind) {
    case TFunctionKind::fkParabola:
      return ParabolaRow(x, p);
    case TFunctionKind::fkCubicParabola:
      return CubicParabolaRow(x, p);
    case TFunctionKind::fkHyperbola:
      if (x == 0) return std::nullopt;
      return HyperbolaRow(x, p);
    case TFunctionKind::fkExponential:
      return ExponentialRow(x, p);
    case TFunctionKind::fkLogarithm:
      if (x < 1 || !LogarithmDefined(p)) return std::nullopt;
      return LogarithmRow(x, p);
    case TFunctionKind::fkSine:
      return SineRow(x, p);
    case TFunctionKind::fkCosine:
      return CosineRow(x, p);
  }
  return std::nullopt;
}

}  // namespace krivona
