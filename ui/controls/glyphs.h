// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>

namespace krivona {

// The 26 x 26 black-on-white pictures of the direction buttons, and the 9 x 6 arrows of the
// spin button on their olive ground. White (olive for the arrows) is the transparent colour.
QImage BackwardGlyph();
QImage PauseGlyph();
QImage ForwardGlyph();
QImage UpArrowGlyph();
QImage DownArrowGlyph();

}  // namespace krivona
