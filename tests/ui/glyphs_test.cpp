/*
 * Checks five small pictures pixel by pixel against shapes computed from tables and ranges written
 * out here. Each data row holds a finished image and what describes its shape; the test turns that
 * into a function from column and row to colour, and ComparePixels walks the image with it. Alpha
 * is masked out, so only the colours count. RunGlyphsTest runs the class for a caller, since there
 * is no main here.
 */
#include "glyphs.h"

#include <QTest>
#include <array>

#include "widget_tests.h"

using namespace krivona;

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kOlive = qRgb(128, 128, 0);

// The triangles' rows 6 to 19, written out as published rather than derived from each other.
constexpr std::array<int, 14> kBackwardFirstColumn = {19, 17, 14, 12, 9,  7,  5,
                                                      5,  7,  9,  12, 14, 17, 19};
// Indexed by y - 6 like the table above, and its mirror image in a picture 26 wide: 25 - 19 = 6
// and 25 - 5 = 20.
constexpr std::array<int, 14> kForwardLastColumn = {6,  8,  11, 13, 16, 18, 20,
                                                    20, 18, 16, 13, 11, 8,  6};

enum Symbol { kBackward, kPause, kForward };

bool Between(int value, int low, int high) {
  return value >= low && value <= high;
}

bool OnFrame(int x, int y) {
  const auto band = [](int v) { return Between(v, 1, 2) || Between(v, 23, 24); };
  // The range test is needed besides the bands: (1,0) lies in a column band but outside the frame.
  return Between(x, 1, 24) && Between(y, 1, 24) && (band(x) || band(y));
}

bool OnSymbol(Symbol symbol, int x, int y) {
  switch (symbol) {
    case kBackward:
      // The row test comes first and guards the table, since row 5 would give index -1.
      return Between(y, 6, 19) && Between(x, kBackwardFirstColumn[y - 6], 20);
    case kPause:
      return Between(y, 5, 20) && (Between(x, 5, 10) || Between(x, 15, 20));
    case kForward:
      return Between(y, 6, 19) && Between(x, 5, kForwardLastColumn[y - 6]);
  }
  return false;
}

QString Describe(QRgb rgb) {
  return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QChar('0'));
}

// Reports the first pixel that differs, so a failure names the row and column at fault.
template <typename Expected>
void ComparePixels(const QImage& actual, QSize size, Expected expected) {
  QCOMPARE(actual.size(), size);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QRgb got = actual.pixel(x, y) & 0xffffff;
      const QRgb want = expected(x, y) & 0xffffff;
      QVERIFY2(got == want, qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                           .arg(x)
                                           .arg(y)
                                           .arg(Describe(got), Describe(want))));
    }
  }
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

  void directionGlyphs() {
    QFETCH(QImage, glyph);
    QFETCH(int, symbol);
    ComparePixels(glyph, QSize(26, 26), [symbol](int x, int y) {
      return OnFrame(x, y) || OnSymbol(Symbol(symbol), x, y) ? kBlack : kWhite;
    });
    // A failed check inside ComparePixels returns from that helper alone, so the test has to stop
    // here itself.
    if (QTest::currentTestFailed()) return;
    // The button takes its transparent colour from here: it must be the white ground.
    QCOMPARE(glyph.pixel(0, 25) & 0xffffff, kWhite & 0xffffff);
  }

  void arrowGlyphs_data() {
    QTest::addColumn<QImage>("glyph");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("up arrow") << UpArrowGlyph() << QList<int>{1, 3, 5, 7};
    QTest::newRow("down arrow") << DownArrowGlyph() << QList<int>{7, 5, 3, 1};
  }

  void arrowGlyphs() {
    QFETCH(QImage, glyph);
    QFETCH(QList<int>, widths);
    ComparePixels(glyph, QSize(9, 6), [&widths](int x, int y) {
      // Rows 0 and 5 are plain ground, and leaving them here keeps y - 1 within the four widths.
      if (!Between(y, 1, 4)) return kOlive;
      // Width 5 gives half = 2, so columns 2 to 6 around the middle column 4 are black.
      const int half = (widths[y - 1] - 1) / 2;
      return Between(x, 4 - half, 4 + half) ? kBlack : kOlive;
    });
    if (QTest::currentTestFailed()) return;
    QCOMPARE(glyph.pixel(0, 5) & 0xffffff, kOlive & 0xffffff);
  }
};

int RunGlyphsTest(int argc, char* argv[]) {
  GlyphsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "glyphs_test.moc"
