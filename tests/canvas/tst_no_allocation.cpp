// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The drawing and layer copies of a hover, a drag and a motion tick, and the drawing of a
// rebuild, allocate nothing once the window runs: this executable counts every allocation
// through a replaced operator new.
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <new>

#include "axes.h"
#include "bitmap.h"
#include "curves.h"
#include "drawing_surface.h"
#include "guide_lines.h"
#include "kinds.h"
#include "tangents.h"

#if defined(__SANITIZE_ADDRESS__)
#define KRIVONA_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRIVONA_OWN_ALLOCATOR 0
#endif
#endif
#ifndef KRIVONA_OWN_ALLOCATOR
#define KRIVONA_OWN_ALLOCATOR 1
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

#if KRIVONA_OWN_ALLOCATOR
// The sanitizers bring their own allocator, which these would replace; there the test is skipped.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

using namespace krivona;

namespace {

// The surface of a window on a 1920 x 1080 screen: pictures of this size are held in memory of
// their own, not in Qt's.
constexpr QSize kSurface(1916, 1046);

// The drawing surface with its two layers, driven the way the window's handlers drive it.
class Scene {
 public:
  Scene(TFunctionKind kind, QSize size) : kind_(kind), size_(size) {
    params_ = {size.width() + 4, size.height() + 4, 50, 100};
    DrawAxesFor(kind_, SurfaceCanvas(), params_);
    DrawCurveFor(kind_, SurfaceCanvas(), params_);
    drawing_.SaveLayers(size_);
  }

  void Hover(Coord X) {
    drawing_.RestoreSnapshot();
    Guides(X);
  }
  void Drag(Coord X) {
    drawing_.RestoreSnapshot();
    drawing_.RestoreBackground();
    Guides(X);
    DrawTangentFor(kind_, SurfaceCanvas(), params_, X);
  }
  void Tick(Coord X) {
    drawing_.RestoreBackground();
    DrawTangentFor(kind_, SurfaceCanvas(), params_, X);
  }
  // The drawing of a rebuild at another scale, without the saves of the layers.
  void Redraw(int scale) {
    params_.k = scale;
    DrawAxesFor(kind_, SurfaceCanvas(), params_);
    DrawCurveFor(kind_, SurfaceCanvas(), params_);
  }

 private:
  RasterCanvas& SurfaceCanvas() { return drawing_.Surface(size_).GetCanvas(); }
  void Guides(Coord X) {
    RasterCanvas& canvas = SurfaceCanvas();
    canvas.SetPenWidth(2);
    DrawGuideLines(kind_, canvas, params_, X);
    canvas.SetPenWidth(6);
  }

  TFunctionKind kind_;
  QSize size_;
  DrawingSurface drawing_{LayerCopies::kChanged, nullptr};
  PlotParams params_;
};

}  // namespace

class NoAllocationTest : public QObject {
  Q_OBJECT

 private slots:
  void eventsAllocateNothing_data() {
    QTest::addColumn<int>("kind");
    for (int index = 0; index < KindCount(); ++index)
      QTest::newRow(TraitsOf(*KindFromIndex(index)).itemText) << index;
  }

  void eventsAllocateNothing() {
    if (!KRIVONA_OWN_ALLOCATOR) QSKIP("the sanitizers' allocator is in use");
    QFETCH(int, kind);
    Scene scene(*KindFromIndex(kind), kSurface);
    // The first events fill the pen's cache.
    scene.Drag(300);
    scene.Hover(310);
    scene.Tick(320);
    const long before = allocations.load();
    for (Coord X = 100; X < 1000; X += 7) scene.Hover(X);
    const long hover = allocations.load() - before;
    for (Coord X = 100; X < 1000; X += 7) scene.Drag(X);
    const long drag = allocations.load() - before - hover;
    for (Coord X = 100; X < 1000; X += 9) scene.Tick(X);
    const long tick = allocations.load() - before - hover - drag;
    QCOMPARE(hover, 0L);
    QCOMPARE(drag, 0L);
    QCOMPARE(tick, 0L);
  }

  // The clearing fill that starts every rebuild, and the drawing after it, allocate nothing
  // once a rebuild at this size has been drawn.
  void redrawsAllocateNothing_data() { eventsAllocateNothing_data(); }

  void redrawsAllocateNothing() {
    if (!KRIVONA_OWN_ALLOCATOR) QSKIP("the sanitizers' allocator is in use");
    QFETCH(int, kind);
    Scene scene(*KindFromIndex(kind), kSurface);
    scene.Redraw(60);
    scene.Hover(300);
    const long before = allocations.load();
    for (int scale = 40; scale < 120; scale += 7) {
      scene.Redraw(scale);
      scene.Drag(200 + scale);
      scene.Redraw(scale);
    }
    QCOMPARE(allocations.load() - before, 0L);
  }
};

QTEST_GUILESS_MAIN(NoAllocationTest)

#include "tst_no_allocation.moc"
