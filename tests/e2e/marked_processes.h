// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QList>

namespace krivona::e2e {

// The running processes whose environment holds `entry` ("NAME=value"). Every process inherits
// its starter's environment, so a mark set on the processes a test starts finds the daemons they
// start too: a bus's services, a window manager's helpers, whoever their parent is by now.
QList<pid_t> MarkedProcesses(const QByteArray& entry);

// Asks each process to end, then kills those still running after `graceMs`.
void EndProcesses(const QList<pid_t>& processes, int graceMs);

}  // namespace krivona::e2e
