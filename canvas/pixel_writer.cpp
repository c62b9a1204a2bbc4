#include "pixel_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "changed_runs.h"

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

void PixelWriter::FillSpan(Int128 y, Int128 first, Int128 last, QRgb color) {
  if (y < 0 || y >= height_) return;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, width_ - 1);
  if (first > last) return;
  QRgb* row = Row(static_cast<int>(y));
  std::fill(row + static_cast<int>(first), row + static_cast<int>(last) + 1, Opaque(color));
}

namespace {

// Four pixels at once, in the vector registers of whatever machine the compiler targets.
using Lanes = std::uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;
// Long stretches that hold the colour are passed over in large chunks, runs that do not in
// smaller ones.
constexpr int kSkip = 64;
constexpr int kChunk = 16;

Lanes Load(const QRgb* p) {
  Lanes lanes;
  std::memcpy(&lanes, p, sizeof lanes);
  return lanes;
}

bool AnyLane(Lanes lanes) {
  return (lanes[0] | lanes[1] | lanes[2] | lanes[3]) != 0;
}

// Whether all kSkip pixels from p hold `color`, and whether none of kChunk pixels does.
bool AllAre(const QRgb* p, QRgb color) {
  Lanes differs{};
  for (int i = 0; i < kSkip; i += kLanes) differs |= Load(p + i) ^ color;
  return !AnyLane(differs);
}
bool NoneIs(const QRgb* p, QRgb color) {
  Lanes same{};
  for (int i = 0; i < kChunk; i += kLanes) same |= reinterpret_cast<Lanes>(Load(p + i) == color);
  return !AnyLane(same);
}

}  // namespace

// Runs of differing pixels are found a chunk at a time where the row allows: past pixels that
// hold the colour already, then along the pixels that do not.
void PixelWriter::FillChangedSpan(Int128 y, Int128 first, Int128 last, QRgb color,
                                  ChangedRuns& changes) {
  if (y < 0 || y >= height_) return;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, width_ - 1);
  if (first > last) return;
  const int rowIndex = static_cast<int>(y);
  const int end = static_cast<int>(last) + 1;
  const QRgb stored = Opaque(color);
  QRgb* row = Row(rowIndex);
  int x = static_cast<int>(first);
  while (x < end) {
    while (x + kSkip <= end && AllAre(row + x, stored)) x += kSkip;
    while (x < end && row[x] == stored) ++x;
    if (x == end) return;
    const int runFirst = x;
    while (x + kChunk <= end && NoneIs(row + x, stored)) x += kChunk;
    while (x < end && row[x] != stored) ++x;
    std::fill(row + runFirst, row + x, stored);
    changes.Add(rowIndex, runFirst, x - 1);
  }
}

}  // namespace krivona
