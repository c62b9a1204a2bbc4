// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRgb>

namespace krivona {

// The four colours the drawing uses, with the values of the classic 16-colour palette.
inline constexpr QRgb clBlack = qRgb(0, 0, 0);
inline constexpr QRgb clBlue = qRgb(0, 0, 255);
inline constexpr QRgb clGreen = qRgb(0, 128, 0);
inline constexpr QRgb clWhite = qRgb(255, 255, 255);

}  // namespace krivona
