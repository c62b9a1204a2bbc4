// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <limits>
#include <utility>

#include "bitmap.h"
#include "colors.h"
#include "image_diff.h"
#include "raster_canvas.h"
#include "reference_raster.h"
#include "wide_math.h"

using krivona::Bitmap;
using krivona::Coord;
using krivona::Point;
using krivona::RasterCanvas;
using krivona::testing::FirstDifference;
using krivona::testing::ReferenceEllipse;
using krivona::testing::ReferenceLine;

namespace {

// An inclusive range of rows or columns; first > last is empty.
struct Span {
  // A default Span runs from 0 to -1 and so contains no value at all; the tables write it as
  // Span{} where nothing is expected.
  int first = 0;
  int last = -1;
  bool Contains(int v) const { return v >= first && v <= last; }
};

// The difference kMax - kMin does not fit in Coord itself, so lines and boxes between these two
// need wider arithmetic inside the canvas.
constexpr Coord kMin = std::numeric_limits<Coord>::min();
constexpr Coord kMax = std::numeric_limits<Coord>::max();
constexpr Coord k1e15 = 1'000'000'000'000'000;
constexpr Coord k1e18 = 1'000'000'000'000'000'000;
constexpr Coord k2p40 = Coord{1} << 40;
constexpr Coord k2p62 = Coord{1} << 62;

// The format is the one bitmapSizes expects of a Bitmap, so expected and drawn pictures can be
// compared directly.
QImage Filled(int width, int height, QRgb color = krivona::clWhite) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A picture in which every pixel differs from its neighbours and from the four drawing colours.
QRgb PatternAt(int x, int y) {
  // One step in x changes red by 7 and one step in y changes green by 11, so a copy that is off by
  // a single pixel shows. PatternAt(2, 3) is (24, 53, 41). For the largest source here, 20x16, red
  // and green stay below 256 and do not wrap.
  return qRgb(10 + 7 * x, 20 + 11 * y, (x * 13 + y * 5) % 200);
}

// Bitmaps have no pixel setter: each pixel is a 1x1 rectangle with pen and brush of its colour.
void PaintPattern(Bitmap& bitmap) {
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenWidth(1);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Pen and brush get the same colour, so it makes no difference which of the two fills the
      // 1x1 box. The canvas is left with the colours of the last pixel and a pen of width 1.
      canvas.SetPenColor(PatternAt(x, y));
      canvas.SetBrushColor(PatternAt(x, y));
      canvas.Rectangle(x, y, x + 1, y + 1);
    }
  }
}

// The start is the first of the `count` points. Run({2, 5}, {1, 0}, 6) gives columns 2 to 7 of row
// 5, which is a thin line to column 8 without its end pixel.
QList<QPoint> Run(QPoint start, QPoint step, int count) {
  QList<QPoint> points;
  for (int i = 0; i < count; ++i) points << start + i * step;
  return points;
}

QString Describe(Point from, Point to, int width) {
  return QStringLiteral("line (%1,%2)-(%3,%4) width %5")
      .arg(from.x)
      .arg(from.y)
      .arg(to.x)
      .arg(to.y)
      .arg(width);
}

// Draws one line on a fresh white image with a canvas of its own, so no state carries over from an
// earlier line. ReferenceLineImage makes the picture to compare it with.
QImage CanvasLine(QSize size, Point from, Point to, int width) {
  QImage image = Filled(size.width(), size.height());
  RasterCanvas canvas(image);
  canvas.SetPenColor(krivona::clBlack);
  canvas.SetPenWidth(width);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
  return image;
}

// Size, background and colour must stay the same as in CanvasLine, or every comparison of the two
// would fail.
QImage ReferenceLineImage(QSize size, Point from, Point to, int width) {
  QImage image = Filled(size.width(), size.height());
  ReferenceLine(image, from, to, width, krivona::clBlack);
  return image;
}

// What happens at each joint of a chain of lines, between one segment and the next.
enum class AtJoint { kNothing, kOtherColour, kOtherWidth, kPixelWritten, kRectangleOver };

}  // namespace

// The declarations let these types travel through addColumn and QFETCH. The macro has to stand at
// global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(Span)
Q_DECLARE_METATYPE(AtJoint)

// Pixels of the raster canvas: lines, rectangles, ellipses and bitmap copies, with exact
// clipping of coordinates of any size.
class TestCanvas : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot with the _data suffix first to fill the table, then runs the slot of
  // the same name once for each row. A new pair must keep this naming.
  void bitmapSizes_data();
  void bitmapSizes();
  void emptyTargetsIgnoreEverything();
  void wideMultiplication();

  void thinLines_data();
  void thinLines();
  void penFootprints_data();
  void penFootprints();
  void wideLineCoverage_data();
  void wideLineCoverage();
  void linesMatchReference_data();
  void linesMatchReference();
  void farEndPointsDrawLikeNearOnes_data();
  void farEndPointsDrawLikeNearOnes();
  void randomLinesMatchReference();
  void chainsMatchReference_data();
  void chainsMatchReference();

  void rectangleEdges_data();
  void rectangleEdges();
  void clearingRectangleBand_data();
  void clearingRectangleBand();
  void hugeRectangles_data();
  void hugeRectangles();

  void ellipsesMatchReference_data();
  void ellipsesMatchReference();
  void ellipseStaysInItsBox();
  void hugeEllipses_data();
  void hugeEllipses();

  void drawCopiesClipped_data();
  void drawCopiesClipped();
  void drawIgnoresAbsentBitmaps();
  void drawOntoItself_data();
  void drawOntoItself();
  void copiesOntoOtherFormats_data();
  void copiesOntoOtherFormats();
};

// One side of zero or less is enough to make the whole bitmap 0x0: a request for 0x5 reports a
// height of 0, not 5.
void TestCanvas::bitmapSizes_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<QSize>("size");
  QTest::newRow("3x2") << 3 << 2 << QSize(3, 2);
  QTest::newRow("1x1") << 1 << 1 << QSize(1, 1);
  QTest::newRow("zero width") << 0 << 5 << QSize(0, 0);
  QTest::newRow("zero height") << 5 << 0 << QSize(0, 0);
  QTest::newRow("negative") << -4 << -1 << QSize(0, 0);
  // Pictures of several MiB are held in memory of their own.
  QTest::newRow("surface at 1920") << 1916 << 1046 << QSize(1916, 1046);
  // At four bytes a pixel this is 3836 * 2126 * 4 = 32,621,344 bytes, about 31 MiB, against about
  // 7.6 MiB for the row before.
  QTest::newRow("surface at 3840") << 3836 << 2126 << QSize(3836, 2126);
}

