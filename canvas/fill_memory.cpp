// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "fill_memory.h"

namespace krivona {

void FillMemory::Remember(const Fill& fill, QSize size) {
  // A row of tiles holds at most every other tile as a run of its own.
  const int columns = (std::max(size.width(), 0) >> kTileShift) + 1;
  runs_.reserve(static_cast<std::size_t>(columns / 2 + 1));
  tiles_.Reset(size);
  fill_ = fill;
  size_ = size;
  remembers_ = true;
}

}  // namespace krivona
