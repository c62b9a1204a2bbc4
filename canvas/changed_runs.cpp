// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "changed_runs.h"

#include <limits>

#include "damage_sink.h"

namespace krivona {

namespace {

// The columns that lie between a box and a run, 0 when they meet or overlap.
int ColumnGap(const QRect& box, int first, int last) {
  if (last < box.left()) return box.left() - last - 1;
  if (first > box.right()) return first - box.right() - 1;
  return 0;
}

}  // namespace

void ChangedRuns::Add(int row, int first, int last) {
  if (sink_ == nullptr) return;
  if (count_ > 0 && (row < bandTop_ || row >= bandTop_ + kBandRows)) Flush();
  if (count_ == 0) bandTop_ = row;
  const QRect run(QPoint(first, row), QPoint(last, row));
  std::size_t nearest = 0;
  int nearestGap = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < count_; ++i) {
    const int gap = ColumnGap(boxes_[i], first, last);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = i;
    }
  }
  if (nearestGap <= kJoinGap || count_ == kBoxes) {
    boxes_[nearest] |= run;
  } else {
    boxes_[count_++] = run;
  }
}

void ChangedRuns::Flush() {
  for (std::size_t i = 0; i < count_; ++i) sink_->Damaged(boxes_[i]);
  count_ = 0;
}

}  // namespace krivona
