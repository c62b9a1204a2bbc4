// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "raster_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "bitmap.h"
#include "changed_runs.h"
#include "damage_sink.h"
#include "ellipse_rows.h"
#include "pen_footprint.h"
#include "pixel_writer.h"
#include "wide_math.h"

namespace krivona {

namespace {

// The most boxes one line reports.
constexpr Int128 kMaxStrokePieces = 32;

// Stamps the pen's footprint at (x, y); the caller has made sure it can touch the image, so the
// position is within the image grown by the pen's reach.
void Stamp(PixelWriter& pixels, const PenFootprint& pen, std::int64_t x, std::int64_t y,
           QRgb color) {
  if (pen.SinglePixel()) {
    pixels.Row(static_cast<int>(y))[x] = color;
    return;
  }
  const bool inside = x + pen.Low() >= 0 && x + pen.High() < pixels.Width() && y + pen.Low() >= 0 &&
                      y + pen.High() < pixels.Height();
  if (inside) {
    for (int dy = pen.Low(); dy <= pen.High(); ++dy) {
      const PenFootprint::Span span = pen.RowSpan(dy);
      QRgb* row = pixels.Row(static_cast<int>(y + dy)) + x;
      std::fill(row + span.first, row + span.last + 1, color);
    }
    return;
  }
  const int firstDy = static_cast<int>(std::max<std::int64_t>(pen.Low(), -y));
  const int lastDy = static_cast<int>(std::min<std::int64_t>(pen.High(), pixels.Height() - 1 - y));
  for (int dy = firstDy; dy <= lastDy; ++dy) {
    const PenFootprint::Span span = pen.RowSpan(dy);
    pixels.FillSpan(y + dy, x + span.first, x + span.last, color);
  }
}

bool FullyInside(const PixelWriter& pixels, const PenFootprint& pen, std::int64_t x,
                 std::int64_t y) {
  return x + pen.Low() >= 0 && x + pen.High() < pixels.Width() && y + pen.Low() >= 0 &&
         y + pen.High() < pixels.Height();
}

// The pixels of a footprint at (x, y), inside the image, that the footprint a step before did not
// cover.
void StampMoved(PixelWriter& pixels, std::span<const PenFootprint::Piece> moved, std::int64_t x,
                std::int64_t y, QRgb color) {
  for (const PenFootprint::Piece& piece : moved) {
    QRgb* row = pixels.Row(static_cast<int>(y + piece.dy)) + x;
    std::fill(row + piece.first, row + piece.last + 1, color);
  }
}

}  // namespace

const PenFootprint& RasterCanvas::Footprint() {
  for (const PenFootprint& pen : footprints_) {
    if (pen.Width() == PenWidth()) return pen;
  }
  PenFootprint& replaced = footprints_[nextFootprint_];
  nextFootprint_ = (nextFootprint_ + 1) % footprints_.size();
  replaced = PenFootprint(PenWidth());
  return replaced;
}

void RasterCanvas::Record(const QRect& pixels) {
  if (!pixels.isEmpty()) memory_.Damaged(pixels);
}

// The line's pixels along its major axis M (the one with the larger extent D) at step k from the
// start are at minor m1 + floor((2 k dm + D) / (2 D)): the exact line rounded half up. Only the
// steps whose footprint can touch the image are visited, and the rounding is carried from step
// to step as an exact remainder, so nothing depends on how far the end points lie.
void RasterCanvas::StrokeLine(Point from, Point to) {
  const FillMemory::Write write(memory_, target_);
  PixelWriter pixels(target_);
  if (pixels.Empty()) return;
  const PenFootprint& pen = Footprint();
  const QRgb color = PixelWriter::Opaque(PenColor());

  const Int128 x1 = ClampCoord(from.x), y1 = ClampCoord(from.y);
  const Int128 x2 = ClampCoord(to.x), y2 = ClampCoord(to.y);
  const bool xMajor = Abs(x2 - x1) >= Abs(y2 - y1);
  const Int128 major1 = xMajor ? x1 : y1, minor1 = xMajor ? y1 : x1;
  const Int128 majorDelta = xMajor ? x2 - x1 : y2 - y1;
  const Int128 minorDelta = xMajor ? y2 - y1 : x2 - x1;
  const Int128 majorSize = xMajor ? pixels.Width() : pixels.Height();
  const Int128 minorSize = xMajor ? pixels.Height() : pixels.Width();
  // A footprint at p touches the image when p + Low() <= size - 1 and p + High() >= 0.
  const Int128 firstVisible = -pen.High(), minorLastVisible = minorSize - 1 - pen.Low();
  const Int128 majorLastVisible = majorSize - 1 - pen.Low();

  // A footprint whole inside the image, one step from the last one that was, needs only the
  // pixels that one left out: a stroke is one colour.
  bool lastInside = false;
  std::int64_t lastX = 0, lastY = 0;
  auto plot = [&](std::int64_t major, std::int64_t minor) {
    const std::int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    const bool inside = pen.HasMoves() && FullyInside(pixels, pen, x, y);
    const std::int64_t mx = x - lastX, my = y - lastY;
    if (inside && lastInside && mx >= -1 && mx <= 1 && my >= -1 && my <= 1 && (mx | my) != 0) {
      StampMoved(pixels, pen.Moved(static_cast<int>(mx), static_cast<int>(my)), x, y, color);
    } else {
      Stamp(pixels, pen, x, y, color);
    }
    lastInside = inside;
    lastX = x;
    lastY = y;
  };
  // The box of the footprints at two points of the line (and all between), clipped.
  const QRect image(0, 0, pixels.Width(), pixels.Height());
  auto record = [&](std::int64_t major1, std::int64_t minor1, std::int64_t major2,
                    std::int64_t minor2) {
    const auto low = [&](std::int64_t a, std::int64_t b) {
      return static_cast<int>(std::clamp<std::int64_t>(std::min(a, b) + pen.Low(), -1,
                                                       std::max(pixels.Width(), pixels.Height())));
    };
    const auto high = [&](std::int64_t a, std::int64_t b) {
      return static_cast<int>(std::clamp<std::int64_t>(std::max(a, b) + pen.High(), -1,
                                                       std::max(pixels.Width(), pixels.Height())));
    };
    const QPoint first(low(major1, major2), low(minor1, minor2));
    const QPoint last(high(major1, major2), high(minor1, minor2));
    const QRect box = xMajor ? QRect(first, last) : QRect(first.transposed(), last.transposed());
    Record(box & image);
  };

  const Int128 length = Abs(majorDelta);
  if (length == 0) {
    // A one-pixel pen leaves out the end pixel, which is all there is; a wide one leaves a dot.
    if (!pen.SinglePixel() && major1 >= firstVisible && major1 <= majorLastVisible &&
        minor1 >= firstVisible && minor1 <= minorLastVisible) {
      const auto major = static_cast<std::int64_t>(major1);
      const auto minor = static_cast<std::int64_t>(minor1);
      plot(major, minor);
      record(major, minor, major, minor);
    }
    return;
  }
  const Int128 step = majorDelta > 0 ? 1 : -1;
  const Int128 lastStep = pen.SinglePixel() ? length - 1 : length;

  Int128 firstK = step > 0 ? firstVisible - major1 : major1 - majorLastVisible;
  Int128 lastK = step > 0 ? majorLastVisible - major1 : major1 - firstVisible;
  firstK = std::max<Int128>(firstK, 0);
  lastK = std::min(lastK, lastStep);
  if (firstK > lastK) return;

  // From here on everything fits in 64 bits: 2D < 2^63, the remainder stays in [0, 2D), and
  // the visited positions lie within 2^62 of the origin.
  const Int128 numerator = 2 * firstK * minorDelta + length;
  const auto denominator = static_cast<std::int64_t>(2 * length);
  auto minor = static_cast<std::int64_t>(minor1 + FloorDiv(numerator, denominator));
  auto remainder =
      static_cast<std::int64_t>(numerator - FloorDiv(numerator, denominator) * denominator);
  const auto remainderStep = static_cast<std::int64_t>(2 * minorDelta);  // |2 dm| <= 2D
  auto major = static_cast<std::int64_t>(major1 + step * firstK);
  const auto majorStep = static_cast<std::int64_t>(step);
  const auto minorFirst = static_cast<std::int64_t>(firstVisible);
  const auto minorLast = static_cast<std::int64_t>(minorLastVisible);

  // The damage is one box for each piece of the line: pieces short enough that a piece's box is
  // not much more than its stroke (about a pen width across), but no more than a few dozen.
  const Int128 steps = lastK - firstK + 1;
  const Int128 penSpan = pen.High() - pen.Low() + 1;
  Int128 pieceSteps = CeilDiv(steps, kMaxStrokePieces);
  if (minorDelta != 0) pieceSteps = std::max(pieceSteps, penSpan * length / Abs(minorDelta));
  const auto pieceLength = static_cast<std::int64_t>(std::min(pieceSteps, steps));
  std::int64_t pieceLeft = pieceLength;
  bool pieceDrawn = false;
  std::int64_t pieceMajor = 0, pieceMinor = 0, lastMajor = 0, lastMinor = 0;

  for (auto count = static_cast<std::int64_t>(lastK - firstK); count >= 0; --count) {
    if (minor >= minorFirst && minor <= minorLast) {
      plot(major, minor);
      if (!pieceDrawn) {
        pieceDrawn = true;
        pieceMajor = major;
        pieceMinor = minor;
      }
      lastMajor = major;
      lastMinor = minor;
    }
    if (--pieceLeft == 0 || count == 0) {
      if (pieceDrawn) record(pieceMajor, pieceMinor, lastMajor, lastMinor);
      pieceDrawn = false;
      pieceLeft = pieceLength;
    }
    major += majorStep;
    remainder += remainderStep;
    if (remainder >= denominator) {
      remainder -= denominator;
      ++minor;
    } else if (remainder < 0) {
      remainder += denominator;
      --minor;
    }
  }
}

// Edges at x1, x2 - 1, y1 and y2 - 1; the band of an edge at e covers [e + Low(), e + High()]
// and runs along the box grown by the same offsets, so the corners are square. The pen covers the
// brush, so each row is written once in its final colours: the bands that cross it, and the brush
// between the side bands where no top or bottom band crosses it. Every pixel's colour depends on
// the call alone, so a repeat of the last call changes only pixels written since, and visits only
// the tiles that hold them.
void RasterCanvas::Rectangle(Coord ax1, Coord ay1, Coord ax2, Coord ay2) {
  const FillMemory::Write write(memory_, target_);
  PixelWriter pixels(target_);
  if (pixels.Empty()) {
    memory_.Forget();
    return;
  }
  const Int128 x1 = ClampCoord(std::min(ax1, ax2)), x2 = ClampCoord(std::max(ax1, ax2));
  const Int128 y1 = ClampCoord(std::min(ay1, ay2)), y2 = ClampCoord(std::max(ay1, ay2));
  const PenFootprint& pen = Footprint();
  const Int128 lo = pen.Low(), hi = pen.High();
  const QRgb penColor = PenColor(), brush = BrushColor();
  const FillMemory::Fill fill{x1, y1, x2, y2, pen.Low(), pen.High(), penColor, brush};
  const Int128 left = x1 + lo, right = x2 - 1 + hi, top = y1 + lo, bottom = y2 - 1 + hi;
  const auto inBand = [lo, hi](Int128 y, Int128 edge) { return y >= edge + lo && y <= edge + hi; };
  // Only the real sink: what the fill itself changes holds the fill's colours afterwards.
  ChangedRuns changes(memory_.Sink());
  // A repeated fill visits only tiles written since the last one, which hardly hold a pixel
  // of the fill's colours, so it writes them without looking: reading each row of a scattered
  // curve first waits for memory row by row, and what it would report differs by little more
  // than the tiles that the changes are kept in anyway.
  const QSize size(pixels.Width(), pixels.Height());
  const bool repeats = memory_.Repeats(fill, size);
  // Row y's spans within the columns from..to.
  const auto fillRow = [&](Int128 y, Int128 from, Int128 to) {
    const auto span = [&](Int128 first, Int128 last, QRgb color) {
      if (repeats)
        pixels.FillSpan(y, std::max(first, from), std::min(last, to), color, changes);
      else
        pixels.FillChangedSpan(y, std::max(first, from), std::min(last, to), color, changes);
    };
    const bool across = inBand(y, y1) || inBand(y, y2 - 1);
    if (across) span(left, right, penColor);
    if (y >= top && y <= bottom) {
      span(x1 + lo, x1 + hi, penColor);
      span(x2 - 1 + lo, x2 - 1 + hi, penColor);
    }
    if (!across && y >= y1 && y < y2) span(x1 + hi + 1, x2 - 2 + lo, brush);
  };
  // An empty box puts its top band below its bottom one.
  const Int128 firstRow = std::max<Int128>(std::min(top, y2 - 1 + lo), 0);
  const Int128 lastRow = std::min<Int128>(std::max(bottom, y1 + hi), pixels.Height() - 1);
  if (repeats) {
    memory_.ForEachWrittenSpan(firstRow, lastRow, fillRow);
  } else {
    for (Int128 y = firstRow; y <= lastRow; ++y) fillRow(y, 0, pixels.Width() - 1);
  }
  changes.Flush();
  memory_.Remember(fill, size);
}

// The fill takes the pixel centres inside the inscribed ellipse; the outline those strictly
// inside the ellipse grown by half the pen width and not strictly inside the one shrunk by it
// (a one-pixel pen counts as half a pixel either way). The ring is half-open like the box, so a
// one-pixel outline stays in the box and a pen of width w is w pixels across at the vertices.
// Only rows of the image are visited.
void RasterCanvas::Ellipse(Coord ax1, Coord ay1, Coord ax2, Coord ay2) {
  const FillMemory::Write write(memory_, target_);
  PixelWriter pixels(target_);
  if (pixels.Empty()) return;
  const Int128 x1 = ClampCoord(std::min(ax1, ax2)), x2 = ClampCoord(std::max(ax1, ax2));
  const Int128 y1 = ClampCoord(std::min(ay1, ay2)), y2 = ClampCoord(std::max(ay1, ay2));
  const Int128 penWidth = std::max(PenWidth(), 1);
  const EllipseRows fill(x1, y1, x2, y2, 0, false);
  const EllipseRows outer(x1, y1, x2, y2, penWidth, true);
  const EllipseRows inner(x1, y1, x2, y2, -penWidth, true);
  const QRgb brush = BrushColor(), pen = PenColor();
  ChangedRuns changes(memory_.Listening() ? &memory_ : nullptr);

  const Int128 firstRow = std::max<Int128>(outer.FirstRow(), 0);
  const Int128 lastRow = std::min<Int128>(outer.LastRow(), pixels.Height() - 1);
  for (Int128 y = firstRow; y <= lastRow; ++y) {
    const EllipseRows::Columns inside = fill.InRow(y);
    if (!inside.Empty()) pixels.FillChangedSpan(y, inside.first, inside.last, brush, changes);
    const EllipseRows::Columns ring = outer.InRow(y);
    if (ring.Empty()) continue;
    const EllipseRows::Columns hole = inner.InRow(y);
    if (hole.Empty()) {
      pixels.FillChangedSpan(y, ring.first, ring.last, pen, changes);
    } else {
      pixels.FillChangedSpan(y, ring.first, std::min(ring.last, hole.first - 1), pen, changes);
      pixels.FillChangedSpan(y, std::max(ring.first, hole.last + 1), ring.last, pen, changes);
    }
  }
}

void RasterCanvas::Draw(Coord x, Coord y, const Bitmap* bitmap) {
  if (bitmap == nullptr || bitmap->Image().isNull()) return;
  const FillMemory::Write write(memory_, target_);
  // Held before the target is written so that drawing a bitmap onto itself copies the old pixels:
  // the write detaches the target from this shared copy.
  QImage source = bitmap->Image();
  PixelWriter pixels(target_);
  if (pixels.Empty()) return;
  MatchFormat(source);

  const Int128 left = ClampCoord(x), top = ClampCoord(y);
  const Int128 firstX = std::max<Int128>(left, 0);
  const Int128 lastX = std::min<Int128>(left + source.width(), pixels.Width()) - 1;
  const Int128 firstY = std::max<Int128>(top, 0);
  const Int128 lastY = std::min<Int128>(top + source.height(), pixels.Height()) - 1;
  if (firstX > lastX) return;
  const auto count = static_cast<std::size_t>(lastX - firstX + 1);
  for (Int128 row = firstY; row <= lastY; ++row) {
    const auto* from =
        reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(row - top)));
    std::memcpy(pixels.Row(static_cast<int>(row)) + static_cast<int>(firstX),
                from + static_cast<int>(firstX - left), count * sizeof(QRgb));
  }
  Record(QRect(QPoint(static_cast<int>(firstX), static_cast<int>(firstY)),
               QPoint(static_cast<int>(lastX), static_cast<int>(lastY))));
}

QRect RasterCanvas::Overlap(const Bitmap& bitmap) const {
  return QRect(QPoint(0, 0), bitmap.Size()) & QRect(QPoint(0, 0), target_.size());
}

void RasterCanvas::MatchFormat(QImage& source) const {
  if (source.format() != target_.format()) source = source.convertToFormat(target_.format());
}

void RasterCanvas::CopyPart(const Bitmap& bitmap, const QRect& wanted) {
  const FillMemory::Write write(memory_, target_);
  const QRect part = wanted & Overlap(bitmap);
  if (part.isEmpty()) return;
  QImage source = bitmap.Image();
  PixelWriter pixels(target_);
  MatchFormat(source);
  const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + part.left();
    std::memcpy(pixels.Row(y) + part.left(), from, bytes);
  }
  Record(part);
}

}  // namespace krivona
