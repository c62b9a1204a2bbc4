// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace krivona {

// The scale factors the window can be drawn at. At 32 the window's designed width of 660
// logical pixels is 21120 device pixels, within the 32767 of an X window; below 1/32 a logical
// pixel of the screen is less than a device pixel of the drawing's 32.
inline constexpr double kSmallestScaleFactor = 1.0 / 32;
inline constexpr double kLargestScaleFactor = 32;

// The scale factor that the value of an environment variable asks Qt for (QT_SCALE_FACTOR
// itself, QT_FONT_DPI over 96 pixels per inch), or nothing when it is not a number.
std::optional<double> RequestedScaleFactor(const char* variable, const QByteArray& value);

// The one line that refuses the variable's value, or nothing when Qt may have it: unset, or a
// finite factor within the range above.
std::optional<QString> ScaleFactorRefusal(const QString& program, const char* variable,
                                          const QByteArray& value);

// Before the application object: a QT_SCALE_FACTOR or QT_FONT_DPI that cannot work (zero,
// negative, infinite, not a number, absurdly large or small) is refused with one line on
// standard error and unset, so that Qt draws the window at factor 1.
void RefuseUnusableScaleFactors(const QString& program);

}  // namespace krivona
