// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "ended_process.h"

#include "desktop.h"

namespace krivona::e2e {

// Records how a process ended once the wait for it is over. An overdue one goes through
// Desktop::End() first, so its exit code and streams are read after that and include output
// printed before the stop.
Ended EndOf(QProcess& process, bool finished, qint64 limitMs) {
  Ended ended;
  if (!finished) {
    ended.fault = QStringLiteral("still running after %1 ms").arg(limitMs);
    Desktop::End(process);
  } else if (process.exitStatus() != QProcess::NormalExit) {
    ended.fault = QStringLiteral("ended by a signal instead of with a status");
  }
  // Means nothing after a signal, so look at fault first.
  ended.status = process.exitCode();
  ended.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  ended.error = QString::fromLocal8Bit(process.readAllStandardError());
  return ended;
}

}  // namespace krivona::e2e
