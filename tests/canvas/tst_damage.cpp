// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QImage>
#include <QList>
#include <QRect>
#include <QTest>
#include <cstdint>
#include <functional>

#include "bitmap.h"
#include "colors.h"
#include "damage.h"
#include "damage_sink.h"
#include "raster_canvas.h"

using krivona::Bitmap;
using krivona::Coord;
using krivona::Damage;
using krivona::RasterCanvas;

namespace {

constexpr Coord k1e15 = 1'000'000'000'000'000;
constexpr Coord k2p62 = Coord{1} << 62;

// Keeps every rectangle a canvas reports, as reported.
class Recorder final : public krivona::DamageSink {
 public:
  void Damaged(const QRect& pixels) override { rects_ << pixels; }
  const QList<QRect>& Rects() const { return rects_; }
  std::int64_t Area() const {
    std::int64_t area = 0;
    for (const QRect& r : rects_) area += std::int64_t{r.width()} * r.height();
    return area;
  }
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
  QImage image = before;
  RasterCanvas canvas(image);
  canvas.SetDamageSink(&recorder);
  draw(canvas);
  for (const QRect& r : recorder.Rects()) {
    if (r.isEmpty() || !QRect(QPoint(0, 0), size).contains(r))
      return QStringLiteral("rectangle %1,%2 %3x%4 is empty or beyond the image")
          .arg(r.x())
          .arg(r.y())
          .arg(r.width())
          .arg(r.height());
  }
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      if (image.pixel(x, y) != before.pixel(x, y) && !recorder.Covers({x, y}))
        return QStringLiteral("pixel (%1,%2) changed outside the damage").arg(x).arg(y);
    }
  }
  return {};
}

