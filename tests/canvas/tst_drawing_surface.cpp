// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The drawing surface with layers that copy only what changed, against one whose layers copy
// everything, for layers larger, smaller and as large as the surface: the same pictures on the
// surface and in the layers after every step, and every changed pixel reported to the widget
// that shows the surface.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <cstring>

#include "damage_sink.h"
#include "image_diff.h"
#include "kinds.h"
#include "surface_scene.h"

using namespace krivona;
using krivona::testing::FirstDifference;
using krivona::testing::SurfaceScene;

namespace {

// Marks every rectangle it is told of.
class ChangedPixels final : public DamageSink {
 public:
  explicit ChangedPixels(QSize size) : marks_(size, QImage::Format_Grayscale8) { marks_.fill(0); }
  void Damaged(const QRect& pixels) override { QPainter(&marks_).fillRect(pixels, Qt::white); }
  bool Marked(int x, int y) const { return marks_.constScanLine(y)[x] != 0; }
  void Clear() { marks_.fill(0); }

 private:
  QImage marks_;
};

// The first pixel that differs between the two pictures and was not reported changed.
QString UnreportedChange(const QImage& before, const QImage& after, const ChangedPixels& marks) {
  const auto bytes = static_cast<std::size_t>(before.bytesPerLine());
  for (int y = 0; y < before.height(); ++y) {
    if (std::memcmp(before.constScanLine(y), after.constScanLine(y), bytes) == 0) continue;
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y) && !marks.Marked(x, y))
        return QStringLiteral("(%1,%2) changed unreported").arg(x).arg(y);
    }
  }
  return {};
}

// Empty when the pictures are the same; QImage compares them row by row at once.
QString Difference(const QImage& changed, const QImage& whole) {
  return changed == whole ? QString() : FirstDifference(changed, whole);
}
QString LayerDifference(const Bitmap* changed, const Bitmap* whole) {
  if (changed == nullptr || whole == nullptr) return QStringLiteral("a layer is absent");
  return Difference(changed->Image(), whole->Image());
}

}  // namespace

class DrawingSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void changedCopiesMatchWholeCopies_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<quint32>("seed");
    // A window on a 1920 x 1080 screen without a window manager, and under one whose frame
    // arrives once the surface is made; then a client area resized each way.
    const QSize screen(1920, 1050);
    QTest::newRow("as large") << 0 << screen << screen << 1u;
    QTest::newRow("late frame") << 0 << screen << QSize(1918, 1025) << 2u;
    QTest::newRow("late frame, sine") << 5 << screen << QSize(1918, 1025) << 3u;
    QTest::newRow("larger") << 2 << screen << QSize(2000, 1100) << 4u;
    QTest::newRow("wider and lower") << 4 << screen << QSize(1950, 1000) << 5u;
    QTest::newRow("narrower and taller") << 3 << screen << QSize(1900, 1080) << 6u;
    // Sizes that end inside a tile, each way.
    QTest::newRow("small, layer wider") << 1 << QSize(37, 23) << QSize(50, 17) << 7u;
    QTest::newRow("small, layer taller") << 6 << QSize(37, 23) << QSize(21, 40) << 8u;
  }

  void changedCopiesMatchWholeCopies() {
    QFETCH(int, kind);
    QFETCH(QSize, surface);
    QFETCH(QSize, client);
    QFETCH(quint32, seed);
    ChangedPixels shown(surface);
    SurfaceScene changed(*KindFromIndex(kind), surface, LayerCopies::kChanged, &shown);
    SurfaceScene whole(*KindFromIndex(kind), surface, LayerCopies::kWhole);
    QRandomGenerator random(seed);
    const auto roll = [&random](int n) { return static_cast<int>(random.bounded(n)); };
    bool held = false;
    for (int step = 0; step < 80; ++step) {
      const QImage before = changed.Surface().Image().copy();
      shown.Clear();
      // Beyond the surface and the layer now and then.
      const Coord X =
          roll(10) == 0 ? roll(3 * client.width()) - client.width() : roll(client.width());
      const int what = roll(held ? 4 : 8);
      QString name;
      for (SurfaceScene* scene : {&changed, &whole}) {
        if (held && what < 2) {
          name = QStringLiteral("drag");
          scene->Drag(X);
        } else if (held && what == 2) {
          name = QStringLiteral("tick");
          scene->Tick(X);
        } else if (held) {
          name = QStringLiteral("release");
          scene->Release();
        } else if (what < 3) {
          name = QStringLiteral("hover");
          scene->Hover(X);
        } else if (what < 5) {
          name = QStringLiteral("press");
          scene->Press(X);
        } else if (what < 7) {
          name = QStringLiteral("tick");
          scene->Tick(X);
        } else {
          // A rebuild at another scale, now and then at the size the surface was made with.
          name = QStringLiteral("rebuild");
          scene->Rebuild(1 + static_cast<int>(X % 500 + 500) % 500, X % 3 == 0 ? surface : client);
        }
      }
      if (name == QStringLiteral("press")) held = true;
      if (name == QStringLiteral("release")) held = false;
      const QString where = QStringLiteral("step %1 (%2 at %3): ").arg(step).arg(name).arg(X);
      const QImage& after = changed.Surface().Image();
      QCOMPARE(where + Difference(after, whole.Surface().Image()), where);
      QCOMPARE(where + UnreportedChange(before, after, shown), where);
      QCOMPARE(
          where + LayerDifference(changed.Drawing().Background(), whole.Drawing().Background()),
          where);
      QCOMPARE(where + LayerDifference(changed.Drawing().Snapshot(), whole.Drawing().Snapshot()),
               where);
    }
  }
};

QTEST_GUILESS_MAIN(DrawingSurfaceTest)

#include "tst_drawing_surface.moc"
