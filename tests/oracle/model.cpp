// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "model.h"

#include <algorithm>
#include <cmath>

#include "wide_math.h"

namespace krivona::oracle {

namespace {

using Long = long double;  // the 80-bit extended format, each step rounded to it
using Int = std::int64_t;
using Wide = Int128;  // products of abscissas as far out as 2^40, exact

// Far beyond any surface; rows further out are held here, and none of them is drawn.
constexpr Int kFar = Int{1} << 62;

// To the nearest integer, ties to the even one (the rounding mode in force).
Int Round(Long value) {
  // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it becomes 0
  // first. It can arise when an infinite exponential is multiplied by zero.
  if (std::isnan(value)) return 0;
  // The clamp comes before the cast, so an infinite or huge height becomes plus or minus 2^62 and
  // can still be subtracted from a row without overflow. Ties go to even: 2.5 gives 2 and 3.5
  // gives 4.
  return static_cast<Int>(std::nearbyint(std::clamp<Long>(value, -kFar, kFar)));
}
Int Clamp(Wide value) {
  return static_cast<Int>(std::clamp<Wide>(value, -kFar, kFar));
}

// b = k * 0.00004 + 0.99, both constants the extended values nearest to the decimals.
Long LnBase(int k) {
  const Long b = static_cast<Long>(k) * 0.00004L + 0.99L;
  // The sign follows the base: k = 500 gives log 1.01, a rising curve, while k below 250 gives a
  // negative log. Around k = 250 the base reaches 1 and the log 0, so code that divides by it
  // tests for zero first.
  return std::log(b);
}

bool BottomFrame(int kind) {
  return kind == kParabola || kind == kExponential;
}

}  // namespace

// Rows grow downward, so the curves subtract their heights from this origin's row.
Origin FrameOrigin(const Setting& p) {
  if (p.kind == kLogarithm) return {100, p.H / 2};
  return {p.W / 2, BottomFrame(p.kind) ? p.H - 100 : p.H / 2};
}

// Empty where the curve has no point, otherwise a row that may lie far outside the surface.
// Callers that dereference the result must keep to columns where a point exists.
std::optional<Int> CurveRow(const Setting& p, Int c) {
  const Origin o = FrameOrigin(p);
  const Int x = c - o.column;
  const Long k = p.k, s = p.s;
  switch (p.kind) {
    case kParabola:
      return o.row - Clamp(Wide{x} * x / p.k);  // C++ division truncates toward zero
    case kCubicParabola:
      return o.row - Round(static_cast<Long>(Wide{x} * x * x) / k / 500);
    case kHyperbola:
      if (x == 0) return std::nullopt;
      return o.row - Round(1.0L / static_cast<Long>(x) * 100 * k);
    case kExponential:
      // At x = 0 the height is 100 for any k, which is the row where DrawScene starts both passes
      // of this curve.
      return o.row - Round(std::exp(LnBase(p.k) * static_cast<Long>(x)) * 100);
    case kLogarithm:
      // The logarithm needs a positive abscissa, so column 101 is the first with a point; the
      // curve crosses its axis at column 200, where x / 100 is 1.
      if (x < 1 || LnBase(p.k) == 0) return std::nullopt;
      return o.row - Round(std::log(static_cast<Long>(x) / 100) / LnBase(p.k));
    case kSine:
      return o.row - Round(std::sin(static_cast<Long>(x) / s) * k);
    case kCosine:
      return o.row - Round(std::cos(static_cast<Long>(x) / s) * k);
  }
  return std::nullopt;
}

std::optional<TangentRows> Tangent(const Setting& p, Int X) {
  const Origin o = FrameOrigin(p);
  const Int x0 = X - o.column;
  const Int W = p.W;
  // The abscissas of the ends: columns 1 and W, except that the right end is taken at W div 2.
  const Int left = 1 - p.W / 2, right = p.W / 2;
  const Long k = p.k, s = p.s, x = static_cast<Long>(x0);
  switch (p.kind) {
    case kParabola: {
      // The two quotients truncate separately, and merging them would shift rows: x0 = 4, k = 3, u
      // = 5 gives 8 / 3 + 16 / 3 = 2 + 5 = 7, while 24 / 3 is 8.
      const auto row = [&](Int u) {
        return o.row - Clamp(Wide{2} * x0 * (u - x0) / p.k + Wide{x0} * x0 / p.k);
      };
      return TangentRows{o.row - Clamp(Wide{2} * x0 * -W / p.k), row(left), row(right),
                         *CurveRow(p, X)};
    }
    case kCubicParabola: {
      const Long cube = static_cast<Long>(Wide{x0} * x0 * x0);
      // Unlike the parabola, the slope and height terms are added before a single rounding.
      const auto row = [&](Int u) {
        const Long slope = static_cast<Long>(Wide{3} * x0 * x0 * (u - x0));
        return o.row - Round(slope / k / 500 + cube / k / 500);
      };
      // The start row is the parabola's, from the bottom frame's axis.
      return TangentRows{(p.H - 100) - Clamp(Wide{2} * x0 * -W / p.k), row(left), row(right),
                         o.row - Round(cube / k / 500)};
    }
    case kHyperbola: {
      // Abscissas from -4 to 4 have no tangent, which also keeps the divisions below away from
      // zero.
      if (x0 > -5 && x0 < 5) return std::nullopt;
      const Long square = static_cast<Long>(Wide{x0} * x0);
      const Int level = Round(2.0L / x * 100 * k);
      const auto row = [&](Int u) {
        return o.row - (Round(static_cast<Long>(-u) / square * 100 * k) + level);
      };
      // This is the tangent formula at u = x0. With x0 = 20 and k = 40 the level is 400 and the
      // other term -200, so the marker stands 200 rows above the axis, on the curve.
      const Int marker = o.row - (Round(-1.0L / x * 100 * k) + level);
      return TangentRows{marker, row(left), row(right), marker};
    }
    case kExponential: {
      const Long L = LnBase(p.k);
      const Long E = std::exp(L * x) * 100;
      // E is the curve's height at the point of tangency and L * E its slope, so u = x0 gives E
      // itself.
      const auto row = [&](Int u) {
        return o.row - Round((L * static_cast<Long>(u - x0) + 1) * E);
      };
      return TangentRows{-1, row(left), row(right), *CurveRow(p, X)};
    }
    case kLogarithm: {
      const Long L = LnBase(p.k);
      if (X <= 100 || L == 0) return std::nullopt;
      const Long v = static_cast<Long>(X - 100) / 100;
      const Long level = std::log(v) / L;
      // Takes surface columns, not abscissas from the origin as the other kinds' lambdas do, hence
      // the calls with 1 and W.
      const auto row = [&](Int c) {
        const Long rise = 1 / (L * v) * static_cast<Long>(c - X) / 100;
        return o.row - Round(level + rise);
      };
      const Long lift = 1.0L / static_cast<Long>(X) * (static_cast<Long>(W - X) / 100);
      return TangentRows{-1, row(1), row(W), o.row - Round(level + lift)};
    }
    case kSine:
    case kCosine: {
      const Long a = x / s;
      const bool sine = p.kind == kSine;
      const Long value = (sine ? std::sin(a) : std::cos(a)) * k;
      // The derivative of the chosen function; the chain rule's 1 / s is applied in the rise
      // below.
      const Long slope = sine ? std::cos(a) : -std::sin(a);
      const auto row = [&](Int u) {
        const Long rise = slope * k * static_cast<Long>(u - x0) / s;
        return o.row - Round(value + rise);
      };
      return TangentRows{-1, row(left), row(right), o.row - Round(value)};
    }
  }
  return std::nullopt;
}

void DrawScene(Canvas& canvas, const Setting& p) {
  const Origin o = FrameOrigin(p);
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(clGreen);
  // The border falls just outside the surface, leaving only the white fill visible. It must come
  // first, since it covers whatever was drawn before.
  canvas.Rectangle(-1, -1, p.W + 1, p.H + 1);
  canvas.SetPenWidth(3);
  const auto line = [&](Int x1, Int y1, Int x2, Int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  if (p.kind == kLogarithm) {
    line(100, 0, 100, p.H);
    line(0, o.row, p.W, o.row);
  } else {
    line(0, o.row, p.W, o.row);
    line(o.column, 0, o.column, p.H);
  }

  canvas.SetPenWidth(6);
  canvas.SetPenColor(clBlack);
  // Each pass is a chain from its start point through the graph's point at every column.
  const auto pass = [&](Int startColumn, Int startRow, Int first, Int last) {
    canvas.MoveTo(startColumn, startRow);
    // Each column in the range must have a point, because the result is dereferenced unchecked.
    for (Int c = first; c <= last; ++c) canvas.LineTo(c, *CurveRow(p, c));
  };
  const Int middle = p.W / 2;
  switch (p.kind) {
    case kParabola:
      pass(middle, o.row, middle, p.W);
      pass(0, o.row, 0, middle);
      break;
    case kCubicParabola:
      pass(middle, p.H, 1, p.W);
      break;
    case kHyperbola:
      // The middle column is left out of both passes because the hyperbola has no point there.
      pass(middle, 0, middle + 1, p.W);
      pass(0, o.row, 0, middle - 1);
      break;
    case kExponential:
      pass(middle, o.row - 100, middle, p.W);
      pass(0, o.row - 100, 0, middle);
      break;
    case kLogarithm:
      // The same test as in CurveRow, which is empty at every column when the log of the base is
      // 0.
      if (LnBase(p.k) != 0) pass(100, *CurveRow(p, 101), 101, p.W);
      break;
    case kSine:
    case kCosine:
      pass(-100, 0, 1, p.W);
      break;
  }
}

// Sets no pen width, so it draws with the 6 that DrawScene and DrawGuides leave behind. The brush
// stays black afterwards.
void DrawTangent(Canvas& canvas, const Setting& p, Int X) {
  const std::optional<TangentRows> rows = Tangent(p, X);
  if (!rows) return;
  canvas.SetPenColor(clBlue);
  canvas.MoveTo(-p.W, rows->start);
  canvas.LineTo(1, rows->left);
  canvas.LineTo(p.W, rows->right);
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clBlack);
  canvas.Ellipse(X - 5, rows->marker - 5, X + 5, rows->marker + 5);
}

void DrawGuides(Canvas& canvas, const Setting& p, Int X) {
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
  // Without a point on the curve no guide is drawn; otherwise the path goes from the horizontal
  // axis to the curve, then across to the vertical axis.
  if (const std::optional<Int> row = CurveRow(p, X)) {
    const Origin o = FrameOrigin(p);
    canvas.MoveTo(X, o.row);
    canvas.LineTo(X, *row);
    canvas.LineTo(o.column, *row);
  }
  // Restored even when nothing was drawn, so a tangent drawn next keeps its thickness.
  canvas.SetPenWidth(6);
}

}  // namespace krivona::oracle
