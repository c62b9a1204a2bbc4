// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace krivona {

namespace {

constexpr qsizetype kLargePage = qsizetype{2} << 20;
// Smaller pictures span few pages; larger ones are left to Qt, which refuses what it cannot hold.
constexpr qsizetype kFewestBytes = 2 * kLargePage;
constexpr qsizetype kMostBytes = qsizetype{1} << 30;
// The pixels start one cache line into their first page. Qt copies the picture row by row into
// the window's backing store, which starts 16 bytes into a page when it comes from the heap; with
// the target's rows a few bytes past the source's within a page, the processor takes each load
// of the source for a read of the store it has just made (their addresses agree in the low 12
// bits) and waits for it, which made that copy ten times slower.
constexpr qsizetype kFirstPixel = 64;

void Release(void* memory) {
  std::free(memory);
}

}  // namespace

QImage NewRgb32Image(int width, int height) {
  const qsizetype bytesPerLine = qsizetype{width} * 4;
  const qsizetype bytes = bytesPerLine * height;
  if (width <= 0 || height <= 0 || bytes < kFewestBytes || bytes > kMostBytes)
    return QImage(width, height, QImage::Format_RGB32);
  const qsizetype reserved = (kFirstPixel + bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, static_cast<std::size_t>(reserved));
  if (memory == nullptr) return QImage(width, height, QImage::Format_RGB32);
  // Only a request: without large pages the memory is ordinary memory.
  madvise(memory, static_cast<std::size_t>(reserved), MADV_HUGEPAGE);
  QImage image(static_cast<uchar*>(memory) + kFirstPixel, width, height, bytesPerLine,
               QImage::Format_RGB32, Release, memory);
  if (image.isNull()) Release(memory);
  return image;
}

}  // namespace krivona
