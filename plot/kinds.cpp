// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds.h"

#include <array>

#include "kinds/cosine.h"
#include "kinds/cubic_parabola.h"
#include "kinds/exponential.h"
#include "kinds/hyperbola.h"
#include "kinds/logarithm.h"
#include "kinds/parabola.h"
#include "kinds/sine.h"

namespace krivona {

namespace {

// In the order of TFunctionKind, which is the order of the pick list's items.
constexpr std::array kKinds{
    &kParabola, &kCubicParabola, &kHyperbola, &kExponential, &kLogarithm, &kSine, &kCosine,
};

}  // namespace

const KindTraits& TraitsOf(TFunctionKind kind) {
  return *kKinds.at(static_cast<std::size_t>(kind));
}

int KindCount() {
  return static_cast<int>(kKinds.size());
}

std::optional<TFunctionKind> KindFromIndex(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= KindCount()) return std::nullopt;
  return static_cast<TFunctionKind>(itemIndex);
}

Point FrameOrigin(TFunctionKind kind, const PlotParams& p) {
  return TraitsOf(kind).frame->origin(p);
}

}  // namespace krivona
