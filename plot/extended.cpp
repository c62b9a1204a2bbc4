// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "extended.h"

#include <cmath>

namespace krivona {

Row Round(Extended value) {
  if (std::isnan(value)) return 0;
  // The default rounding mode is to nearest with ties to even, which rintl follows. It is one
  // instruction, where nearbyintl also saves and restores the floating-point environment to
  // keep the inexact flag, which nothing here reads.
  const Extended rounded = std::rintl(value);
  if (rounded >= static_cast<Extended>(kRowLimit)) return kRowLimit;
  if (rounded <= -static_cast<Extended>(kRowLimit)) return -kRowLimit;
  return static_cast<Row>(rounded);
}

Row ClampRow(Int128 value) {
  if (value > kRowLimit) return kRowLimit;
  if (value < -kRowLimit) return -kRowLimit;
  return static_cast<Row>(value);
}

Extended Base(int k) {
  const Extended scaled = Ext(k) * 0.00004L;
  return scaled + 0.99L;
}

Extended LnBase(int k) {
  struct Last {
    int k;
    Extended ln;
  };
  // Each thread keeps its own, so nothing is shared.
  thread_local Last last{250, 0.0L};
  if (k != last.k) last = {k, std::log(Base(k))};
  return last.ln;
}

}  // namespace krivona
