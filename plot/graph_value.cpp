// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "graph_value.h"

#include "kinds.h"

namespace krivona {

std::optional<GraphValue> GraphValueFor(TFunctionKind kind, Coord x, const PlotParams& p) {
  return TraitsOf(kind).graphValue(x, p);
}

}  // namespace krivona