// The box of the pixels that the drawing changed.
QRect ChangedBox(QSize size, const Drawing& draw) {
  const QImage before = Pattern(size);
  QImage image = before;
  RasterCanvas canvas(image);
  draw(canvas);
  QRect box;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (image.pixel(x, y) != before.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

Drawing Line(Coord x1, Coord y1, Coord x2, Coord y2, int width) {
  return [=](RasterCanvas& canvas) {
    canvas.SetPenColor(krivona::clBlue);
    canvas.SetPenWidth(width);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
}

}  // namespace

Q_DECLARE_METATYPE(Drawing)

// What the canvas reports as changed: every changed pixel, in boxes that follow the drawing.
class TestDamage : public QObject {
  Q_OBJECT

 private slots:
  void primitivesReportWhatTheyChange_data() {
    QTest::addColumn<Drawing>("draw");
    // Lines at slopes all round the circle, for the pen widths the drawing uses and odd ones.
    const QPoint centre(40, 30);
    const QList<QPoint> ends{{75, 30}, {75, 33}, {75, 48}, {70, 58}, {52, 59}, {41, 59},
                             {40, 59}, {30, 59}, {5, 45},  {5, 30},  {5, 12},  {28, 1},
                             {40, 1},  {60, 1},  {75, 2},  {140, 31}};
    for (const int width : {1, 2, 3, 6, 7, 15}) {
      for (const QPoint end : ends) {
        QTest::newRow(qPrintable(
            QStringLiteral("line to %1,%2 width %3").arg(end.x()).arg(end.y()).arg(width)))
            << Line(centre.x(), centre.y(), end.x(), end.y(), width);
      }
      QTest::newRow(qPrintable(QStringLiteral("dot width %1").arg(width)))
          << Line(3, 4, 3, 4, width);
      QTest::newRow(qPrintable(QStringLiteral("far-off steep width %1").arg(width)))
          << Line(-k1e15, -3 * k1e15, k1e15, 3 * k1e15, width);
      QTest::newRow(qPrintable(QStringLiteral("far-off shallow width %1").arg(width)))
          << Line(-k2p62, 20, k2p62, 41, width);
      QTest::newRow(qPrintable(QStringLiteral("grazing the corner width %1").arg(width)))
          << Line(-50, 10, 10, -50, width);
      QTest::newRow(qPrintable(QStringLiteral("missing the image width %1").arg(width)))
          << Line(-50, 5, 5, -50, width);
    }
    for (const int width : {1, 3, 6}) {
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
      QTest::newRow(qPrintable("clearing rectangle" + w)) << shape(false, -1, -1, 81, 61);
      QTest::newRow(qPrintable("huge rectangle" + w)) << shape(false, -k1e15, 5, k1e15, 50);
      QTest::newRow(qPrintable("empty box" + w)) << shape(false, 20, 20, 20, 20);
      QTest::newRow(qPrintable("ellipse marker" + w)) << shape(true, 35, 25, 45, 35);
      QTest::newRow(qPrintable("ellipse over the edge" + w)) << shape(true, -20, 40, 30, 90);
      QTest::newRow(qPrintable("huge ellipse" + w)) << shape(true, -k1e15, -k1e15, k1e15, k1e15);
    }
    const auto draw = [](Coord x, Coord y, QSize size) {
      return Drawing([=](RasterCanvas& canvas) {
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
    QTest::newRow("draw clipped") << Drawing([](RasterCanvas& canvas) {
      Bitmap source(30, 30);
      canvas.Draw(65, -4, &source);
    });
  }

  void shapesReportTheirClippedBox() {
    QFETCH(Drawing, draw);
    Recorder recorder;
    QCOMPARE(CheckDamage({80, 60}, draw, recorder), QString());
    QCOMPARE(recorder.Rects().size(), 1);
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
    const std::int64_t box = std::int64_t{to.x() + width} * (to.y() + width);
    QVERIFY2(recorder.Area() * 10 < box,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(recorder.Area()).arg(box)));
    QVERIFY(recorder.Rects().size() <= 32);
  }

  // A copy that writes only what differs reports only the box of that.
  void changedCopyReportsOnlyChanges() {
    Bitmap layer(80, 60);
    Bitmap surface(80, 60);
    Recorder recorder;
    surface.GetCanvas().SetDamageSink(&recorder);
    surface.GetCanvas().CopyChangedPart(layer, QRect(0, 0, 80, 60));
    QVERIFY(recorder.Rects().isEmpty());

    surface.GetCanvas().SetDamageSink(nullptr);
    surface.GetCanvas().SetPenWidth(3);
    surface.GetCanvas().MoveTo(5, 50);
    surface.GetCanvas().LineTo(30, 35);
    QRect differs;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x)
        if (surface.Pixel(x, y) != layer.Pixel(x, y)) differs |= QRect(x, y, 1, 1);
    surface.GetCanvas().SetDamageSink(&recorder);
    surface.GetCanvas().CopyChangedPart(layer, QRect(0, 0, 80, 60));
    QCOMPARE(surface.Image(), layer.Image());
    QCOMPARE(recorder.Rects(), QList<QRect>{differs});
  }

  // Copies of part of a bitmap reach no further than the part and the two images.
  void copiesStayInTheirPart_data() {
    QTest::addColumn<QRect>("part");
    QTest::addColumn<bool>("changedOnly");
    QTest::newRow("inside") << QRect(10, 12, 20, 9) << false;
    QTest::newRow("over the edge") << QRect(70, 50, 40, 40) << false;
    QTest::newRow("beyond the image") << QRect(-40, -40, 20, 20) << false;
    QTest::newRow("changed only, inside") << QRect(10, 12, 20, 9) << true;
    QTest::newRow("changed only, over the edge") << QRect(-5, 50, 40, 40) << true;
  }

  void copiesStayInTheirPart() {
    QFETCH(QRect, part);
    QFETCH(bool, changedOnly);
    const Drawing copy = [part, changedOnly](RasterCanvas& canvas) {
      Bitmap white(80, 60);
      if (changedOnly) {
        canvas.CopyChangedPart(white, part);
      } else {
        canvas.CopyPart(white, part);
      }
    };
    Recorder recorder;
    QCOMPARE(CheckDamage({80, 60}, copy, recorder), QString());
    QCOMPARE(ChangedBox({80, 60}, copy), part & QRect(0, 0, 80, 60));
    for (const QRect& r : recorder.Rects()) QVERIFY(part.contains(r));
  }

  // Past its limit the region merges rectangles, and still covers everything added.
  void damageCoversAllItIsGiven_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("full capacity") << int(Damage::kCapacity);
    QTest::newRow("a dozen") << 12;
    QTest::newRow("one") << 1;
  }

  void damageCoversAllItIsGiven() {
    QFETCH(int, limit);
    Damage damage(static_cast<std::size_t>(limit));
    QList<QRect> added;
    for (int i = 0; i < 500; ++i) {
      const QRect r((i * 37) % 190, (i * 53) % 130, 1 + i % 9, 1 + (i * 7) % 11);
      damage.Add(r);
      added << r;
      QVERIFY(damage.Rects().size() <= static_cast<std::size_t>(limit));
    }
    for (const QRect& r : added) {
      for (const QPoint p : {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()}) {
        bool covered = false;
        for (const QRect& d : damage.Rects()) covered = covered || d.contains(p);
        QVERIFY2(covered, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
      }
    }
    damage.Clear();
    QVERIFY(damage.Empty());
  }

  void damageMergesWithoutLoss_data() {
    QTest::addColumn<QList<QRect>>("added");
    QTest::addColumn<QList<QRect>>("kept");
    QTest::newRow("inside an earlier one")
        << QList<QRect>{{0, 0, 10, 10}, {2, 2, 3, 3}} << QList<QRect>{{0, 0, 10, 10}};
    QTest::newRow("around earlier ones")
        << QList<QRect>{{2, 2, 3, 3}, {6, 1, 2, 2}, {0, 0, 10, 10}} << QList<QRect>{{0, 0, 10, 10}};
    QTest::newRow("pieces of a straight stroke")
        << QList<QRect>{{0, 4, 10, 2}, {10, 4, 10, 2}, {20, 4, 5, 2}}
        << QList<QRect>{{0, 4, 25, 2}};
    QTest::newRow("apart") << QList<QRect>{{0, 0, 2, 2}, {5, 5, 2, 2}}
                           << QList<QRect>{{0, 0, 2, 2}, {5, 5, 2, 2}};
    QTest::newRow("empty ones") << QList<QRect>{{}, {3, 3, 0, 5}} << QList<QRect>{};
  }

  void damageMergesWithoutLoss() {
    QFETCH(QList<QRect>, added);
    QFETCH(QList<QRect>, kept);
    Damage damage;
    for (const QRect& r : added) {
      const QRect holder = damage.Add(r);
      QVERIFY(holder.contains(r) || r.isEmpty());
    }
    QCOMPARE(QList<QRect>(damage.Rects().begin(), damage.Rects().end()), kept);
  }
};

QTEST_GUILESS_MAIN(TestDamage)

#include "tst_damage.moc"
