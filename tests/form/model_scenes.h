// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QSlider>
#include <QTest>

#include "bitmap.h"
#include "form_fixture.h"
#include "model.h"

namespace krivona::testing {

// Every kind at scales and periods other than those of the start, each with columns on both
// sides of its vertical axis, for pictures that the tests' own model draws (tests/oracle).
// The exponential's k = 125 holds a rounding tie: at the column right of the origin
// 100 b = 99.5, which rounds to 100 only when b is held in extended precision.
inline void AddModelSettings() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("s");
  QTest::addColumn<int>("X");
  QTest::addColumn<int>("hoverX");
  using namespace oracle;
  QTest::newRow("parabola k=7") << int(kParabola) << 7 << 100 << 430 << 600;
  QTest::newRow("cubic parabola k=3") << int(kCubicParabola) << 3 << 100 << 560 << 470;
  QTest::newRow("hyperbola k=2") << int(kHyperbola) << 2 << 100 << 700 << 300;
  QTest::newRow("exponential k=125") << int(kExponential) << 125 << 100 << kW / 2 + 1 << 200;
  QTest::newRow("exponential k=400") << int(kExponential) << 400 << 100 << 380 << 700;
  QTest::newRow("logarithm k=320") << int(kLogarithm) << 320 << 100 << 227 << 600;
  QTest::newRow("sine k=120 s=37") << int(kSine) << 120 << 37 << 800 << 150;
  QTest::newRow("cosine k=50 s=127") << int(kCosine) << 50 << 127 << 400 << 850;
  QTest::newRow("cosine k=300 s=25") << int(kCosine) << 300 << 25 << 700 << 333;
}

// The window with the kind picked and the sliders moved, as the user does it.
inline oracle::Setting ShowSetting(ShownForm& shown, int kind, int k, int s) {
  shown.PickKind(kind);
  shown.SetScale(k);
  if (shown.TrackBar2()->value() != s) {
    shown.TrackBar2()->setValue(s);
    shown.KeepBackground();
  }
  return {kind, shown.W(), shown.H(), k, s};
}

// What the window shows after a rebuild, by the model: the scene on a surface of the window's
// size, drawn twice as the nested rebuilds of the start do, so that the clearing outline has the
// width 6 that every rebuild after the first finds.
inline std::unique_ptr<Bitmap> ModelScene(const ShownForm& shown, const oracle::Setting& setting) {
  auto picture = std::make_unique<Bitmap>(shown.Surface().Width(), shown.Surface().Height());
  for (int rebuild = 0; rebuild < 2; ++rebuild) oracle::DrawScene(picture->GetCanvas(), setting);
  return picture;
}

}  // namespace krivona::testing
