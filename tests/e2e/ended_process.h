// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QProcess>
#include <QString>

namespace krivona::e2e {

// How a program that must end by itself ended.
struct Ended {
  QString fault;  // empty when it ended by itself in time
  int status = -1;
  QString output;
  QString error;
};

// What `process` left once the wait for its end is over: one that has not `finished` is ended,
// and the fault says that it ran past `limitMs`; one ended by a signal is a fault too.
Ended EndOf(QProcess& process, bool finished, qint64 limitMs);

}  // namespace krivona::e2e
