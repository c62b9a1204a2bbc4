#pragma once

#include <optional>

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

// The kind of a pick-list index; an index outside 0..6 selects nothing.
std::optional<TFunctionKind> KindFromIndex(int itemIndex);

}  // namespace krivona
