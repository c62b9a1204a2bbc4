// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QVersionNumber>

namespace krivona {

// Whether Qt's AT-SPI bridge must be kept on from the start, so that a screen reader that starts
// after the program still finds it. Qt before 6.5 reads the session's "accessibility enabled"
// state once, when the AT-SPI bus appears, and never follows a later change: a reader that
// started afterwards would meet a program it cannot read. Nothing to do where the user already
// asked for the bridge to be on.
bool KeepsAccessibilityBridgeOn(const QVersionNumber& qt, bool alreadyAsked);

// Before the application object: asks Qt to keep its bridge on where KeepsAccessibilityBridgeOn.
void KeepAccessibilityBridgeOnIfNeeded();

}  // namespace krivona
