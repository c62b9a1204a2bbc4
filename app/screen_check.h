// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace krivona {

// The one line that refuses a start on a screen too small for the window, or without a screen
// (an empty size), or nothing. The window's outer rectangle is the screen less its bottom rows
// that stay free; where nothing is left of it (a screen of 30 rows or fewer) the window could
// never be shown.
std::optional<QString> ScreenRefusal(const QString& program, const QString& platform,
                                     QSize deviceScreen);

// The primary screen's size in device pixels, which the window is sized to; empty without one.
QSize PrimaryScreenDeviceSize();

}  // namespace krivona
