// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "dirty_tiles.h"

#include <algorithm>
#include <bit>

namespace krivona {

namespace {

// Keeps one bit per tile in 64-bit words, row by row. Reset sizes the grid, and until then Add
// marks nothing. Add sets bits and widens the range firstRow_ to lastRow_, so that Clear and the
// visitors skip untouched rows; NextRun turns bits back into runs of columns.
constexpr int TilesFor(int pixels, int tile) {
  // Rounds up so that a partial tile at the edge counts: 65 pixels in tiles of 32 need (65 + 31) /
  // 32 = 3.
  return (pixels + tile - 1) / tile;
}

}  // namespace

void DirtyTiles::Reset(QSize size) {
  if (size != size_) {
    size_ = size;
    columns_ = size.isEmpty() ? 0 : TilesFor(size.width(), tile_);
    rows_ = size.isEmpty() ? 0 : TilesFor(size.height(), tile_);
    wordsPerRow_ = TilesFor(columns_, kWordBits);
    bits_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(wordsPerRow_), 0);
    band_.assign(static_cast<std::size_t>(wordsPerRow_), 0);
    firstRow_ = 0;
    lastRow_ = -1;
    return;
  }
  Clear();
}

void DirtyTiles::Add(const QRect& pixels) {
  const int left = std::max(pixels.left(), 0), right = std::min(pixels.right(), size_.width() - 1);
  const int top = std::max(pixels.top(), 0), bottom = std::min(pixels.bottom(), size_.height() - 1);
  if (left > right || top > bottom) return;
  const int firstColumn = left >> shift_, lastColumn = right >> shift_;
  const int firstRow = top >> shift_, lastRow = bottom >> shift_;
  const int firstWord = firstColumn / kWordBits, lastWord = lastColumn / kWordBits;
  for (int row = firstRow; row <= lastRow; ++row) {
    Word* words = RowWords(row);
    for (int word = firstWord; word <= lastWord; ++word) {
      const int low = word == firstWord ? firstColumn % kWordBits : 0;
      const int high = word == lastWord ? lastColumn % kWordBits : kWordBits - 1;
      // Shifting a word by 64 is undefined, so a full word is handled apart. Columns 3 to 5 give
      // (1 << 3) - 1 = 7, which is then shifted up by 3.
      const Word ones =
          high - low + 1 == kWordBits ? ~Word{0} : ((Word{1} << (high - low + 1)) - 1);
      words[word] |= ones << low;
    }
  }
  // The empty range 0 to -1 must not be merged: min would keep row 0 for a rectangle that starts
  // at row 5.
  if (Empty()) {
    firstRow_ = firstRow;
    lastRow_ = lastRow;
  } else {
    firstRow_ = std::min(firstRow_, firstRow);
    lastRow_ = std::max(lastRow_, lastRow);
  }
}

void DirtyTiles::Clear() {
  if (Empty()) return;
  std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(firstRow_) * wordsPerRow_,
            bits_.begin() + static_cast<std::ptrdiff_t>(lastRow_ + 1) * wordsPerRow_, Word{0});
  firstRow_ = 0;
  lastRow_ = -1;
}

bool DirtyTiles::NextRun(int row, int column, int& first, int& last) const {
  return NextRun(RowWords(row), wordsPerRow_, columns_, column, first, last);
}

bool DirtyTiles::NextRun(const Word* words, int wordCount, int columns, int column, int& first,
                         int& last) {
  // The first dirty tile at or after `column`.
  int word = column / kWordBits;
  if (word >= wordCount) return false;
  // Masks off the columns before the start, so that a run already returned is not found again.
  Word bits = words[word] & (~Word{0} << (column % kWordBits));
  while (bits == 0) {
    if (++word == wordCount) return false;
    bits = words[word];
  }
  first = word * kWordBits + std::countr_zero(bits);
  // The first clean tile after it.
  int offset = first % kWordBits;
  Word clean = ~words[word] & (~Word{0} << offset);
  while (clean == 0) {
    if (++word == wordCount) {
      last = columns - 1;
      return true;
    }
    clean = ~words[word];
  }
  // The clean tile lies one past the run: with bits 2 to 4 set, first is 2, the clean column 5 and
  // last 4.
  last = std::min(word * kWordBits + std::countr_zero(clean), columns) - 1;
  return true;
}

}  // namespace krivona
