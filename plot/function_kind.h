// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

namespace krivona {

// The functions of the pick list, in the order of its items.
enum class TFunctionKind {
  fkParabola,
  fkCubicParabola,
  fkHyperbola,
  fkExponential,
  fkLogarithm,
  fkSine,
  fkCosine,
};

}  // namespace krivona