void TestCanvas::bitmapSizes() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(QSize, size);
  Bitmap bitmap(width, height);
  QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), size);
  // An empty bitmap holds a null image, and a bitmap with pixels never does.
  QCOMPARE(bitmap.Image().isNull(), size.isEmpty());
  if (size.isEmpty()) return;
  QCOMPARE(bitmap.Image().format(), QImage::Format_RGB32);
  const QImage white = Filled(size.width(), size.height());
  // A new bitmap starts out white. FirstDifference gives an empty string for equal pictures, which
  // is what the comparisons in these tests look for.
  QCOMPARE(FirstDifference(bitmap.Image(), white), QString());

  // A copy taken before a drawing keeps the old pixels; the pixels given away keep the drawing.
  const QImage before = bitmap.Image();
  bitmap.GetCanvas().SetBrushColor(krivona::clGreen);
  bitmap.GetCanvas().Rectangle(0, 0, size.width(), size.height());
  QCOMPARE(FirstDifference(before, white), QString());
  // A deep copy, so that the expected pixels are independent of the ones that TakePixels is about
  // to move out.
  const QImage drawn = bitmap.Image().copy();
  const Bitmap owner(bitmap.TakePixels());
  // Taking the pixels leaves the bitmap with a null image, as if it had been created empty.
  QVERIFY(bitmap.Image().isNull());
  QCOMPARE(FirstDifference(owner.Image(), drawn), QString());
  // Makes sure the rectangle really changed something; otherwise the check that `before` stayed
  // white would pass without proving anything.
  QVERIFY(FirstDifference(drawn, white) != QString());
}

// There are two ways to have no pixels, a 0x0 Bitmap and a canvas directly on a null QImage. Both
// get the same calls, with small and with extreme coordinates, and must stay null.
void TestCanvas::emptyTargetsIgnoreEverything() {
  Bitmap source(4, 3);
  PaintPattern(source);
  const QImage before = source.Image().copy();

  Bitmap empty(0, 0);
  QImage null;
  RasterCanvas nullCanvas(null);
  for (krivona::Canvas* canvas : {static_cast<krivona::Canvas*>(&empty.GetCanvas()),
                                  static_cast<krivona::Canvas*>(&nullCanvas)}) {
    // Thin and wide pens follow different pixel rules, so each operation is tried with both.
    for (int width : {1, 6}) {
      canvas->SetPenWidth(width);
      canvas->MoveTo(kMin, kMin);
      canvas->LineTo(kMax, kMax);
      // This line starts where the previous one ended, at (kMax, kMax), so the pen position has to
      // move even though nothing can be drawn.
      canvas->LineTo(0, 0);
      canvas->Rectangle(-1, -1, 10, 10);
      canvas->Ellipse(kMin, kMin, kMax, kMax);
      canvas->Ellipse(0, 0, 10, 10);
      canvas->Draw(0, 0, &source);
    }
  }
  QVERIFY(empty.Image().isNull());
  QVERIFY(null.isNull());

  // An empty bitmap drawn onto a real one changes nothing either.
  source.GetCanvas().Draw(0, 0, &empty);
  // The comparison also shows that serving as the source of the earlier Draw calls left this
  // bitmap untouched.
  QCOMPARE(FirstDifference(source.Image(), before), QString());
}

// A UInt256 is written as its high half and then its low half, each of 128 bits. The cases go from
// a product that fits in the low half to the largest possible one.
void TestCanvas::wideMultiplication() {
  using krivona::Multiply;
  using krivona::UInt128;
  using krivona::UInt256;
  const UInt128 two64 = UInt128{1} << 64, two127 = UInt128{1} << 127, all = ~UInt128{0};
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // argument at the commas inside the braces.
  QVERIFY((Multiply(3, 5) == UInt256{0, 15}));
  QVERIFY((Multiply(two64, two64) == UInt256{1, 0}));
  // 2^127 * 2^127 = 2^254, which is 2^126 in units of the high half, with nothing left for the low
  // half.
  QVERIFY((Multiply(two127, two127) == UInt256{UInt128{1} << 126, 0}));
  // (2^128 - 1)^2 = 2^256 - 2^129 + 1.
  QVERIFY((Multiply(all, all) == UInt256{all - 1, 1}));
  // (2^64 + 1)(2^64 - 1) = 2^128 - 1.
  QVERIFY((Multiply(two64 + 1, two64 - 1) == UInt256{0, all}));
  // The products are 2^128 and 2^128 + 2^64. Their high halves are both 1, so the order has to be
  // decided by the low halves, 0 and 2^64.
  QVERIFY(Multiply(two127, 2) < Multiply(two64, two64 + 1));
}

