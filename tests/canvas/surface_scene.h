// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSize>

#include "axes.h"
#include "curves.h"
#include "damage_sink.h"
#include "drawing_surface.h"
#include "guide_lines.h"
#include "kinds.h"
#include "tangents.h"

namespace krivona::testing {

// A drawing surface with its two layers, driven the way the window's handlers drive it: W and H
// are the surface's size plus a frame of 2 pixels a side, and the layers are saved at the size
// the client area has at the time.
class SurfaceScene {
 public:
  SurfaceScene(TFunctionKind kind, QSize surface, LayerCopies copies = LayerCopies::kChanged,
               DamageSink* shown = nullptr)
      : kind_(kind), surface_(surface), drawing_(copies, shown) {
    params_ = {surface.width() + 4, surface.height() + 4, 50, 100};
    Rebuild(50, surface);
  }

  const DrawingSurface& Drawing() const { return drawing_; }
  const Bitmap& Surface() { return drawing_.Surface(surface_); }

  // The scene rebuild at scale k, with the client area of `client` device pixels.
  void Rebuild(int k, QSize client) {
    client_ = client;
    Redraw(k);
    drawing_.SaveLayers(client_);
  }
  // The drawing of a rebuild at scale k, without the saves of the layers.
  void Redraw(int k) {
    params_.k = k;
    DrawAxesFor(kind_, Canvas(), params_);
    DrawCurveFor(kind_, Canvas(), params_);
  }
  void Hover(Coord X) {
    drawing_.RestoreSnapshot();
    Guides(X);
  }
  // A left press in single-tangent mode.
  void Press(Coord X) {
    drawing_.RestoreBackground();
    DrawTangentFor(kind_, Canvas(), params_, X);
    drawing_.SaveSnapshot(client_);
  }
  void Drag(Coord X) {
    if (!drawing_.BackgroundCoversSnapshot()) drawing_.RestoreSnapshot();
    drawing_.RestoreBackground();
    Guides(X);
    DrawTangentFor(kind_, Canvas(), params_, X);
  }
  void Release() { drawing_.SaveSnapshot(client_); }
  void Tick(Coord X) {
    drawing_.RestoreBackground();
    DrawTangentFor(kind_, Canvas(), params_, X);
  }

 private:
  RasterCanvas& Canvas() { return drawing_.Surface(surface_).GetCanvas(); }
  void Guides(Coord X) {
    RasterCanvas& canvas = Canvas();
    canvas.SetPenWidth(2);
    DrawGuideLines(kind_, canvas, params_, X);
    canvas.SetPenWidth(6);
  }

  TFunctionKind kind_;
  QSize surface_;
  QSize client_;
  DrawingSurface drawing_;
  PlotParams params_;
};

}  // namespace krivona::testing
