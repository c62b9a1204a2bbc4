// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <algorithm>
#include <vector>

#include "damage_sink.h"
#include "dirty_tiles.h"
#include "wide_math.h"

namespace krivona {

// A canvas's memory of its last rectangle fill: the call, and the tiles of the image that any
// write touched after it ended. Outside those tiles the image still holds what the fill wrote,
// so the same fill on the same image again has to visit only those tiles to leave the same
// picture and change the same pixels.
//
// Every write of the canvas runs inside a Write, and reports what it changed through Damaged(),
// which passes it on to the canvas's sink. The image's cache key changes with every write that
// QImage sees, the canvas's own and any other, so a key that differs from the one the canvas's
// last write left means the image was written, taken away or replaced behind the canvas's back,
// and the fill is forgotten.
class FillMemory final : public DamageSink {
 public:
  // A rectangle fill as its rows see it: the edges after clamping, the pen's offsets, the colours.
  struct Fill {
    Int128 x1 = 0;
    Int128 y1 = 0;
    Int128 x2 = 0;
    Int128 y2 = 0;
    int low = 0;
    int high = 0;
    QRgb pen = 0;
    QRgb brush = 0;
    friend bool operator==(const Fill&, const Fill&) = default;
  };

  // Brackets one primitive's access to the image.
  class Write {
   public:
    Write(FillMemory& memory, const QImage& image) : memory_(memory), image_(image) {
      if (image.cacheKey() != memory.key_) memory.Forget();
    }
    Write(const Write&) = delete;
    Write& operator=(const Write&) = delete;
    ~Write() { memory_.key_ = image_.cacheKey(); }

   private:
    FillMemory& memory_;
    const QImage& image_;
  };

  void SetSink(DamageSink* sink) { sink_ = sink; }
  DamageSink* Sink() const { return sink_; }
  // Whether Damaged() has anything to do: tiles to mark or a sink to tell.
  bool Listening() const { return remembers_ || sink_ != nullptr; }

  void Damaged(const QRect& pixels) override {
    if (remembers_) tiles_.Add(pixels);
    if (sink_ != nullptr) sink_->Damaged(pixels);
  }

  // Whether `fill` repeats the remembered one on an image of the same size, with nothing written
  // since outside the tiles.
  bool Repeats(const Fill& fill, QSize size) const {
    return remembers_ && fill == fill_ && size == size_;
  }
  // `fill` has just been done on an image of `size`: nothing has been written since.
  void Remember(const Fill& fill, QSize size);
  void Forget() { remembers_ = false; }

  // Calls visit(y, first, last) for every row y of firstRow..lastRow and every run of tiles
  // written since the fill that crosses it, the runs of a row left to right, row by row from
  // the top; first..last are the run's columns.
  template <typename Visit>
  void ForEachWrittenSpan(Int128 firstRow, Int128 lastRow, Visit&& visit);

 private:
  struct Columns {
    int first = 0;
    int last = 0;
  };

  // Tiles of 16 pixels: a curve's tiles hold few pixels beyond its stroke.
  static constexpr int kTileShift = 4;

  DamageSink* sink_ = nullptr;
  bool remembers_ = false;
  Fill fill_;
  QSize size_;
  qint64 key_ = 0;
  DirtyTiles tiles_{kTileShift};
  // The runs of one row of tiles, with room for the most a row can hold.
  std::vector<Columns> runs_;
};

template <typename Visit>
void FillMemory::ForEachWrittenSpan(Int128 firstRow, Int128 lastRow, Visit&& visit) {
  int top = 0;
  int bottom = -1;
  const auto visitRows = [&] {
    for (Int128 y = std::max<Int128>(top, firstRow); y <= std::min<Int128>(bottom, lastRow); ++y) {
      for (const Columns& run : runs_) visit(y, run.first, run.last);
    }
    runs_.clear();
  };
  tiles_.ForEachRun([&](const QRect& run) {
    if (!runs_.empty() && run.top() != top) visitRows();
    top = run.top();
    bottom = run.bottom();
    runs_.push_back({run.left(), run.right()});
  });
  visitRows();
}

}  // namespace krivona