// The pixels are worked out by hand, independently of ReferenceLine. In each row the start pixel
// is painted and the end pixel is left out.
void TestCanvas::thinLines_data() {
  QTest::addColumn<QList<Point>>("vertices");
  QTest::addColumn<int>("width");
  QTest::addColumn<QList<QPoint>>("pixels");

  QTest::newRow("horizontal") << QList<Point>{{2, 5}, {8, 5}} << 1 << Run({2, 5}, {1, 0}, 6);
  // Run backwards the line paints columns 8 down to 3, while the forward one paints 2 to 7: the
  // same two points give different pixels, because the end left out is a different one.
  QTest::newRow("horizontal backwards")
      << QList<Point>{{8, 5}, {2, 5}} << 1 << Run({8, 5}, {-1, 0}, 6);
  QTest::newRow("vertical") << QList<Point>{{4, 1}, {4, 6}} << 1 << Run({4, 1}, {0, 1}, 5);
  QTest::newRow("vertical upwards") << QList<Point>{{4, 6}, {4, 1}} << 1 << Run({4, 6}, {0, -1}, 5);
  QTest::newRow("diagonal") << QList<Point>{{2, 2}, {7, 7}} << 1 << Run({2, 2}, {1, 1}, 5);
  QTest::newRow("anti-diagonal") << QList<Point>{{7, 2}, {2, 7}} << 1 << Run({7, 2}, {-1, 1}, 5);
  // The row rises by 2/8 per column. Column 3 lies at 1 + 2 * 0.25 = 1.5 and goes to row 2, column
  // 7 at 2.5 and goes to row 3.
  QTest::newRow("shallow") << QList<Point>{{1, 1}, {9, 3}} << 1
                           << QList<QPoint>{{1, 1}, {2, 1}, {3, 2}, {4, 2},
                                            {5, 2}, {6, 2}, {7, 3}, {8, 3}};
  // The shallow case with the axes exchanged: here each row gets one pixel, and row 3 at 2.5 goes
  // to column 3.
  QTest::newRow("steep") << QList<Point>{{2, 1}, {4, 9}} << 1
                         << QList<QPoint>{{2, 1}, {2, 2}, {3, 3}, {3, 4},
                                          {3, 5}, {3, 6}, {4, 7}, {4, 8}};
  // Row 7 lies at column 3.5 and row 3 at column 2.5; they go to 4 and 3 as in the downward line,
  // so halves round to the larger column whichever way the line runs.
  QTest::newRow("steep backwards")
      << QList<Point>{{4, 9}, {2, 1}} << 1
      << QList<QPoint>{{4, 9}, {4, 8}, {4, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {2, 2}};
  // The exact line passes half-way between rows 0 and 1 at column 2: it rounds down the screen
  // whichever way the line runs.
  QTest::newRow("half-way rounds down the screen")
      << QList<Point>{{0, 0}, {4, 1}} << 1 << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  // Column 2 is at 0.5 again and goes to row 1 as before. What differs from the forward line is
  // the missing end pixel, now (0, 0) instead of (4, 1).
  QTest::newRow("half-way backwards")
      << QList<Point>{{4, 1}, {0, 0}} << 1 << QList<QPoint>{{4, 1}, {3, 1}, {2, 1}, {1, 0}};
  // Start and end coincide, and since the end is left out nothing is painted. With a wide pen the
  // same call paints a footprint, as penFootprints checks.
  QTest::newRow("zero length") << QList<Point>{{5, 5}, {5, 5}} << 1 << QList<QPoint>{};
  QTest::newRow("single step") << QList<Point>{{5, 5}, {6, 6}} << 1 << QList<QPoint>{{5, 5}};
  // Each corner is left out by the segment that ends there and painted by the one that starts
  // there, so it is painted once. The final vertex (2, 6) stays white because no segment follows.
  QTest::newRow("polyline joins") << QList<Point>{{2, 2}, {6, 2}, {6, 6}, {2, 6}} << 1
                                  << Run({2, 2}, {1, 0}, 4) + Run({6, 2}, {0, 1}, 4) +
                                         Run({6, 6}, {-1, 0}, 4);
  QTest::newRow("width 0 is one pixel")
      << QList<Point>{{2, 5}, {8, 5}} << 0 << Run({2, 5}, {1, 0}, 6);
  QTest::newRow("negative width is one pixel")
      << QList<Point>{{4, 1}, {4, 6}} << -7 << Run({4, 1}, {0, 1}, 5);
}

void TestCanvas::thinLines() {
  QFETCH(QList<Point>, vertices);
  QFETCH(int, width);
  QFETCH(QList<QPoint>, pixels);
  Bitmap bitmap(12, 11);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenColor(krivona::clBlue);
  canvas.SetPenWidth(width);
  canvas.MoveTo(vertices.first().x, vertices.first().y);
  // Each LineTo starts from the position the previous one left, so MoveTo is needed just once,
  // before the first segment.
  for (qsizetype i = 1; i < vertices.size(); ++i) canvas.LineTo(vertices[i].x, vertices[i].y);
  // The pen ends on the last vertex itself although that pixel is not painted; without this a
  // following segment would start in the wrong place.
  QCOMPARE(canvas.PenPos(), vertices.last());

  QImage expected = Filled(12, 11);
  for (const QPoint& p : pixels) expected.setPixel(p, krivona::clBlue);
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

// The mask holds the pixels of the pen's disc: those whose centre lies within half the width of
// the disc's centre, which for even widths is shifted by half a pixel. For width 4 the corner is
// 1.5 away on both axes, and 2.25 + 2.25 = 4.5 exceeds 2 * 2 = 4, so it is left out. For width 3
// the corner gives 1 + 1 = 2, within 1.5 * 1.5 = 2.25, so the mask is a full square.
void TestCanvas::penFootprints_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<QStringList>("mask");
  QTest::newRow("1: a zero-length line is nothing") << 1 << QStringList{};
  QTest::newRow("2") << 2 << QStringList{"##", "##"};
  QTest::newRow("3") << 3 << QStringList{"###", "###", "###"};
  QTest::newRow("4") << 4 << QStringList{".##.", "####", "####", ".##."};
  QTest::newRow("5") << 5 << QStringList{".###.", "#####", "#####", "#####", ".###."};
  QTest::newRow("6") << 6
                     << QStringList{".####.", "######", "######", "######", "######", ".####."};
  QTest::newRow("7") << 7 << QStringList{"..###..", ".#####.", "#######", "#######",
                                         "#######", ".#####.", "..###.."};
  QTest::newRow("8") << 8 << QStringList{"..####..", ".######.", "########", "########",
                                         "########", "########", ".######.", "..####.."};
}

// A zero-length line with a wide pen is a single footprint; the mask's top-left corner lies at
// offset -(width div 2) from the point in both axes.
void TestCanvas::penFootprints() {
  QFETCH(int, width);
  QFETCH(QStringList, mask);
  Bitmap bitmap(20, 20);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  // The pen's colour is not set, so the black expected below also checks the colour a new canvas
  // starts with.
  canvas.SetPenWidth(width);
  canvas.MoveTo(10, 10);
  canvas.LineTo(10, 10);

  QImage expected = Filled(20, 20);
  // For width 6 the origin is 10 - 3 = 7 and the footprint covers 7 to 12, one pixel more before
  // the point than after it. For width 5 it is 8 and the footprint covers 8 to 12, evenly on both
  // sides.
  const int origin = 10 - width / 2;
  for (int row = 0; row < mask.size(); ++row) {
    for (int column = 0; column < mask[row].size(); ++column) {
      if (mask[row][column] == '#') {
        expected.setPixel(origin + column, origin + row, krivona::clBlack);
      }
    }
  }
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

// Each row of the table names one column of the picture and the rows painted in it. Together they
// check the thickness of the line and how far the pen reaches past either end.
void TestCanvas::wideLineCoverage_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("column");
  QTest::addColumn<Span>("rows");
  // The line runs from column 10 to column 20 along row 10.
  QTest::newRow("w=1 middle") << 1 << 15 << Span{10, 10};
  // A thin line leaves out its end pixel, while the wide pens below do paint column 20.
  QTest::newRow("w=1 end left out") << 1 << 20 << Span{};
  QTest::newRow("w=2 middle") << 2 << 15 << Span{9, 10};
  // A pen of width 2 covers offsets -1 and 0, so it reaches back to column 9 but does not go past
  // the end at column 20.
  QTest::newRow("w=2 start") << 2 << 9 << Span{9, 10};
  QTest::newRow("w=2 before start") << 2 << 8 << Span{};
  QTest::newRow("w=2 end included") << 2 << 20 << Span{9, 10};
  QTest::newRow("w=2 after end") << 2 << 21 << Span{};
  QTest::newRow("w=3 middle") << 3 << 15 << Span{9, 11};
  QTest::newRow("w=3 start") << 3 << 9 << Span{9, 11};
  QTest::newRow("w=3 before start") << 3 << 8 << Span{};
  // A pen of width 3 covers offsets -1 to 1, so the line's last painted column is 20 + 1 = 21.
  QTest::newRow("w=3 end") << 3 << 21 << Span{9, 11};
  QTest::newRow("w=3 after end") << 3 << 22 << Span{};
  QTest::newRow("w=6 middle: rows r-3..r+2") << 6 << 15 << Span{7, 12};
  // Column 7 = 10 - 3 is the outermost column of the first footprint, whose corners are missing,
  // so rows 7 and 12 stay white there. One column further in, all six rows are painted.
  QTest::newRow("w=6 round start") << 6 << 7 << Span{8, 11};
  QTest::newRow("w=6 next to start") << 6 << 8 << Span{7, 12};
  QTest::newRow("w=6 before start") << 6 << 6 << Span{};
  // The far end reaches to 20 + 2 = 22 and not to 23, because an even pen extends one pixel less
  // on the side of larger coordinates.
  QTest::newRow("w=6 round end") << 6 << 22 << Span{8, 11};
  QTest::newRow("w=6 after end") << 6 << 23 << Span{};
}

// Checked on a horizontal line and on its mirror image about the diagonal.
void TestCanvas::wideLineCoverage() {
  QFETCH(int, width);
  QFETCH(int, column);
  QFETCH(Span, rows);
  const QImage horizontal = CanvasLine({32, 32}, {10, 10}, {20, 10}, width);
  const QImage vertical = CanvasLine({32, 32}, {10, 10}, {10, 20}, width);
  for (int y = 0; y < 32; ++y) {
    // All 32 pixels of the column are compared, so paint outside the expected span fails the test
    // as well as paint missing inside it.
    const QRgb expected = rows.Contains(y) ? krivona::clBlack : krivona::clWhite;
    QVERIFY2(horizontal.pixel(column, y) == expected, qPrintable(QString("row %1").arg(y)));
    QVERIFY2(vertical.pixel(y, column) == expected, qPrintable(QString("column %1").arg(y)));
  }
}

// The ends lie far outside a 32x24 image, so the canvas cannot walk the whole line pixel by pixel;
// it has to find the visible stretch and still round each pixel as the full line would.
void TestCanvas::linesMatchReference_data() {
  QTest::addColumn<Point>("from");
  QTest::addColumn<Point>("to");
  QTest::addColumn<int>("width");
  struct Case {
    const char* name;
    Point from, to;
  };
  // The rows close to the border matter for the pen of width 6, which covers rows r-3 to r+2: a
  // line along row -2 still paints row 0, while one along row -3 stops at row -1. The cases from
  // kMin to kMax have extents that overflow Coord.
  const Case cases[] = {
      {"vertical through 1e15", {10, -k1e15}, {10, k1e15}},
      {"nearly vertical to 1e15", {5, 5}, {6, k1e15}},
      {"nearly horizontal from -1e15", {-k1e15, 3}, {7, 4}},
      {"diagonal to 2^40", {0, 0}, {k2p40, k2p40}},
      {"anti-diagonal across", {-k2p40, k2p40 + 7}, {k2p40, -k2p40 + 7}},
      {"slope 1/2 to 2^40", {3, 1}, {3 + 2 * k2p40, 1 + k2p40}},
      {"generic steep crossing",
       {-123456789012, -987654321098765},
       {123456789099, 987654321098777}},
      {"generic shallow crossing", {-987654321098765, 40000000000001}, {987654321098777, -3}},
      {"ends inside from far", {k1e15, k1e15 + 3}, {5, 8}},
      {"starts inside to far", {5, 8}, {-k1e15, 3 * k1e15 / 10}},
      {"beyond 2^62", {-k2p62 - 5, -k2p62 - 5}, {k2p62 + 5, k2p62 + 5}},
      {"int64 extremes horizontal", {kMin, 4}, {kMax, 4}},
      {"int64 extremes vertical", {7, kMax}, {7, kMin}},
      {"int64 extremes diagonal", {kMin, kMin}, {kMax, kMax}},
      {"int64 extremes anti-diagonal", {kMax, kMin}, {kMin, kMax}},
      {"just above the image", {-k1e15, -3}, {k1e15, -3}},
      {"touching the top row", {-k1e15, -2}, {k1e15, -2}},
      {"touching the bottom row", {-k1e15, 25}, {k1e15, 25}},
      {"just below the image", {-k1e15, 26}, {k1e15, 26}},
      {"touching the left column", {-3, -k1e15}, {-3, k1e15}},
      {"touching the right column", {33, -k1e15}, {33, k1e15}},
      {"far away entirely", {k1e18, k1e18}, {k1e18 + 100, k1e18 - 3}},
  };
  for (const Case& c : cases) {
    // Width 1 checks the thin rule with its end left out, width 6 the round pen that can reach the
    // image from a line running outside it.
    for (int width : {1, 6}) {
      QTest::addRow("%s, w=%d", c.name, width) << c.from << c.to << width;
    }
  }
}

void TestCanvas::linesMatchReference() {
  QFETCH(Point, from);
  QFETCH(Point, to);
  QFETCH(int, width);
  const QSize size(32, 24);
  // ReferenceLine clamps coordinates to within 2^60 of zero before it works out the slope, so for
  // ends beyond that the expected pixels are those of the clamped line.
  QCOMPARE(
      FirstDifference(CanvasLine(size, from, to, width), ReferenceLineImage(size, from, to, width)),
      QString());
}

// Both scales must carry the moved ends off the 32x24 image, or the end itself would show and the
// pictures would differ. For the first row the near end is (3 + 64 * 2, 1 + 64) = (131, 65). The
// far ends stay within 2^60, the limit to which ReferenceLine clamps.
void TestCanvas::farEndPointsDrawLikeNearOnes_data() {
  QTest::addColumn<Point>("through");
  QTest::addColumn<Point>("direction");
  QTest::addColumn<bool>("bothWays");
  QTest::addColumn<Coord>("far");
  QTest::addColumn<Coord>("near");
  QTest::addColumn<int>("width");
  for (int width : {1, 2, 6}) {
    QTest::addRow("slope 1/2 to 2^40, w=%d", width)
        << Point{3, 1} << Point{2, 1} << false << k2p40 << Coord{64} << width;
    QTest::addRow("slope -3/7 to 1e15, w=%d", width)
        << Point{0, 20} << Point{7, -3} << false << k1e15 << Coord{10} << width;
    QTest::addRow("steep upwards to 2^50, w=%d", width)
        << Point{30, 23} << Point{-2, -5} << false << (Coord{1} << 50) << Coord{10} << width;
    QTest::addRow("through the image both ways, w=%d", width)
        << Point{16, 12} << Point{5, 3} << true << Coord{123456789012345} << Coord{9} << width;
    QTest::addRow("steep both ways, w=%d", width)
        << Point{9, 4} << Point{-4, 11} << true << (Coord{1} << 56) << Coord{5} << width;
  }
}

// A line's pixels depend only on its start and its slope: pushing the end point out along the
// same direction must not change what shows on the image.
void TestCanvas::farEndPointsDrawLikeNearOnes() {
  QFETCH(Point, through);
  QFETCH(Point, direction);
  QFETCH(bool, bothWays);
  QFETCH(Coord, far);
  QFETCH(Coord, near);
  QFETCH(int, width);
  auto line = [&](Coord scale) {
    // One-way lines keep their start inside the image and stretch just the end. Lines going both
    // ways move the start too, by a whole multiple of the direction, so the exact line still runs
    // through the same points and rounds the same way.
    const Point from = bothWays
                           ? Point{through.x - scale * direction.x, through.y - scale * direction.y}
                           : through;
    const Point to{through.x + scale * direction.x, through.y + scale * direction.y};
    return CanvasLine({32, 24}, from, to, width);
  };
  const QImage nearLine = line(near);
  // Two blank pictures would also compare equal, so the near line has to leave something on the
  // image first.
  QVERIFY(nearLine != Filled(32, 24));
  QCOMPARE(FirstDifference(line(far), nearLine), QString());
}

// Compares 3000 lines with the reference, in equal shares of four kinds chosen by i % 4. The fixed
// seed makes a failing line come back on the next run.
void TestCanvas::randomLinesMatchReference() {
  QRandomGenerator random(20240611);
  const QSize size(24, 18);
  const int widths[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9};
  // From -12 to 39, which puts an end inside the 24x18 image or a little way outside it.
  auto near = [&] { return Coord{random.bounded(-12, 40)}; };
  // Shifting a random 64-bit value by 0 to 49 bits spreads the lengths over many orders of
  // magnitude, from about 2^14 up to the full range of Coord, with either sign.
  auto far = [&] { return static_cast<Coord>(random.generate64()) >> random.bounded(0, 50); };
  for (int i = 0; i < 3000; ++i) {
    Point from{near(), near()}, to{near(), near()};
    switch (i % 4) {
      case 1:  // one end far away
        to = {far(), far()};
        break;
      case 2:  // a far line through a pixel of the image
      {
        const Point through{random.bounded(0, 24), random.bounded(0, 18)};
        const Coord dx = random.bounded(-50, 51), dy = random.bounded(-50, 51);
        // The scale is at most 2^53 and dx and dy at most 50 in size, so the products stay below
        // 2^59 and the sums in the next lines cannot overflow.
        const Coord scale = Coord{1} << random.bounded(10, 54);
        from = {through.x - dx * scale, through.y - dy * scale};
        // The nudge of up to three pixels turns the line slightly off the exact direction, so that
        // its slope is no longer a ratio of two small numbers.
        to = {through.x + dx * scale + random.bounded(-3, 4), through.y + dy * scale};
        break;
      }
      case 3:  // anything at all
        from = {far(), far()};
        to = {far(), far()};
        break;
      // Kind 0 keeps both ends near the image, as they were drawn before the switch.
      default:
        break;
    }
    // The bound has to equal the number of entries in `widths`.
    const int width = widths[random.bounded(10)];
    const QString difference = FirstDifference(CanvasLine(size, from, to, width),
                                               ReferenceLineImage(size, from, to, width));
    QVERIFY2(difference.isEmpty(), qPrintable(Describe(from, to, width) + ": " + difference));
  }
}

// The seed is fixed and the switch at the joints draws no random numbers, so each row runs through
// the same 300 chains of points and differs just in what happens between the segments.
void TestCanvas::chainsMatchReference_data() {
  QTest::addColumn<AtJoint>("atJoint");
  QTest::newRow("nothing") << AtJoint::kNothing;
  QTest::newRow("the pen colour changes") << AtJoint::kOtherColour;
  QTest::newRow("the pen width changes") << AtJoint::kOtherWidth;
  QTest::newRow("a pixel is written past the canvas") << AtJoint::kPixelWritten;
  QTest::newRow("a rectangle covers the joint") << AtJoint::kRectangleOver;
}

// A chain of lines, each starting where the last one ended, with something else done at the joints
// now and then; each chain is compared with its segments drawn one by one.
void TestCanvas::chainsMatchReference() {
  QFETCH(AtJoint, atJoint);
  QRandomGenerator random(20261222);
  const QSize size(40, 30);
  for (int chain = 0; chain < 300; ++chain) {
    // The canvas draws on `image` and keeps its state along the chain, while ReferenceLine draws
    // each segment on `expected` with no memory of the one before.
    QImage image = Filled(size.width(), size.height());
    QImage expected = Filled(size.width(), size.height());
    RasterCanvas canvas(image);
    int width = static_cast<int>(random.bounded(1, 9));
    QRgb color = krivona::clBlack;
    Point at{random.bounded(-6, 46), random.bounded(-6, 36)};
    canvas.SetPenWidth(width);
    canvas.SetPenColor(color);
    canvas.MoveTo(at.x, at.y);
    for (int segment = 0; segment < 12; ++segment) {
      // Mostly short steps, as a traced graph makes; some long, some leaving the image.
      const int reach = segment % 4 == 3 ? 30 : 3;
      const Point to{at.x + random.bounded(-reach, reach + 1),
                     at.y + random.bounded(-reach, reach + 1)};
      canvas.LineTo(to.x, to.y);
      ReferenceLine(expected, at, to, width, color);
      // The test tracks the joint itself instead of asking the canvas, so a wrong pen position
      // after LineTo shows as a difference in the next segment.
      at = to;
      switch (atJoint) {
        case AtJoint::kNothing:
          break;
        case AtJoint::kOtherColour:
          color = color == krivona::clBlack ? krivona::clBlue : krivona::clBlack;
          canvas.SetPenColor(color);
          break;
        case AtJoint::kOtherWidth:
          // Alternates between an even and an odd width, whose footprints are placed differently
          // about the point. A chain that starts with any other width goes to 6 at its first
          // joint.
          width = width == 6 ? 5 : 6;
          canvas.SetPenWidth(width);
          break;
        case AtJoint::kPixelWritten: {
          // The steps keep the chain within a few hundred pixels of the image.
          const QPoint joint(static_cast<int>(at.x), static_cast<int>(at.y));
          // Joints may lie outside the image, where there is no pixel to set.
          if (QRect(QPoint(0, 0), size).contains(joint)) {
            // The pixel is set on the image directly, without the canvas being told. The next
            // segment normally paints the joint again, so a canvas that took it for already
            // painted would leave it blue.
            image.setPixel(joint, krivona::clBlue);
            expected.setPixel(joint, krivona::clBlue);
          }
          break;
        }
        case AtJoint::kRectangleOver: {
          // Drawn on the expected image by a canvas of its own, which has no chain to follow.
          RasterCanvas other(expected);
          // Both canvases get the same calls. The box from -2 to +3 excludes its far edges, so it
          // is a 5x5 square centred on the joint, and with pen and brush both blue it is solid.
          for (RasterCanvas* c : {&canvas, &other}) {
            c->SetPenWidth(1);
            c->SetPenColor(krivona::clBlue);
            c->SetBrushColor(krivona::clBlue);
            c->Rectangle(at.x - 2, at.y - 2, at.x + 3, at.y + 3);
            // The chain's own width and colour are put back, since the next segment is drawn on
            // `expected` with them.
            c->SetPenWidth(width);
            c->SetPenColor(color);
          }
          // Sets the start of the next segment explicitly, matching the start that ReferenceLine
          // is given.
          canvas.MoveTo(at.x, at.y);
          break;
        }
      }
    }
    // Compared after all twelve segments, so the message names the chain and the first differing
    // pixel but not the segment.
    const QString difference = FirstDifference(image, expected);
    QVERIFY2(difference.isEmpty(),
             qPrintable(QStringLiteral("chain %1: ").arg(chain) + difference));
  }
}

// The box lists its corners as x1, y1, x2, y2. For each axis the table gives the span the outline
// reaches and the hole it leaves free. The edges run along pixels x1 and x2 - 1, and the pen is
// laid around them with the same offsets as for lines.
void TestCanvas::rectangleEdges_data() {
  QTest::addColumn<QList<Coord>>("box");
  QTest::addColumn<int>("width");
  QTest::addColumn<Span>("outerX");
  QTest::addColumn<Span>("holeX");
  QTest::addColumn<Span>("outerY");
  QTest::addColumn<Span>("holeY");
  const QList<Coord> square{5, 5, 10, 10};
  QTest::newRow("width 1") << square << 1 << Span{5, 9} << Span{6, 8} << Span{5, 9} << Span{6, 8};
  QTest::newRow("width 0 as 1") << square << 0 << Span{5, 9} << Span{6, 8} << Span{5, 9}
                                << Span{6, 8};
  // The edges are at 5 and 9 and the pen covers offsets -1 and 0, so the left edge takes columns 4
  // and 5, the right one 8 and 9, and the hole is 6 to 7.
  QTest::newRow("width 2") << square << 2 << Span{4, 9} << Span{6, 7} << Span{4, 9} << Span{6, 7};
  QTest::newRow("width 3") << square << 3 << Span{4, 10} << Span{7, 7} << Span{4, 10} << Span{7, 7};
  // The left edge takes columns 2 to 7 and the right one 6 to 11. They overlap, so no hole remains
  // and none of the brush shows.
  QTest::newRow("width 6 covers the box")
      << square << 6 << Span{2, 11} << Span{} << Span{2, 11} << Span{};
  QTest::newRow("reversed corners")
      << QList<Coord>{10, 10, 5, 5} << 1 << Span{5, 9} << Span{6, 8} << Span{5, 9} << Span{6, 8};
  QTest::newRow("wide box, width 1")
      << QList<Coord>{3, 4, 12, 8} << 1 << Span{3, 11} << Span{4, 10} << Span{4, 7} << Span{5, 6};
  // Vertically the edges are at rows 4 and 7 and take rows 3 to 4 and 6 to 7, which leaves row 5
  // as the whole height of the hole.
  QTest::newRow("wide box, width 2")
      << QList<Coord>{3, 4, 12, 8} << 2 << Span{2, 11} << Span{4, 9} << Span{3, 7} << Span{5, 5};
  // Both edges of each axis fall on the same pixel, so the pen paints the box and leaves nothing
  // to the brush.
  QTest::newRow("1x1 box") << QList<Coord>{7, 3, 8, 4} << 1 << Span{7, 7} << Span{} << Span{3, 3}
                           << Span{};
}

// Brush inside [x1, x2) x [y1, y2), the pen's outline over it: the outline is the outer box
// without the hole.
void TestCanvas::rectangleEdges() {
  QFETCH(QList<Coord>, box);
  QFETCH(int, width);
  QFETCH(Span, outerX);
  QFETCH(Span, holeX);
  QFETCH(Span, outerY);
  QFETCH(Span, holeY);
  Bitmap bitmap(16, 14);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenColor(krivona::clBlack);
  canvas.SetBrushColor(krivona::clBlue);
  canvas.SetPenWidth(width);
  canvas.Rectangle(box[0], box[1], box[2], box[3]);

  // Taking the minimum and maximum accepts corners given in reverse order, and the -1 turns the
  // excluded far edge into the inclusive end of a Span.
  const Span boxX{int(std::min(box[0], box[2])), int(std::max(box[0], box[2])) - 1};
  const Span boxY{int(std::min(box[1], box[3])), int(std::max(box[1], box[3])) - 1};
  QImage expected = Filled(16, 14);
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The outline is tested first because it lies over the brush. The corners of the outer box
      // belong to it, so a wide outline has square corners, unlike the round ends of a wide line.
      if (outerX.Contains(x) && outerY.Contains(y) && !(holeX.Contains(x) && holeY.Contains(y))) {
        expected.setPixel(x, y, krivona::clBlack);
      } else if (boxX.Contains(x) && boxY.Contains(y)) {
        expected.setPixel(x, y, krivona::clBlue);
      }
    }
  }
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

