// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "platform_choice.h"

namespace krivona {

std::optional<QByteArray> PlatformToRequest(const QByteArray& qpaPlatform,
                                            const QList<QByteArray>& arguments,
                                            const QByteArray& display) {
  if (!qpaPlatform.isEmpty() || display.isEmpty()) return std::nullopt;
  // Qt reads the option's value from the next argument; the first argument is the program.
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "-platform" || arguments[i] == "--platform") return std::nullopt;
  return QByteArrayLiteral("xcb;wayland");
}

}  // namespace krivona
