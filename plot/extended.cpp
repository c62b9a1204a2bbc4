// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "extended.h"

#include <cmath>

namespace krivona {

Row Round(Extended value) {
  if (std::isnan(value)) return 0;
  // Every value short of the limit rounds to at most the limit itself.
  if (value >= static_cast<Extended>(kRowLimit)) return kRowLimit;
  if (value <= -static_cast<Extended>(kRowLimit)) return -kRowLimit;
  // In the default rounding mode, to nearest with ties to even. llrintl rounds and converts in
  // one instruction; rounding first and then converting would switch the processor to
  // truncation and back for the conversion, a switch that stalls the pipeline.
  return std::llrintl(value);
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
