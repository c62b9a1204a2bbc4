// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace krivona {

// A region of an image's pixels as a grid of square tiles, each dirty or clean: adding a
// rectangle marks every tile it touches, so the region holds all that was added and at most the
// rest of those tiles. Adding and clearing never allocate; only a new image size does.
class DirtyTiles {
 public:
  // Tiles 2^shift pixels wide and high.
  explicit DirtyTiles(int shift) : shift_(shift), tile_(1 << shift) {}

  // An empty region of an image of `size`.
  void Reset(QSize size);
  bool Empty() const { return firstRow_ > lastRow_; }

  // The part of `pixels` that lies in the image is added.
  void Add(const QRect& pixels);
  void Clear();

  // Calls visit(rect) for every run of dirty tiles along a row of tiles, clipped to the image,
  // row by row from the top; the rectangles are disjoint and hold the whole region.
  template <typename Visit>
  void ForEachRun(Visit&& visit) const;

  // Calls visit(rect) for every run of tiles dirty in any row of a band of `bandRows` rows of
  // tiles, the rectangle as high as the band, clipped to the image, band by band from the top:
  // fewer and larger rectangles than the runs, disjoint, holding the whole region.
  template <typename Visit>
  void ForEachBandRun(int bandRows, Visit&& visit);

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  const Word* RowWords(int row) const {
    return bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsPerRow_);
  }
  Word* RowWords(int row) {
    return bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsPerRow_);
  }
  // The tile columns first..last of a row of tiles, both inclusive, from `column` on: the next
  // run at or after `column`, or false when there is none.
  bool NextRun(int row, int column, int& first, int& last) const;
  // The same in a row of `wordCount` words holding `columns` tiles.
  static bool NextRun(const Word* words, int wordCount, int columns, int column, int& first,
                      int& last);

  int shift_;
  int tile_;
  QSize size_;
  int columns_ = 0;
  int rows_ = 0;
  int wordsPerRow_ = 0;
  std::vector<Word> bits_;
  // One row of tiles: the union of a band's rows.
  std::vector<Word> band_;
  // The rows of tiles that may hold a dirty tile.
  int firstRow_ = 0;
  int lastRow_ = -1;
};

template <typename Visit>
void DirtyTiles::ForEachRun(Visit&& visit) const {
  for (int row = firstRow_; row <= lastRow_; ++row) {
    int first = 0;
    int last = -1;
    while (NextRun(row, last + 1, first, last)) {
      const QRect tiles(first * tile_, row * tile_, (last - first + 1) * tile_, tile_);
      visit(tiles & QRect(QPoint(0, 0), size_));
    }
  }
}

template <typename Visit>
void DirtyTiles::ForEachBandRun(int bandRows, Visit&& visit) {
  for (int top = firstRow_; top <= lastRow_; top += bandRows) {
    const int bottom = std::min(lastRow_, top + bandRows - 1);
    Word* band = band_.data();
    std::copy_n(RowWords(top), wordsPerRow_, band);
    for (int row = top + 1; row <= bottom; ++row) {
      const Word* words = RowWords(row);
      for (int word = 0; word < wordsPerRow_; ++word) band[word] |= words[word];
    }
    int first = 0;
    int last = -1;
    while (NextRun(band, wordsPerRow_, columns_, last + 1, first, last)) {
      const QRect tiles(first * tile_, top * tile_, (last - first + 1) * tile_,
                        (bottom - top + 1) * tile_);
      visit(tiles & QRect(QPoint(0, 0), size_));
    }
  }
}

}  // namespace krivona
