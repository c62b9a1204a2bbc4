/*
 * Turns a pick-list index into its kind; fkCosine must stay the last enumerator.
 */
#include "function_kind.h"

namespace krivona {

std::optional<TFunctionKind> KindFromIndex(int itemIndex) {
  if (itemIndex < 0 || itemIndex > static_cast<int>(TFunctionKind::fkCosine)) return std::nullopt;
  return static_cast<TFunctionKind>(itemIndex);
}

}  // namespace krivona
