// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "canvas.h"
#include "coord.h"
#include "curve_rows.h"
#include "frames.h"
#include "function_kind.h"
#include "plot_params.h"
#include "tangent_rows.h"

namespace krivona {

// What sets one function kind apart: its item in the pick list, its frame, its graph and its
// tangent. Each kind has hand-written routines of its own; its row names them, and every choice
// by kind reads the row. A new kind is a new row and its routines.
struct KindTraits {
  TFunctionKind kind = TFunctionKind::fkParabola;
  const char* itemText = "";  // UTF-8, in the catalogues' context kItemTextContext
  const CoordinateFrame* frame = nullptr;
  bool showsPeriod = false;  // the period slider applies
  HasPointAt hasPoint = nullptr;
  CurveRowAt curveRow = nullptr;
  void (*drawCurve)(Canvas& canvas, const PlotParams& p) = nullptr;
  TangentRowsAt tangentRows = nullptr;
  std::optional<Coord> (*drawTangent)(Canvas& canvas, const PlotParams& p, Coord X) = nullptr;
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
