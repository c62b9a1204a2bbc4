// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "kinds.h"

#include <QtGlobal>
#include <array>

#include "curves.h"
#include "tangents.h"

namespace krivona {

namespace {

// Kind, pick-list text (translated where the list is filled), frame, period slider, where the graph
// has points, curve row, curve routine, tangent rows, tangent routine.
constexpr std::array kKinds{
    KindTraits{TFunctionKind::fkParabola, QT_TRANSLATE_NOOP("KindTraits", "Парабола"),
               &kBottomFrame, false, &EveryAbscissa, &ParabolaRow, &DrawParabola,
               &ParabolaTangentRows, &DrawParabolaTangent},
    KindTraits{TFunctionKind::fkCubicParabola, QT_TRANSLATE_NOOP("KindTraits", "Кубич. парабола"),
               &kCentreFrame, false, &EveryAbscissa, &CubicParabolaRow, &DrawCubicParabola,
               &CubicParabolaTangentRows, &DrawCubicParabolaTangent},
    KindTraits{TFunctionKind::fkHyperbola, QT_TRANSLATE_NOOP("KindTraits", "Гипербола"),
               &kCentreFrame, false, &HyperbolaHasPoint, &HyperbolaRow, &DrawHyperbola,
               &HyperbolaTangentRows, &DrawHyperbolaTangent},
    KindTraits{TFunctionKind::fkExponential, QT_TRANSLATE_NOOP("KindTraits", "Показательная"),
               &kBottomFrame, false, &EveryAbscissa, &ExponentialRow, &DrawExponential,
               &ExponentialTangentRows, &DrawExponentialTangent},
    KindTraits{TFunctionKind::fkLogarithm, QT_TRANSLATE_NOOP("KindTraits", "Логарифмическая"),
               &kLeftFrame, false, &LogarithmHasPoint, &LogarithmRow, &DrawLogarithm,
               &LogarithmTangentRows, &DrawLogarithmTangent},
    KindTraits{TFunctionKind::fkSine, QT_TRANSLATE_NOOP("KindTraits", "Синус"), &kCentreFrame, true,
               &EveryAbscissa, &SineRow, &DrawSine, &SineTangentRows, &DrawSineTangent},
    KindTraits{TFunctionKind::fkCosine, QT_TRANSLATE_NOOP("KindTraits", "Косинус"), &kCentreFrame,
               true, &EveryAbscissa, &CosineRow, &DrawCosine, &CosineTangentRows,
               &DrawCosineTangent},
};

// Rows stand in the order of the kinds, so a kind's row is found by its number.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(InKindOrder());

}  // namespace

const KindTraits& TraitsOf(TFunctionKind kind) {
  return kKinds.at(static_cast<std::size_t>(kind));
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