// The left edge lies on column -1 and the pen reaches (width - 1) / 2 columns further in, so that
// quotient is also the number of columns visible. For width 6 the reach is 2, from column -1 to
// column 1, which shows columns 0 and 1.
void TestCanvas::clearingRectangleBand_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("band");
  QTest::newRow("first clearing, width 1: no outline") << 1 << 0;
  QTest::newRow("width 2: outline just off the surface") << 2 << 0;
  QTest::newRow("width 3") << 3 << 1;
  QTest::newRow("after a curve, width 6: two-pixel band") << 6 << 2;
  QTest::newRow("width 8") << 8 << 3;
}

// Rectangle(-1, -1, W + 1, H + 1) for a window larger than the surface it draws on: white all
// over, and of the green outline only the inner part of the top and left edges.
void TestCanvas::clearingRectangleBand() {
  QFETCH(int, width);
  QFETCH(int, band);
  // The surface starts blue, a colour used by neither pen nor brush, so any pixel the clearing
  // misses shows up.
  QImage surface = Filled(20, 14, krivona::clBlue);
  RasterCanvas canvas(surface);
  // With these sizes the right and bottom edges lie on column 28 and row 40. Even the pen of width
  // 8, which reaches 4 pixels back, stays off the 20x14 surface.
  const int windowWidth = 28, windowHeight = 40;
  canvas.SetBrushColor(krivona::clWhite);
  canvas.SetPenColor(krivona::clGreen);
  canvas.SetPenWidth(width);
  canvas.Rectangle(-1, -1, windowWidth + 1, windowHeight + 1);

  QImage expected = Filled(20, 14);
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (x < band || y < band) expected.setPixel(x, y, krivona::clGreen);
    }
  }
  QCOMPARE(FirstDifference(surface, expected), QString());
}

