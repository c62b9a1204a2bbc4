// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDeadlineTimer>
#include <algorithm>

namespace krivona::e2e {

// An end-to-end test's whole run ends itself in time for the 90 seconds that CTest allows it.
constexpr qint64 kRunBudgetMs = 85'000;
// How long any one condition may take to come true on a loaded machine.
constexpr qint64 kConditionMs = 10'000;

// The sooner of `ms` from now and the end of the run.
inline QDeadlineTimer WithinRun(qint64 ms, const QDeadlineTimer& run) {
  return std::min(QDeadlineTimer(ms), run, [](const QDeadlineTimer& a, const QDeadlineTimer& b) {
    return a.deadline() < b.deadline();
  });
}

}  // namespace krivona::e2e
