// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <optional>

namespace krivona {

// The Qt platform to ask for before the application object exists. The window must stand at the
// screen's top-left corner, which a Wayland compositor does not let a client choose, so the X11
// platform (XWayland inside a Wayland session) comes first wherever an X display is named, with
// Wayland as the fallback if it cannot connect. A platform the user chose (QT_QPA_PLATFORM, or
// -platform on the command line) stays; without an X display Qt's own choice stays.
// `xDisplay` is the one -display names, else DISPLAY's.
// Returns the value for QT_QPA_PLATFORM, or nothing to leave it alone.
std::optional<QByteArray> PlatformToRequest(const QByteArray& qpaPlatform,
                                            const QByteArray& commandLinePlatform,
                                            const QByteArray& xDisplay);

}  // namespace krivona