// Each huge box is paired with a small one that has the same visible edges, while its other edges
// lie far enough outside the 40x30 bitmap that a pen of width 6 does not reach it.
void TestCanvas::hugeRectangles_data() {
  QTest::addColumn<QList<Coord>>("huge");
  QTest::addColumn<QList<Coord>>("small");
  QTest::addColumn<int>("width");
  for (int width : {1, 6}) {
    QTest::addRow("right and bottom at 1e18, w=%d", width)
        << QList<Coord>{5, 7, k1e18, k1e18} << QList<Coord>{5, 7, 100, 100} << width;
    QTest::addRow("left and top at -1e18, w=%d", width)
        << QList<Coord>{-k1e18, -k1e18, 20, 15} << QList<Coord>{-50, -50, 20, 15} << width;
    // The small box has its corners in the usual order, so this row checks the exchange of corners
    // together with the clipping.
    QTest::addRow("reversed huge corners, w=%d", width)
        << QList<Coord>{k1e18, k1e18, 5, 7} << QList<Coord>{5, 7, 100, 100} << width;
    QTest::addRow("all around at 1e18, w=%d", width)
        << QList<Coord>{-k1e18, -k1e18, k1e18, k1e18} << QList<Coord>{-50, -50, 100, 100} << width;
    QTest::addRow("int64 extremes, w=%d", width)
        << QList<Coord>{kMin, kMin, kMax, kMax} << QList<Coord>{-50, -50, 100, 100} << width;
    QTest::addRow("a band from far left, w=%d", width)
        << QList<Coord>{kMin, 10, 12, 20} << QList<Coord>{-50, 10, 12, 20} << width;
    // Neither box touches the bitmap, so both pictures stay white.
    QTest::addRow("far away, w=%d", width) << QList<Coord>{k1e18, k1e18, k1e18 + 5, k1e18 + 5}
                                           << QList<Coord>{200, 200, 205, 205} << width;
  }
}

