// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "marked_processes.h"

#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>

namespace krivona::e2e {

namespace {

// Gone, or a zombie that only waits for its parent: the state follows the name in /proc/PID/stat,
// which is in parentheses and may hold spaces and parentheses itself.
bool Ended(pid_t pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = file.readAll();
  const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
  return state.isEmpty() || state == "Z" || state == "X";
}

}  // namespace

QList<pid_t> MarkedProcesses(const QByteArray& entry) {
  QList<pid_t> marked;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& name : entries) {
    bool number = false;
    const pid_t pid = static_cast<pid_t>(name.toInt(&number));
    if (!number) continue;
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(entry))
      marked += pid;
  }
  return marked;
}

void EndProcesses(const QList<pid_t>& processes, int graceMs) {
  for (const pid_t pid : processes)
    if (!Ended(pid)) kill(pid, SIGTERM);
  const QDeadlineTimer grace(graceMs);
  while (!std::all_of(processes.begin(), processes.end(), Ended) && !grace.hasExpired())
    QThread::msleep(20);
  for (const pid_t pid : processes)
    if (!Ended(pid)) kill(pid, SIGKILL);
}

}  // namespace krivona::e2e
