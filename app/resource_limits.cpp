// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "resource_limits.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace krivona {

namespace {

// RLIM_INFINITY is tested by itself, so the answer does not rest on how the platform encodes it.
bool AtLeast(rlim_t limit, rlim_t least) {
  return limit == RLIM_INFINITY || limit >= least;
}

QString Amount(const LimitNeed& need, rlim_t value) {
  if (value == RLIM_INFINITY) return QStringLiteral("unlimited");
  return need.resource == RLIMIT_STACK ? QStringLiteral("%1 KiB").arg(value / 1024)
                                       : QString::number(value);
}

void WriteLine(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace

// With kFileLimit, a soft limit of 32 under a hard one of 512 becomes 512, under 4096 it becomes
// 1024, and a soft limit of 64 is left as it is.
std::optional<rlim_t> RaisedLimit(const LimitNeed& need, Limit current) {
  if (AtLeast(current.soft, need.least) || !AtLeast(current.hard, need.least)) return std::nullopt;
  return current.hard == RLIM_INFINITY ? need.usual : std::min(current.hard, need.usual);
}

bool LimitSuffices(const LimitNeed& need, Limit current) {
  return AtLeast(current.hard, need.least);
}

QString LimitRefusal(const QString& program, const LimitNeed& need, Limit current) {
  const QString what = need.resource == RLIMIT_STACK
                           ? QStringLiteral("the stack may grow to %1 only")
                           : QStringLiteral("only %1 files may be open at once");
  // The figures after ulimit are in the shell's unit: a hard stack limit of 262144 bytes reads
  // "ulimit -s 256", against the 512 needed. Callers pass a hard limit below `least`, so the
  // division never meets RLIM_INFINITY.
  return QStringLiteral(
             "%1: cannot start: %2 (ulimit %3 %4), and the program needs %5; raise "
             "the limit with ulimit %3 %6 or more")
      .arg(program, what.arg(Amount(need, current.hard)), QLatin1String(need.shell),
           QString::number(current.hard / need.shellUnit), Amount(need, need.least),
           QString::number(need.least / need.shellUnit));
}

std::optional<int> EnsureResourceLimits(const QString& program, char* argv[]) {
  bool startAgain = false;
  for (const LimitNeed& need : {kFileLimit, kStackLimit}) {
    rlimit value{};
    // A limit that cannot be read does not stop the start.
    if (::getrlimit(need.resource, &value) != 0) continue;
    const Limit current{value.rlim_cur, value.rlim_max};
    if (!LimitSuffices(need, current)) {
      WriteLine(LimitRefusal(program, need, current));
      return 1;
    }
    const std::optional<rlim_t> raised = RaisedLimit(need, current);
    if (!raised) continue;
    value.rlim_cur = *raised;
    if (::setrlimit(need.resource, &value) != 0) {
      // The soft limit stands in for the hard one here, because after the failed call it is the
      // one that stays in force and that the line must name.
      WriteLine(LimitRefusal(program, need, {current.soft, current.soft}));
      return 1;
    }
    // A new descriptor limit holds at once in the running process; only the stack's needs a new
    // start.
    startAgain = startAgain || need.resource == RLIMIT_STACK;
  }
  // Limits survive execv, so the restarted program finds its soft stack limit large enough, raises
  // nothing and returns here instead of starting itself again.
  if (!startAgain) return std::nullopt;
  ::execv("/proc/self/exe", argv);
  // Reached only when execv fails, as it does not return otherwise.
  WriteLine(QStringLiteral("%1: cannot start again with a larger stack: %2")
                .arg(program, QString::fromLocal8Bit(std::strerror(errno))));
  return 1;
}

}  // namespace krivona