void TestCanvas::hugeRectangles() {
  QFETCH(QList<Coord>, huge);
  QFETCH(QList<Coord>, small);
  QFETCH(int, width);
  auto draw = [&](const QList<Coord>& box) {
    Bitmap bitmap(40, 30);
    krivona::Canvas& canvas = bitmap.GetCanvas();
    canvas.SetPenWidth(width);
    canvas.SetPenColor(krivona::clGreen);
    canvas.SetBrushColor(krivona::clBlue);
    canvas.Rectangle(box[0], box[1], box[2], box[3]);
    // The copy has pixels of its own and does not depend on the bitmap, which goes away when the
    // lambda returns.
    return bitmap.Image().copy();
  };
  QCOMPARE(FirstDifference(draw(huge), draw(small)), QString());
}

// The fixed boxes include reversed corners, an empty box, a box one pixel in size, narrow ones and
// some reaching past the 32x24 image. The random ones follow with widths from 0 to 8.
void TestCanvas::ellipsesMatchReference_data() {
  QTest::addColumn<QList<Coord>>("box");
  QTest::addColumn<int>("width");
  const QList<QList<Coord>> boxes{
      {2, 2, 12, 8},      {3, 3, 4, 4},     {0, 0, 9, 9},  {4, 1, 13, 10}, {-5, -3, 15, 11},
      {10, 2, 2, 12},     {1, 1, 30, 3},    {2, 2, 9, 21}, {5, 5, 5, 10},  {4, 4, 4, 4},
      {-40, -40, 70, 60}, {20, 15, 34, 27}, {6, 6, 7, 15},
  };
  for (const QList<Coord>& box : boxes) {
    for (int width : {1, 2, 3, 6}) {
      QTest::addRow("(%lld,%lld)-(%lld,%lld) w=%d", static_cast<long long>(box[0]),
                    static_cast<long long>(box[1]), static_cast<long long>(box[2]),
                    static_cast<long long>(box[3]), width)
          << box << width;
    }
  }
  // The seed is fixed, so the name "random 17" stands for the same box and width in each run.
  // Corners may come out reversed or share a coordinate.
  QRandomGenerator random(77);
  for (int i = 0; i < 300; ++i) {
    const QList<Coord> box{random.bounded(-10, 40), random.bounded(-10, 30),
                           random.bounded(-10, 40), random.bounded(-10, 30)};
    QTest::addRow("random %d", i) << box << random.bounded(0, 9);
  }
}

