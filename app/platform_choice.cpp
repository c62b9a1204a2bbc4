// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "platform_choice.h"

namespace krivona {

// Gives "xcb;wayland" only when both platform values are empty and an X display is named, as with
// ":0"; an unset variable and an empty one count alike.
std::optional<QByteArray> PlatformToRequest(const QByteArray& qpaPlatform,
                                            const QByteArray& commandLinePlatform,
                                            const QByteArray& xDisplay) {
  if (!qpaPlatform.isEmpty() || !commandLinePlatform.isEmpty() || xDisplay.isEmpty())
    return std::nullopt;
  return QByteArrayLiteral("xcb;wayland");
}

}  // namespace krivona
