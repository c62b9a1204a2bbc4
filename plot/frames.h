#pragma once

#include "coord.h"
#include "function_kind.h"
#include "plot_params.h"

namespace krivona {

// The three placements of the mathematical origin, computed afresh from W and H.
inline Point CentreOrigin(const PlotParams& p) {
  return {p.W / 2, p.H / 2};
}
inline Point BottomOrigin(const PlotParams& p) {
  return {p.W / 2, p.H - 100};
}
inline Point LeftOrigin(const PlotParams& p) {
  return {100, p.H / 2};
}

// The origin of the frame that a kind is drawn in.
Point FrameOrigin(TFunctionKind kind, const PlotParams& p);

}  // namespace krivona
