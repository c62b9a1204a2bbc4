// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRect>
#include <array>
#include <cstddef>

namespace krivona {

class DamageSink;

// Gathers the runs of pixels that a shape changed, row by row, into a few boxes per band of
// rows, and tells the sink of each box once its band is done: a fill over a picture that mostly
// holds its colour already reports the few places that changed, not its whole box.
class ChangedRuns {
 public:
  // Rows of one band, and the columns between two runs that still join them into one box.
  static constexpr int kBandRows = 32;
  static constexpr int kJoinGap = 16;

  explicit ChangedRuns(DamageSink* sink) : sink_(sink) {}
  ChangedRuns(const ChangedRuns&) = delete;
  ChangedRuns& operator=(const ChangedRuns&) = delete;
  ~ChangedRuns() { Flush(); }

  bool Wanted() const { return sink_ != nullptr; }
  // Columns first..last of `row` changed.
  void Add(int row, int first, int last);
  // Reports the boxes gathered so far.
  void Flush();

 private:
  static constexpr std::size_t kBoxes = 8;

  DamageSink* sink_;
  std::array<QRect, kBoxes> boxes_{};
  std::size_t count_ = 0;
  int bandTop_ = 0;
};

}  // namespace krivona
