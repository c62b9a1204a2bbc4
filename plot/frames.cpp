#include "frames.h"

namespace krivona {

Point FrameOrigin(TFunctionKind kind, const PlotParams& p) {
  switch (kind) {
    case TFunctionKind::fkParabola:
    case TFunctionKind::fkExponential:
      return BottomOrigin(p);
    case TFunctionKind::fkLogarithm:
      return LeftOrigin(p);
    case TFunctionKind::fkCubicParabola:
    case TFunctionKind::fkHyperbola:
    case TFunctionKind::fkSine:
    case TFunctionKind::fkCosine:
      break;
  }
  return CentreOrigin(p);
}

}  // namespace krivona
