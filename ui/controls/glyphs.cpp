// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/glyphs.h"

#include <array>

namespace krivona {

namespace {

constexpr int kButtonGlyphSize = 26;
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kOlive = qRgb(128, 128, 0);

// First column of each row of the left-pointing triangle, rows 6 to 19; every row ends at 20.
constexpr int kTriangleTop = 6;
constexpr int kTriangleRight = 20;
constexpr std::array<int, 14> kTriangleLeft = {19, 17, 14, 12, 9, 7, 5, 5, 7, 9, 12, 14, 17, 19};

void FillSpan(QImage& image, int y, int left, int right, QRgb color) {
  for (int x = left; x <= right; ++x) image.setPixel(x, y, color);
}

void FillBlock(QImage& image, int left, int top, int right, int bottom, QRgb color) {
  for (int y = top; y <= bottom; ++y) FillSpan(image, y, left, right, color);
}

// White picture with the two-pixel square outline that all three direction glyphs share.
QImage FramedButtonGlyph() {
  QImage image(kButtonGlyphSize, kButtonGlyphSize, QImage::Format_RGB32);
  image.fill(kWhite);
  FillBlock(image, 1, 1, 24, 2, kBlack);
  FillBlock(image, 1, 23, 24, 24, kBlack);
  FillBlock(image, 1, 3, 2, 22, kBlack);
  FillBlock(image, 23, 3, 24, 22, kBlack);
  return image;
}

// A 9 x 6 arrow on olive: rows 1 to 4 are centred on column 4, row r being 2 * halfWidth(r) + 1
// pixels wide.
template <typename HalfWidth>
QImage ArrowGlyph(HalfWidth halfWidth) {
  QImage image(9, 6, QImage::Format_RGB32);
  image.fill(kOlive);
  for (int row = 1; row <= 4; ++row) {
    const int half = halfWidth(row);
    FillSpan(image, row, 4 - half, 4 + half, kBlack);
  }
  return image;
}

}  // namespace

QImage BackwardGlyph() {
  QImage image = FramedButtonGlyph();
  int row = kTriangleTop;
  for (const int left : kTriangleLeft) FillSpan(image, row++, left, kTriangleRight, kBlack);
  return image;
}

QImage PauseGlyph() {
  QImage image = FramedButtonGlyph();
  FillBlock(image, 5, 5, 10, 20, kBlack);
  FillBlock(image, 15, 5, 20, 20, kBlack);
  return image;
}

// The frame is symmetric about the vertical centre line, so mirroring only turns the triangle.
QImage ForwardGlyph() {
  return BackwardGlyph().mirrored(true, false);
}

QImage UpArrowGlyph() {
  return ArrowGlyph([](int row) { return row - 1; });
}

QImage DownArrowGlyph() {
  return ArrowGlyph([](int row) { return 4 - row; });
}

}  // namespace krivona
