// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>
#include <array>
#include <cstddef>

#include "controls/glyphs.h"
#include "image_diff.h"

using namespace krivona;

using krivona::testing::FirstDifference;

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kOlive = qRgb(128, 128, 0);

// The triangles' rows 6 to 19, written out here rather than derived from each other.
constexpr int kTriangleTop = 6;
constexpr std::array<int, 14> kBackwardFirstColumn = {19, 17, 14, 12, 9,  7,  5,
                                                      5,  7,  9,  12, 14, 17, 19};
constexpr std::array<int, 14> kForwardLastColumn = {6,  8,  11, 13, 16, 18, 20,
                                                    20, 18, 16, 13, 11, 8,  6};

enum Symbol { kBackward, kPause, kForward };

bool Between(int value, int low, int high) {
  return value >= low && value <= high;
}

bool OnFrame(int x, int y) {
  const auto band = [](int v) { return Between(v, 1, 2) || Between(v, 23, 24); };
  return Between(x, 1, 24) && Between(y, 1, 24) && (band(x) || band(y));
}

// The triangles' bounds for row y, which must lie within the triangles' rows.
int TriangleBound(const std::array<int, 14>& bounds, int y) {
  return bounds[static_cast<std::size_t>(y - kTriangleTop)];
}

bool OnSymbol(Symbol symbol, int x, int y) {
  const bool triangleRow = Between(y, kTriangleTop, kTriangleTop + 13);
  switch (symbol) {
    case kBackward:
      return triangleRow && Between(x, TriangleBound(kBackwardFirstColumn, y), 20);
    case kPause:
      return Between(y, 5, 20) && (Between(x, 5, 10) || Between(x, 15, 20));
    case kForward:
      return triangleRow && Between(x, 5, TriangleBound(kForwardLastColumn, y));
  }
  return false;
}

// An RGB32 image of `size` whose pixel (x, y) is colour(x, y).
template <typename Colour>
QImage Painted(QSize size, Colour colour) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, colour(x, y));
  return image;
}

QString Differs(const QImage& actual, const QImage& expected) {
  return FirstDifference(actual.convertToFormat(QImage::Format_RGB32), expected);
}

}  // namespace

// The five pictures against the row tables they are drawn from.
class GlyphsTest : public QObject {
  Q_OBJECT

 private slots:
  void directionGlyphs_data() {
    QTest::addColumn<QImage>("glyph");
    QTest::addColumn<int>("symbol");
    QTest::newRow("backward triangle") << BackwardGlyph() << int(kBackward);
    QTest::newRow("pause bars") << PauseGlyph() << int(kPause);
    QTest::newRow("forward triangle") << ForwardGlyph() << int(kForward);
  }

  // White in the bottom-left corner too: the button takes its transparent colour from there.
  void directionGlyphs() {
    QFETCH(QImage, glyph);
    QFETCH(int, symbol);
    const QImage expected = Painted(QSize(26, 26), [symbol](int x, int y) {
      return OnFrame(x, y) || OnSymbol(Symbol(symbol), x, y) ? kBlack : kWhite;
    });
    QCOMPARE(Differs(glyph, expected), QString());
  }

  void arrowGlyphs_data() {
    QTest::addColumn<QImage>("glyph");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("up arrow") << UpArrowGlyph() << QList<int>{1, 3, 5, 7};
    QTest::newRow("down arrow") << DownArrowGlyph() << QList<int>{7, 5, 3, 1};
  }

  // Black rows 1 to 4 centred on column 4, on olive.
  void arrowGlyphs() {
    QFETCH(QImage, glyph);
    QFETCH(QList<int>, widths);
    const QImage expected = Painted(QSize(9, 6), [&widths](int x, int y) {
      if (!Between(y, 1, 4)) return kOlive;
      const int half = (widths[y - 1] - 1) / 2;
      return Between(x, 4 - half, 4 + half) ? kBlack : kOlive;
    });
    QCOMPARE(Differs(glyph, expected), QString());
  }
};

QTEST_MAIN(GlyphsTest)

#include "tst_glyphs.moc"
