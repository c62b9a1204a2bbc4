// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

struct KindTraits;

// A kind's graph row at abscissa x (pixels right of the frame's origin column), the height
// measured up from the frame's origin row. Each kind has one: its curve, the guide lines and its
// tangent's marker all use it.
using CurveRowAt = Row (*)(Coord x, Coord originRow, const PlotParams& p);

// Where a kind's graph has a point, by abscissa.
using HasPointAt = bool (*)(Coord x, const PlotParams& p);
bool EveryAbscissa(Coord x, const PlotParams& p);

// The graph's row at screen column c, or nothing where the kind's graph has no point there.
std::optional<Row> CurveRow(const KindTraits& kind, Coord column, const PlotParams& p);
std::optional<Row> CurveRow(TFunctionKind kind, Coord column, const PlotParams& p);

}  // namespace krivona
