// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The drawing and layer copies of a hover, a drag and a motion tick, and the drawing of a
// rebuild, allocate nothing once the window runs: this executable counts every allocation
// through a replaced operator new.
#include <QTest>
#include <cstdlib>

#include "bitmap.h"
#include "counted_allocations.h"
#include "kinds.h"
#include "surface_scene.h"

using namespace krivona;

namespace {

// The surface of a window on a 1920 x 1080 screen.
constexpr QSize kSurface(1916, 1046);

using Scene = krivona::testing::SurfaceScene;

}  // namespace

class NoAllocationTest : public QObject {
  Q_OBJECT

 private slots:
  // Also with layers smaller than the surface, as a window manager's frame that arrives after
  // the surface was made leaves them.
  void eventsAllocateNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("client");
    for (int index = 0; index < KindCount(); ++index) {
      const char* name = TraitsOf(*KindFromIndex(index)).itemText;
      QTest::addRow("%s", name) << index << kSurface;
      QTest::addRow("%s, late frame", name) << index << kSurface - QSize(2, 25);
    }
  }

  void eventsAllocateNothing() {
    if (!KRIVONA_OWN_ALLOCATOR) QSKIP("the sanitizers' allocator is in use");
    QFETCH(int, kind);
    QFETCH(QSize, client);
    Scene scene(*KindFromIndex(kind), kSurface);
    scene.Rebuild(50, client);
    // The first events fill the pen's cache.
    scene.Drag(300);
    scene.Hover(310);
    scene.Tick(320);
    const long before = testing::Allocations();
    for (Coord X = 100; X < 1000; X += 7) scene.Hover(X);
    const long hover = testing::Allocations() - before;
    for (Coord X = 100; X < 1000; X += 7) scene.Drag(X);
    const long drag = testing::Allocations() - before - hover;
    for (Coord X = 100; X < 1000; X += 9) scene.Tick(X);
    const long tick = testing::Allocations() - before - hover - drag;
    QCOMPARE(hover, 0L);
    QCOMPARE(drag, 0L);
    QCOMPARE(tick, 0L);
  }

  // The clearing fill that starts every rebuild, and the drawing after it, allocate nothing
  // once a rebuild at this size has been drawn.
  void redrawsAllocateNothing_data() {
    QTest::addColumn<int>("kind");
    for (int index = 0; index < KindCount(); ++index)
      QTest::newRow(TraitsOf(*KindFromIndex(index)).itemText) << index;
  }

  void redrawsAllocateNothing() {
    if (!KRIVONA_OWN_ALLOCATOR) QSKIP("the sanitizers' allocator is in use");
    QFETCH(int, kind);
    Scene scene(*KindFromIndex(kind), kSurface);
    scene.Redraw(60);
    scene.Hover(300);
    const long before = testing::Allocations();
    for (int scale = 40; scale < 120; scale += 7) {
      scene.Redraw(scale);
      scene.Drag(200 + scale);
      scene.Redraw(scale);
    }
    QCOMPARE(testing::Allocations() - before, 0L);
  }
};

QTEST_GUILESS_MAIN(NoAllocationTest)

#include "tst_no_allocation.moc"
