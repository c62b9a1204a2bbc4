// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>

#include "bitmap.h"
#include "colors.h"
#include "damage_sink.h"
#include "dirty_tiles.h"
#include "raster_canvas.h"

using krivona::Bitmap;
using krivona::Coord;
using krivona::DirtyTiles;
using krivona::RasterCanvas;

namespace {

// Far beyond the range of a 32-bit int, so a canvas that narrowed coordinates before clipping them
// would put the shape in the wrong place.
constexpr Coord k1e15 = 1'000'000'000'000'000;
// The distance from -2^62 to 2^62 is 2^63, one more than a signed 64-bit integer can hold, so a
// line between the two also tests the arithmetic on differences.
constexpr Coord k2p62 = Coord{1} << 62;

// Keeps every rectangle a canvas reports, as reported.
class Recorder final : public krivona::DamageSink {
 public:
  void Damaged(const QRect& pixels) override { rects_ << pixels; }
  const QList<QRect>& Rects() const { return rects_; }
  // Pixels that lie in two rectangles count twice, so the sum is at least the number of pixels
  // covered, and a test that it stays small cannot pass because of overlaps. Widening the first
  // factor keeps the product out of int arithmetic.
  std::int64_t Area() const {
    std::int64_t area = 0;
    for (const QRect& r : rects_) area += std::int64_t{r.width()} * r.height();
    return area;
  }
  // Takes time in proportion to the number of rectangles, so callers ask only about pixels that
  // have changed. QRect::contains counts the border pixels as inside.
  bool Covers(QPoint p) const {
    for (const QRect& r : rects_) {
      if (r.contains(p)) return true;
    }
    return false;
  }

 private:
  QList<QRect> rects_;
};

// A picture in which every pixel differs from the drawing colours and from its neighbours.
QImage Pattern(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // Red stays within 10 to 209 and green within 20 to 219, so no pixel is black or white. A
  // drawing that left a pixel at its old colour would go unseen by the comparisons below, which is
  // why the colours must not meet.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb(10 + (7 * x) % 200, 20 + (11 * y) % 200, (x * 13 + y * 5) % 200));
  return image;
}

using Drawing = std::function<void(RasterCanvas&)>;

// Empty when every pixel the drawing changed lies in a reported rectangle and every rectangle
// is a non-empty part of the image; otherwise what is wrong.
QString CheckDamage(QSize size, const Drawing& draw, Recorder& recorder) {
  const QImage before = Pattern(size);
  // QImage shares its pixels until one of the copies is written, so the picture in `before` stays
  // as it was while the canvas draws on `image`.
  QImage image = before;
  RasterCanvas canvas(image);
  canvas.SetDamageSink(&recorder);
  draw(canvas);
  for (const QRect& r : recorder.Rects()) {
    // The rectangles are checked before the pixels, so a report that reaches past the image fails
    // even if it covers all the changes.
    if (r.isEmpty() || !QRect(QPoint(0, 0), size).contains(r))
      return QStringLiteral("rectangle %1,%2 %3x%4 is empty or beyond the image")
          .arg(r.x())
          .arg(r.y())
          .arg(r.width())
          .arg(r.height());
  }
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // The check goes one way: a rectangle may hold pixels that did not change. Tests that want
      // tight reports add their own limits on area, count or box.
      if (image.pixel(x, y) != before.pixel(x, y) && !recorder.Covers({x, y}))
        return QStringLiteral("pixel (%1,%2) changed outside the damage").arg(x).arg(y);
    }
  }
  return {};
}

