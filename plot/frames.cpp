// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "frames.h"

#include "axes.h"

namespace krivona {

const CoordinateFrame kCentreFrame{&CentreOrigin, &DrawAxesCentre, false};
const CoordinateFrame kBottomFrame{&BottomOrigin, &DrawAxesBottom, false};
const CoordinateFrame kLeftFrame{&LeftOrigin, &DrawAxesLeft, true};

}  // namespace krivona
