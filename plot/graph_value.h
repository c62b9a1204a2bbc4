// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <optional>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The function a kind draws, taken exactly in its frame's pixels: its value y at abscissa x
// (upwards from the origin) and its derivative there, the rise of the graph per column.
struct GraphValue {
  Extended y = 0;
  Extended slope = 0;
};

// A kind's value and slope at abscissa x, or nothing where the function has no value.
using GraphValueAt = std::optional<GraphValue> (*)(Coord x, const PlotParams& p);

std::optional<GraphValue> GraphValueFor(TFunctionKind kind, Coord x, const PlotParams& p);

}  // namespace krivona