// The box of the pixels that the drawing changed.
QRect ChangedBox(QSize size, const Drawing& draw) {
  // Runs the drawing on a fresh picture with no sink, so the result comes from the pixels alone
  // and can be held against what a canvas reported. The drawing must therefore do the same thing
  // each time it is called.
  const QImage before = Pattern(size);
  QImage image = before;
  RasterCanvas canvas(image);
  draw(canvas);
  // Uniting a null rectangle with another gives the other, so the first changed pixel sets the
  // box, and a drawing that changes nothing returns a null rectangle.
  QRect box;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (image.pixel(x, y) != before.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

Drawing Line(Coord x1, Coord y1, Coord x2, Coord y2, int width) {
  // Captures by value, because the closure is kept in a table of test rows and called long after
  // the arguments are gone, in some tests more than once.
  return [=](RasterCanvas& canvas) {
    canvas.SetPenColor(krivona::clBlue);
    canvas.SetPenWidth(width);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
}

}  // namespace

// Lets QTest store a Drawing in a column and QFETCH take it out again. The macro has to stand
// outside any namespace, before the first use of the type as a column.
Q_DECLARE_METATYPE(Drawing)

// What the canvas reports as changed: every changed pixel, in boxes that follow the drawing.
class TestDamage : public QObject {
  Q_OBJECT

 private slots:
  void primitivesReportWhatTheyChange_data() {
    QTest::addColumn<Drawing>("draw");
    // Lines at slopes all round the circle, for the pen widths the drawing uses and odd ones.
    const QPoint centre(40, 30);
    // Seen from the centre these include exactly level ends, such as (75, 30), exactly upright
    // ones, such as (40, 59), and ends just off them: (41, 59) moves one column in 29 rows. The
    // last one lies past the right edge, whose column is 79.
    const QList<QPoint> ends{{75, 30}, {75, 33}, {75, 48}, {70, 58}, {52, 59}, {41, 59},
                             {40, 59}, {30, 59}, {5, 45},  {5, 30},  {5, 12},  {28, 1},
                             {40, 1},  {60, 1},  {75, 2},  {140, 31}};
    for (const int width : {1, 2, 3, 6, 7, 15}) {
      for (const QPoint end : ends) {
        QTest::newRow(qPrintable(
            QStringLiteral("line to %1,%2 width %3").arg(end.x()).arg(end.y()).arg(width)))
            << Line(centre.x(), centre.y(), end.x(), end.y(), width);
      }
      // The line starts and ends at the same point, so it has no direction to work out a slope
      // from. Near the corner the wide pens also reach past the top and left edges.
      QTest::newRow(qPrintable(QStringLiteral("dot width %1").arg(width)))
          << Line(3, 4, 3, 4, width);
      // The line follows y = 3x through the origin, so it crosses the image from (0, 0) to about
      // column 19 at the bottom although both ends are far outside.
      QTest::newRow(qPrintable(QStringLiteral("far-off steep width %1").arg(width)))
          << Line(-k1e15, -3 * k1e15, k1e15, 3 * k1e15, width);
      // Over 2^63 columns the line falls by 21 rows, so within the image it is practically level
      // at y = 30.5, halfway between 20 and 41.
      QTest::newRow(qPrintable(QStringLiteral("far-off shallow width %1").arg(width)))
          << Line(-k2p62, 20, k2p62, 41, width);
      QTest::newRow(qPrintable(QStringLiteral("grazing the corner width %1").arg(width)))
          << Line(-50, 10, 10, -50, width);
      // All points of this line have x + y = -45, about 32 pixels from the corner (0, 0), more
      // than half of the widest pen. The box around its ends still overlaps the image, so testing
      // that box alone does not show that the line misses.
      QTest::newRow(qPrintable(QStringLiteral("missing the image width %1").arg(width)))
          << Line(-50, 5, 5, -50, width);
    }
    for (const int width : {1, 3, 6}) {
      // The closure it returns outlives this turn of the loop, so the width is copied into it
      // along with the box.
      const auto shape = [width](bool ellipse, Coord x1, Coord y1, Coord x2, Coord y2) {
        return Drawing([=](RasterCanvas& canvas) {
          canvas.SetPenColor(krivona::clBlack);
          canvas.SetBrushColor(krivona::clWhite);
          canvas.SetPenWidth(width);
          if (ellipse) {
            canvas.Ellipse(x1, y1, x2, y2);
          } else {
            canvas.Rectangle(x1, y1, x2, y2);
          }
        });
      };
      const QString w = QStringLiteral(" width %1").arg(width);
      QTest::newRow(qPrintable("rectangle inside" + w)) << shape(false, 10, 10, 30, 25);
      QTest::newRow(qPrintable("rectangle, corners swapped" + w)) << shape(false, 30, 25, 10, 10);
      // The corners lie one beyond the image on each side, so the fill has to be clipped on all
      // four.
      QTest::newRow(qPrintable("clearing rectangle" + w)) << shape(false, -1, -1, 81, 61);
      QTest::newRow(qPrintable("huge rectangle" + w)) << shape(false, -k1e15, 5, k1e15, 50);
      // Both corners coincide. The canvas may report nothing here, but an empty rectangle as its
      // report would fail the check.
      QTest::newRow(qPrintable("empty box" + w)) << shape(false, 20, 20, 20, 20);
      QTest::newRow(qPrintable("ellipse marker" + w)) << shape(true, 35, 25, 45, 35);
      QTest::newRow(qPrintable("ellipse over the edge" + w)) << shape(true, -20, 40, 30, 90);
      // The ellipse is centred on the origin with radii of 10^15, so the image lies deep inside it
      // and its outline is far away.
      QTest::newRow(qPrintable("huge ellipse" + w)) << shape(true, -k1e15, -k1e15, k1e15, k1e15);
    }
    const auto draw = [](Coord x, Coord y, QSize size) {
      return Drawing([=](RasterCanvas& canvas) {
        // Made anew on each call, since the canvas takes a pointer and the bitmap need only last
        // for the one Draw.
        Bitmap source(size.width(), size.height());
        canvas.Draw(x, y, &source);
      });
    };
    QTest::newRow("draw inside") << draw(5, 7, {20, 10});
    QTest::newRow("draw over the top left") << draw(-5, -3, {20, 10});
    QTest::newRow("draw over the bottom right") << draw(70, 55, {20, 10});
    QTest::newRow("draw far off") << draw(-k1e15, 0, {20, 10});
    QTest::newRow("draw larger than the target") << draw(0, 0, {200, 100});
  }

  void primitivesReportWhatTheyChange() {
    QFETCH(Drawing, draw);
    Recorder recorder;
    // The recorder keeps adding to its list and has no way to clear it, so each row needs its own.
    const QString error = CheckDamage({80, 60}, draw, recorder);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  // Shapes and copies report one box, and it is the box of what they changed.
  void shapesReportTheirClippedBox_data() {
    QTest::addColumn<Drawing>("draw");
    const auto rectangle = [](Coord x1, Coord y1, Coord x2, Coord y2, int width) {
      return Drawing([=](RasterCanvas& canvas) {
        canvas.SetPenWidth(width);
        canvas.Rectangle(x1, y1, x2, y2);
      });
    };
    const auto ellipse = [](Coord x1, Coord y1, Coord x2, Coord y2, int width) {
      return Drawing([=](RasterCanvas& canvas) {
        canvas.SetPenWidth(width);
        canvas.Ellipse(x1, y1, x2, y2);
      });
    };
    QTest::newRow("rectangle, pen 1") << rectangle(10, 10, 30, 25, 1);
    QTest::newRow("rectangle, pen 6, centred on the edges") << rectangle(10, 10, 30, 25, 6);
    QTest::newRow("rectangle over the edge") << rectangle(-10, 40, 30, 95, 3);
    QTest::newRow("marker ellipse, pen 6") << ellipse(35, 25, 45, 35, 6);
    QTest::newRow("ellipse over the edge") << ellipse(60, -20, 120, 30, 1);
    // A 30 by 30 source at (65, -4) is cut to columns 65 to 79 and rows 0 to 25, so the one
    // expected box is 15 by 26 at (65, 0).
    QTest::newRow("draw clipped") << Drawing([](RasterCanvas& canvas) {
      Bitmap source(30, 30);
      canvas.Draw(65, -4, &source);
    });
  }

  void shapesReportTheirClippedBox() {
    QFETCH(Drawing, draw);
    Recorder recorder;
    QCOMPARE(CheckDamage({80, 60}, draw, recorder), QString());
    // A failed comparison leaves the function, so the next line can take the front of the list
    // knowing that it is not empty.
    QCOMPARE(recorder.Rects().size(), 1);
    // Equality makes this stricter than the coverage check: a box one pixel too large on any side
    // fails.
    QCOMPARE(recorder.Rects().front(), ChangedBox({80, 60}, draw));
  }

  // A tangent across a large window: the chain of boxes along it is a small part of its box.
  void longWideLineReportsAChainOfBoxes_data() {
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::newRow("diagonal, pen 6") << QPoint(1919, 1049) << 6;
    QTest::newRow("steep, pen 6") << QPoint(700, 1049) << 6;
    QTest::newRow("shallow, pen 2") << QPoint(1919, 300) << 2;
    QTest::newRow("diagonal, pen 1") << QPoint(1919, 1049) << 1;
  }

  void longWideLineReportsAChainOfBoxes() {
    QFETCH(QPoint, to);
    QFETCH(int, width);
    const QSize size(1920, 1050);
    Recorder recorder;
    QCOMPARE(CheckDamage(size, Line(0, 0, to.x(), to.y(), width), recorder), QString());
    // For the diagonal with pen 6 this is 1925 * 1055 = 2030875 pixels, so the reported area has
    // to stay below a tenth of that, about 203000.
    const std::int64_t box = std::int64_t{to.x() + width} * (to.y() + width);
    QVERIFY2(recorder.Area() * 10 < box,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(recorder.Area()).arg(box)));
    // The area limit alone would favour a great many tiny boxes; this one holds the number of
    // calls to the sink down.
    QVERIFY(recorder.Rects().size() <= 32);
  }

  // Copies of part of a bitmap reach no further than the part and the two images.
  void copiesStayInTheirPart_data() {
    QTest::addColumn<QRect>("part");
    QTest::newRow("inside") << QRect(10, 12, 20, 9);
    QTest::newRow("over the edge") << QRect(70, 50, 40, 40);
    QTest::newRow("over the left and bottom edges") << QRect(-5, 50, 40, 40);
    // A report would have to lie both in the image and in this part, which have no pixel in
    // common, so only silence passes.
    QTest::newRow("beyond the image") << QRect(-40, -40, 20, 20);
  }

  void copiesStayInTheirPart() {
    QFETCH(QRect, part);
    const Drawing copy = [part](RasterCanvas& canvas) {
      Bitmap white(80, 60);
      canvas.CopyPart(white, part);
    };
    Recorder recorder;
    QCOMPARE(CheckDamage({80, 60}, copy, recorder), QString());
    // This also needs each copied pixel to differ from the pattern below it. For the part at (70,
    // 50) the box is 10 by 10; for the part beyond the image both sides are null rectangles.
    QCOMPARE(ChangedBox({80, 60}, copy), part & QRect(0, 0, 80, 60));
    for (const QRect& r : recorder.Rects()) QVERIFY(part.contains(r));
  }

  // The tile grid holds every pixel added and no pixel outside the tiles that the added
  // rectangles touch; its runs are disjoint, clipped to the image, and go away with Clear().
  void tilesHoldWhatIsAddedAndNoMore_data() {
    // The tile side is 1 << shift, so 4 gives 16 pixels and 5 gives 32.
    QTest::addColumn<int>("shift");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("added");
    QTest::newRow("nothing") << 4 << QSize(100, 70) << QList<QRect>{};
    QTest::newRow("one pixel") << 4 << QSize(100, 70) << QList<QRect>{{37, 21, 1, 1}};
    QTest::newRow("across tiles and over the edges")
        << 4 << QSize(100, 70) << QList<QRect>{{-5, -5, 30, 9}, {90, 60, 40, 40}};
    // The first starts at column 100, one past the last; the second ends at column and row -1; the
    // third has no width. None may mark a tile.
    QTest::newRow("beyond the image, empty")
        << 4 << QSize(100, 70) << QList<QRect>{{100, 0, 5, 5}, {-9, -9, 9, 9}, {3, 3, 0, 4}};
    // 1200 / 16 gives 75 columns of tiles, more than 64 bits can hold. The first rectangle ends at
    // column 1184, in tile 74, so its run crosses all of them.
    QTest::newRow("a row of tiles wider than one word")
        << 4 << QSize(1200, 40) << QList<QRect>{{5, 3, 1180, 2}, {1199, 39, 1, 1}};
    // 2048 / 16 gives 128 columns, with no unused bits after the last one, so a run that reaches
    // the edge has to end there without a clear bit to stop it.
    QTest::newRow("to the right edge of a row of whole words")
        << 4 << QSize(2048, 20) << QList<QRect>{{1000, 5, 1048, 3}, {2040, 18, 8, 2}};
    QTest::newRow("a chain along a diagonal, 32-pixel tiles")
        << 5 << QSize(300, 200)
        << QList<QRect>{{0, 0, 20, 14}, {20, 14, 20, 14}, {40, 28, 20, 14}, {280, 180, 30, 30}};
    QTest::newRow("the whole image") << 5 << QSize(300, 200) << QList<QRect>{{0, 0, 300, 200}};
  }

  void tilesHoldWhatIsAddedAndNoMore() {
    QFETCH(int, shift);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, added);
    DirtyTiles tiles(shift);
    tiles.Reset(size);
    const int tile = 1 << shift;
    for (const QRect& r : added) tiles.Add(r);
    QList<QRect> runs;
    tiles.ForEachRun([&runs](const QRect& run) { runs << run; });
    const QRect image(QPoint(0, 0), size);
    QRegion held;
    for (const QRect& run : runs) {
      QVERIFY(!run.isEmpty() && image.contains(run));
      // Has to come before the run is added to the region, or each run would overlap itself.
      QVERIFY2(!held.intersects(run), "runs overlap");
      held += run;
    }
    QRegion wanted, allowed;
    for (const QRect& r : added) {
      // Clipping comes before the divisions below, because integer division rounds towards zero:
      // -5 / 16 is 0, which would put a pixel left of the image in the first tile.
      const QRect part = r & image;
      if (part.isEmpty()) continue;
      wanted += part;
      // Rounds outwards to whole tiles. In a 100 by 70 image with 16-pixel tiles, a part at
      // columns 90 to 99 and rows 60 to 69 grows to 80 to 111 and 48 to 79, then is cut back to 99
      // and 69.
      const QPoint first(part.left() / tile * tile, part.top() / tile * tile);
      const QPoint last((part.right() / tile + 1) * tile - 1,
                        (part.bottom() / tile + 1) * tile - 1);
      allowed += QRect(first, last) & image;
    }
    QCOMPARE(wanted - held, QRegion());
    QCOMPARE(held - allowed, QRegion());
    // Compared with the clipped rectangles, not with the number of calls: adding only rectangles
    // that miss the image must leave the grid empty.
    QCOMPARE(tiles.Empty(), wanted.isEmpty());
    // Bands of rows of tiles from the first dirty row down to the last: each column of tiles
    // dirty in one row of a band, the band high.
    for (const int bandRows : {1, 2, 3}) {
      QRegion bands;
      int count = 0;
      // A check that fails in here returns from the lambda only. The failure is recorded and the
      // grid goes on to the next run.
      tiles.ForEachBandRun(bandRows, [&](const QRect& run) {
        QVERIFY(!run.isEmpty() && image.contains(run));
        QVERIFY2(!bands.intersects(run), "band runs overlap");
        bands += run;
        ++count;
      });
      const int band = bandRows * tile;
      const QRect rows = allowed.boundingRect();
      QRegion expected;
      for (const QRect& tiled : allowed) {
        // Bands count from the first dirty row, not from the top of the image. With only tile row
        // 16 to 31 dirty and bands two rows high, the band starts at 16 and would end at 47, but
        // is cut at the last dirty row, 31.
        const int top = rows.top() + (tiled.top() - rows.top()) / band * band;
        const int bottom = rows.top() + ((tiled.bottom() - rows.top()) / band + 1) * band - 1;
        expected += QRect(QPoint(tiled.left(), top), QPoint(tiled.right(), bottom)) & image &
                    QRect(0, rows.top(), image.width(), rows.height());
      }
      QCOMPARE(bands, expected);
      // With bands one row high, the two ways of walking the grid must also split it into the same
      // number of runs; the regions alone would not show a run cut in two.
      if (bandRows == 1) QCOMPARE(count, int(runs.size()));
    }
    tiles.Clear();
    QVERIFY(tiles.Empty());
    int after = 0;
    tiles.ForEachRun([&after](const QRect&) { ++after; });
    QCOMPARE(after, 0);
  }

  // A fill over a picture that mostly holds its colour already reports a few boxes a band of
  // rows high around what it changed, a small part of its own box; a fill that changes nothing
  // reports nothing.
  void fillReportsOnlyWhatItChanged_data() {
    QTest::addColumn<Drawing>("before");
    QTest::addColumn<int>("maxPercent");
    // A limit of 0 percent lets no reported pixel through, so a fill that finds its colour in
    // place must stay silent.
    QTest::newRow("white over white") << Drawing([](RasterCanvas&) {}) << 0;
    QTest::newRow("white over a wide diagonal") << Line(10, 10, 300, 200, 6) << 20;
    QTest::newRow("white over a steep line and a shallow one") << Drawing([](RasterCanvas& canvas) {
      Line(150, 0, 170, 239, 6)(canvas);
      Line(0, 120, 319, 110, 2)(canvas);
    }) << 15;
  }

  void fillReportsOnlyWhatItChanged() {
    QFETCH(Drawing, before);
    QFETCH(int, maxPercent);
    const QSize size(320, 240);
    const Drawing clear = [](RasterCanvas& canvas) {
      canvas.SetBrushColor(krivona::clWhite);
      canvas.SetPenColor(krivona::clWhite);
      canvas.Rectangle(-1, -1, 322, 242);
    };
    QImage image(size, QImage::Format_RGB32);
    image.fill(krivona::clWhite);
    RasterCanvas canvas(image);
    before(canvas);
    // Shares pixels with the image until the fill writes, and then keeps the picture as it was
    // before the fill.
    const QImage drawn = image;
    Recorder recorder;
    // Attached only after the first drawing, so that the lines it drew do not count towards the
    // area of the fill.
    canvas.SetDamageSink(&recorder);
    clear(canvas);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        // For an RGB32 image pixel() returns full alpha, so the colour needs its alpha bits set
        // before the two can be equal.
        QCOMPARE(image.pixel(x, y), krivona::clWhite | 0xFF000000u);
        if (drawn.pixel(x, y) != image.pixel(x, y))
          QVERIFY2(recorder.Covers({x, y}), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    }
    // Multiplying both sides avoids a rounded division. Of 76800 pixels, 20 percent allows 15360
    // and 15 percent allows 11520.
    QVERIFY2(recorder.Area() * 100 <= std::int64_t{maxPercent} * size.width() * size.height(),
             qPrintable(QStringLiteral("%1 pixels reported").arg(recorder.Area())));
  }
};

QTEST_GUILESS_MAIN(TestDamage)

#include "tst_damage.moc"
