// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <sys/resource.h>

#include <QString>
#include <optional>

namespace krivona {

// A limit of the process as getrlimit() gives it.
struct Limit {
  rlim_t soft = RLIM_INFINITY;
  rlim_t hard = RLIM_INFINITY;
};

// What the program needs of a limit, and the soft limit it raises a smaller one to where the
// hard limit allows. A start was measured to use 12 descriptors and under 128 KiB of stack; the
// file dialog, the screen reader's bus, Qt's threads and a sanitizer's build need more.
struct LimitNeed {
  int resource;       // RLIMIT_NOFILE or RLIMIT_STACK
  rlim_t least;       // below this the program does not start
  rlim_t usual;       // what a soft limit below `least` is raised to, at most the hard limit
  const char* shell;  // the shell's option of `ulimit` for it
  rlim_t shellUnit;   // the unit of that option, in the limit's own unit
};
inline constexpr LimitNeed kFileLimit{RLIMIT_NOFILE, 64, 1024, "-n", 1};
inline constexpr LimitNeed kStackLimit{RLIMIT_STACK, 512 * 1024, 8 * 1024 * 1024, "-s", 1024};

// The soft limit to set, when the current one is too small and the hard one allows enough;
// nothing when the current one is enough or cannot be raised far enough.
std::optional<rlim_t> RaisedLimit(const LimitNeed& need, Limit current);

// Whether the program can run with the limit, raised as above where it may be.
bool LimitSuffices(const LimitNeed& need, Limit current);

// The one line that refuses a start under a hard limit too small for the program.
QString LimitRefusal(const QString& program, const LimitNeed& need, Limit current);

// Before anything else in main(): raises a soft limit that is too small where the hard one
// allows it, starting the program again for a stack limit (which sets the size of the stacks
// of the main thread and of every thread when it starts), or gives the status 1 after the
// refusal's line when the hard limit is too small or the program cannot start again.
std::optional<int> EnsureResourceLimits(const QString& program, char* argv[]);

}  // namespace krivona