void TestCanvas::ellipsesMatchReference() {
  QFETCH(QList<Coord>, box);
  QFETCH(int, width);
  Bitmap bitmap(32, 24);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenWidth(width);
  canvas.SetPenColor(krivona::clBlack);
  canvas.SetBrushColor(krivona::clBlue);
  canvas.Ellipse(box[0], box[1], box[2], box[3]);

  QImage expected = Filled(32, 24);
  // The reference gets the box and width unchanged: it orders the corners itself and treats width
  // 0 as 1, so the canvas must do the same for the pictures to match.
  ReferenceEllipse(expected, box[0], box[1], box[2], box[3], width, krivona::clBlack,
                   krivona::clBlue);
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

// With a one-pixel pen nothing leaves the box, the outline reaches each of its four sides and
// the brush fills the middle. The box's odd height puts row 5 through the centre, so the
// pixels just left and right of the box lie exactly on the outline's outer boundary.
void TestCanvas::ellipseStaysInItsBox() {
  Bitmap bitmap(16, 12);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenColor(krivona::clBlack);
  canvas.SetBrushColor(krivona::clBlue);
  canvas.Ellipse(3, 2, 13, 9);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The far edges are excluded, so the box holds columns 3 to 12 and rows 2 to 8.
      const bool inBox = x >= 3 && x < 13 && y >= 2 && y < 9;
      if (!inBox)
        QVERIFY2(bitmap.Pixel(x, y) == krivona::clWhite,
                 qPrintable(QString("(%1,%2)").arg(x).arg(y)));
    }
  }
  // In doubled units about the centre this pixel lies at 2 * 3 + 1 - 16 = -9 across and 0 down.
  // The outline runs from diameter 9, included, to 11, excluded, so the pixel is on its inner
  // boundary and black, while column 2 at -11 is on the outer one and white.
  QCOMPARE(bitmap.Pixel(3, 5), krivona::clBlack);
  QCOMPARE(bitmap.Pixel(12, 5), krivona::clBlack);
  QCOMPARE(bitmap.Pixel(7, 2), krivona::clBlack);
  QCOMPARE(bitmap.Pixel(8, 8), krivona::clBlack);
  QCOMPARE(bitmap.Pixel(8, 5), krivona::clBlue);
  // The corners of the box lie outside the curve, so neither the outline nor the fill may touch
  // them.
  QCOMPARE(bitmap.Pixel(3, 2), krivona::clWhite);
  QCOMPARE(bitmap.Pixel(12, 8), krivona::clWhite);
}

void TestCanvas::hugeEllipses_data() {
  QTest::addColumn<QList<Coord>>("box");
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("alongColumns");  // the expectation varies along x (else along y)
  QTest::addColumn<Span>("pen");
  QTest::addColumn<Span>("brush");
  // Wide enough to contain each row and column of the 30x20 bitmap.
  const Span all{-1000, 1000};
  // Near a vertex of an ellipse 1e18 across its boundary is a straight line to within 1e-15
  // of a pixel: at the box's edge for the fill, and half the pen width either side of it for
  // the outline. With an odd pen that edge runs exactly through pixel centres, which lie just
  // outside the slightly curved outer boundary and just outside the inner one.
  QTest::newRow("covering everything")
      << QList<Coord>{-k1e18, -k1e18, k1e18, k1e18} << 6 << true << Span{} << all;
  QTest::newRow("int64 extremes") << QList<Coord>{kMin, kMin, kMax, kMax} << 6 << true << Span{}
                                  << all;
  // The outline reaches from 5 - 3 = 2 to 5 + 3 = 8, which takes in the pixel centres 2.5 to 7.5,
  // columns 2 to 7. The fill begins at column 5 but shows from column 8, where the outline ends.
  QTest::newRow("left vertex at column 5, w=6")
      << QList<Coord>{5, -k1e18, k1e18, k1e18} << 6 << true << Span{2, 7} << Span{8, 1000};
  // The boundaries are at 4.5 and 5.5, exactly on the centres of columns 4 and 5. Column 4 is left
  // out and column 5 painted.
  QTest::newRow("left vertex at column 5, w=1")
      << QList<Coord>{5, -k1e18, k1e18, k1e18} << 1 << true << Span{5, 5} << Span{6, 1000};
  QTest::newRow("right vertex at column 20, w=6")
      << QList<Coord>{-k1e18, -k1e18, 20, k1e18} << 6 << true << Span{17, 22} << Span{-1000, 16};
  QTest::newRow("top vertex at row 4, w=2")
      << QList<Coord>{-k1e18, 4, k1e18, k1e18} << 2 << false << Span{3, 4} << Span{5, 1000};
  // The outline reaches from 8.5 to 11.5, through the centres of rows 8 and 11. Row 8 belongs to
  // it and row 11 does not, the same half-open rule seen from the other side.
  QTest::newRow("bottom vertex at row 10, w=3")
      << QList<Coord>{-k1e18, -k1e18, k1e18, 10} << 3 << false << Span{8, 10} << Span{-1000, 7};
  QTest::newRow("far away") << QList<Coord>{k1e18, k1e18, k1e18 + 10, k1e18 + 10} << 6 << true
                            << Span{} << Span{};
}

void TestCanvas::hugeEllipses() {
  QFETCH(QList<Coord>, box);
  QFETCH(int, width);
  QFETCH(bool, alongColumns);
  QFETCH(Span, pen);
  QFETCH(Span, brush);
  Bitmap bitmap(30, 20);
  krivona::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPenWidth(width);
  canvas.SetPenColor(krivona::clBlack);
  canvas.SetBrushColor(krivona::clBlue);
  canvas.Ellipse(box[0], box[1], box[2], box[3]);

  // The expected picture is built from the spans, because ReferenceEllipse multiplies exact
  // coordinates and is limited to boxes within 2^20 of zero.
  QImage expected = Filled(30, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const int along = alongColumns ? x : y;
      // The pen is tested before the brush because the outline is painted over the fill.
      if (pen.Contains(along)) {
        expected.setPixel(x, y, krivona::clBlack);
      } else if (brush.Contains(along)) {
        expected.setPixel(x, y, krivona::clBlue);
      }
    }
  }
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

