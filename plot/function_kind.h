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
