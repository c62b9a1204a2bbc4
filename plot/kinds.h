// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QtGlobal>
#include <optional>

#include "canvas.h"
#include "coord.h"
#include "curve_rows.h"
#include "frames.h"
#include "function_kind.h"
#include "graph_value.h"
#include "plot_params.h"
#include "tangent_rows.h"

namespace krivona {

// Everything that sets one function kind apart. Each kind defines its own in its file under
// kinds/, beside the routines it names; the curve, the tangent, the guide lines, the pick list
// and the benchmarks read it from there and make no choice by kind of their own.
struct KindTraits {
  TFunctionKind kind = TFunctionKind::fkParabola;
  // The pick list's item, UTF-8, marked with QT_TRANSLATE_NOOP in the context kItemTextContext
  // and translated where the list is filled.
  const char* itemText = "";
  const char* name = "";  // ASCII, in the benchmarks' names
  const CoordinateFrame* frame = nullptr;
  bool showsPeriod = false;  // the period slider applies
  HasPointAt hasPoint = nullptr;
  CurveRowAt curveRow = nullptr;
  void (*drawCurve)(Canvas& canvas, const PlotParams& p) = nullptr;
  // Nothing where the kind's guard stops the construction.
  TangentRowsAt tangentRows = nullptr;
  // The function's value and slope at an abscissa, which a screen reader says.
  GraphValueAt graphValue = nullptr;
  // The kind's full name and its formula for a screen reader, marked like itemText; the formula's
  // placeholders {k}, {100k}, {500k}, {s} and {b} stand for the scale, its products, the period
  // divisor and the base.
  const char* fullName = "";
  const char* formula = "";
};

// The catalogues' context of the kinds' item texts.
inline constexpr char kItemTextContext[] = "KindTraits";

const KindTraits& TraitsOf(TFunctionKind kind);

// How many kinds the pick list offers, and the kind of one of its indexes; an index outside
// them selects nothing.
int KindCount();
std::optional<TFunctionKind> KindFromIndex(int itemIndex);

// The origin of the frame that a kind is drawn in.
Point FrameOrigin(TFunctionKind kind, const PlotParams& p);

}  // namespace krivona