// The offsets are for a target of 10x8. A 4x3 source at (8, 6) shows its first two columns and
// rows, at x = 10 it lies just past the last column, and at y = -3 its last row falls on row -1.
void TestCanvas::drawCopiesClipped_data() {
  QTest::addColumn<QSize>("sourceSize");
  QTest::addColumn<Coord>("x");
  QTest::addColumn<Coord>("y");
  QTest::newRow("inside") << QSize(4, 3) << Coord{2} << Coord{3};
  QTest::newRow("negative offset") << QSize(4, 3) << Coord{-2} << Coord{-1};
  QTest::newRow("past the right and bottom") << QSize(4, 3) << Coord{8} << Coord{6};
  QTest::newRow("just off the right") << QSize(4, 3) << Coord{10} << Coord{0};
  QTest::newRow("just off the top") << QSize(4, 3) << Coord{0} << Coord{-3};
  QTest::newRow("larger source") << QSize(20, 16) << Coord{-5} << Coord{-4};
  QTest::newRow("larger source at the origin") << QSize(20, 16) << Coord{0} << Coord{0};
  QTest::newRow("same size") << QSize(10, 8) << Coord{0} << Coord{0};
  QTest::newRow("far right") << QSize(4, 3) << k1e18 << Coord{0};
  QTest::newRow("far up and left") << QSize(4, 3) << -k1e18 << -k1e18;
  QTest::newRow("int64 extremes") << QSize(4, 3) << kMin << kMax;
}

void TestCanvas::drawCopiesClipped() {
  QFETCH(QSize, sourceSize);
  QFETCH(Coord, x);
  QFETCH(Coord, y);
  Bitmap source(sourceSize.width(), sourceSize.height());
  PaintPattern(source);
  Bitmap target(10, 8);
  target.GetCanvas().Draw(x, y, &source);

  QImage expected = Filled(10, 8);
  for (int ty = 0; ty < 8; ++ty) {
    for (int tx = 0; tx < 10; ++tx) {
      // These offsets put the source wholly outside the target. They are skipped before the
      // conversion to int below, which could not hold values such as 1e18.
      if (x <= -1000 || x >= 1000 || y <= -1000 || y >= 1000) continue;  // nothing shows
      // Goes from the target pixel back to the source pixel that lands on it. With the offset (-2,
      // -1) the target's (0, 0) shows the source's (2, 1).
      const int sx = tx - int(x), sy = ty - int(y);
      if (sx >= 0 && sy >= 0 && sx < sourceSize.width() && sy < sourceSize.height()) {
        expected.setPixel(tx, ty, PatternAt(sx, sy));
      }
    }
  }
  QCOMPARE(FirstDifference(target.Image(), expected), QString());
}

void TestCanvas::drawIgnoresAbsentBitmaps() {
  Bitmap target(6, 5);
  PaintPattern(target);
  const QImage before = target.Image().copy();
  // A bitmap with a zero side has a null image, and drawing it must be ignored just like a null
  // pointer.
  const Bitmap empty(0, 3);
  target.GetCanvas().Draw(0, 0, nullptr);
  target.GetCanvas().Draw(1, 1, &empty);
  QCOMPARE(FirstDifference(target.Image(), before), QString());
}

// Source and target overlap in each row, with offsets in both directions on both axes, because an
// order of copying that works for one direction overwrites pixels still to be read in the other.
void TestCanvas::drawOntoItself_data() {
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  QTest::newRow("down and right") << 3 << 2;
  QTest::newRow("up and left") << -3 << -2;
  // Copying from the top down would put row 0 into row 1, then the new row 1 into row 2, and so on
  // until row 0 filled the bitmap.
  QTest::newRow("one row down") << 0 << 1;
  QTest::newRow("right and up") << 2 << -1;
  QTest::newRow("in place") << 0 << 0;
}

// Every copied pixel comes from the picture as it was before the copy.
void TestCanvas::drawOntoItself() {
  QFETCH(int, dx);
  QFETCH(int, dy);
  Bitmap bitmap(10, 8);
  PaintPattern(bitmap);
  QImage expected = bitmap.Image().copy();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      const int sx = x - dx, sy = y - dy;
      // Colours come from PatternAt and not from `expected`, which is being overwritten in this
      // loop. Pixels with no source keep the pattern: for (3, 2) these are columns 0 to 2 and rows
      // 0 and 1.
      if (sx >= 0 && sy >= 0 && sx < 10 && sy < 8) expected.setPixel(x, y, PatternAt(sx, sy));
    }
  }
  bitmap.GetCanvas().Draw(dx, dy, &bitmap);
  QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
}

void TestCanvas::copiesOntoOtherFormats_data() {
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("copy");
  const QList<std::pair<const char*, QImage::Format>> formats{{"24-bit", QImage::Format_RGB888},
                                                              {"16-bit", QImage::Format_RGB16}};
  // The position in this list is what the test receives as `copy`, where 0 selects Draw and
  // anything else CopyPart.
  const QStringList copies{"draw", "copy part"};
  for (const auto& [name, format] : formats) {
    for (int copy = 0; copy < copies.size(); ++copy) {
      QTest::newRow(qPrintable(copies[copy] + " onto " + name)) << int(format) << copy;
    }
  }
}

// A target of another format becomes a 32-bit one at the first write, and the source is copied
// in that format, row by row within its own pixels.
void TestCanvas::copiesOntoOtherFormats() {
  QFETCH(int, format);
  QFETCH(int, copy);
  Bitmap source(10, 8);
  PaintPattern(source);
  QImage target = Filled(10, 8, krivona::clGreen).convertToFormat(QImage::Format(format));
  // Made from the target and not filled anew with green, so any rounding of the colour by the
  // narrower format is in the expected picture too.
  QImage expected = target.convertToFormat(QImage::Format_RGB32);
  RasterCanvas canvas(target);
  const QRect part(2, 1, 7, 6);
  if (copy == 0) {
    // The cut-out has its own origin at (0, 0), so it is drawn at the part's corner. Each pixel
    // thus lands on the coordinates it had in the source, as it does with CopyPart.
    const Bitmap cut(source.Image().copy(part));
    canvas.Draw(part.x(), part.y(), &cut);
  } else {
    canvas.CopyPart(source, part);
  }
  // For a QRect, bottom() and right() are the last row and column inside it, hence the inclusive
  // comparisons: rows 1 to 6 and columns 2 to 8.
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) expected.setPixel(x, y, PatternAt(x, y));
  // The canvas has replaced the image it was given, so the caller's own QImage now reports the
  // 32-bit format.
  QCOMPARE(target.format(), QImage::Format_RGB32);
  QCOMPARE(FirstDifference(target, expected), QString());
}

// Runs with a core application and no GUI, since the tests work on images in memory and open no
// window.
QTEST_GUILESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
