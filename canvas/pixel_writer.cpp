// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "pixel_writer.h"

#include <algorithm>

#include "changed_runs.h"
#include "pixel_lanes.h"

namespace krivona {

namespace {

bool IsXrgb32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PixelWriter::PixelWriter(QImage& image) {
  if (image.isNull()) return;
  if (!IsXrgb32(image.format())) image.convertTo(QImage::Format_RGB32);
  bits_ = image.bits();
  if (bits_ == nullptr) return;
  bytesPerLine_ = image.bytesPerLine();
  width_ = image.width();
  height_ = image.height();
}

std::optional<PixelWriter::Span> PixelWriter::Clip(Int128 y, Int128 first, Int128 last) const {
  if (y < 0 || y >= height_) return std::nullopt;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, width_ - 1);
  if (first > last) return std::nullopt;
  return Span{static_cast<int>(y), static_cast<int>(first), static_cast<int>(last)};
}

void PixelWriter::FillSpan(Int128 y, Int128 first, Int128 last, QRgb color) {
  if (const auto span = Clip(y, first, last))
    std::fill(Row(span->row) + span->first, Row(span->row) + span->last + 1, Opaque(color));
}

void PixelWriter::FillSpan(Int128 y, Int128 first, Int128 last, QRgb color, ChangedRuns& changes) {
  const auto span = Clip(y, first, last);
  if (!span) return;
  std::fill(Row(span->row) + span->first, Row(span->row) + span->last + 1, Opaque(color));
  changes.Add(span->row, span->first, span->last);
}

namespace {

// Long stretches that hold the colour are passed over in large chunks, runs that do not in
// smaller ones.
constexpr int kSkip = 64;
constexpr int kChunk = 16;

}  // namespace

// Runs of differing pixels are found a chunk at a time where the row allows: past pixels that
// hold the colour already, then along the pixels that do not.
void PixelWriter::FillChangedSpan(Int128 y, Int128 first, Int128 last, QRgb color,
                                  ChangedRuns& changes) {
  const auto span = Clip(y, first, last);
  if (!span) return;
  const int rowIndex = span->row;
  const int end = span->last + 1;
  const QRgb stored = Opaque(color);
  QRgb* row = Row(rowIndex);
  int x = span->first;
  while (x < end) {
    while (x + kSkip <= end && AllHold(row + x, kSkip, stored)) x += kSkip;
    while (x < end && row[x] == stored) ++x;
    if (x == end) return;
    const int runFirst = x;
    while (x + kChunk <= end && NoneHolds(row + x, kChunk, stored)) x += kChunk;
    while (x < end && row[x] != stored) ++x;
    std::fill(row + runFirst, row + x, stored);
    changes.Add(rowIndex, runFirst, x - 1);
  }
}

}  // namespace krivona
