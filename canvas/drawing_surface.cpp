// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "drawing_surface.h"

namespace krivona {

// Makes the surface on first use and has its canvas report damage back here. Damaged passes each
// change to both layers and then to the listener, if there is one.
Bitmap& DrawingSurface::Surface(QSize size) {
  if (!surface_) {
    surface_ = std::make_unique<Bitmap>(size.width(), size.height());
    surface_->GetCanvas().SetDamageSink(this);
  }
  return *surface_;
}

void DrawingSurface::SaveLayers(QSize size) {
  background_.Save(surface_.get(), size);
  snapshotIsBackground_ = sharesPicture_;
  if (!snapshotIsBackground_) snapshot_.Save(surface_.get(), size);
}

void DrawingSurface::SaveSnapshot(QSize size) {
  snapshot_.Save(surface_.get(), size);
  // From here on SnapshotLayer() picks snapshot_, so a later save of the Background alone could
  // not alter the Snapshot.
  snapshotIsBackground_ = false;
}

void DrawingSurface::Restore(Layer& layer) {
  if (surface_) layer.PaintOver(*surface_);
}

void DrawingSurface::ReleaseLayers() {
  background_.Release();
  snapshot_.Release();
  snapshotIsBackground_ = false;
}

void DrawingSurface::Damaged(const QRect& pixels) {
  background_.SurfaceChanged(pixels);
  snapshot_.SurfaceChanged(pixels);
  if (shown_ != nullptr) shown_->Damaged(pixels);
}

}  // namespace krivona
