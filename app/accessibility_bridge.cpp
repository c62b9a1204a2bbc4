// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "accessibility_bridge.h"

#include <QtGlobal>

namespace krivona {

namespace {

// The variable with which Qt keeps its bridge on whatever the session's state says.
constexpr char kAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

}  // namespace

bool KeepsAccessibilityBridgeOn(const QVersionNumber& qt, bool alreadyAsked) {
  return !alreadyAsked && qt < QVersionNumber(6, 5);
}

void KeepAccessibilityBridgeOnIfNeeded() {
  if (KeepsAccessibilityBridgeOn(QVersionNumber::fromString(QString::fromLatin1(qVersion())),
                                 qEnvironmentVariableIsSet(kAlwaysOn)))
    qputenv(kAlwaysOn, "1");
}

}  // namespace krivona
