// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRect>
#include <QSize>
#include <memory>

#include "bitmap.h"
#include "damage_sink.h"
#include "layer.h"

namespace krivona {

// The drawing surface with its two picture layers: Background, the axes and the curve of the
// last rebuild, and Snapshot, the picture as last committed. Every change that the surface's
// canvas makes comes here: each layer keeps the part in which the surface may now differ from
// it, and the one that shows the surface is told so that it repaints that part.
//
// The surface is made by the first drawing and never resized; each save makes its layer as
// large as the caller says (the client area at that moment), whatever the surface's size.
class DrawingSurface final : private DamageSink {
 public:
  // `copies` is how the layers are saved and painted back; `shown`, if not null, is told of
  // every change of the surface.
  DrawingSurface(LayerCopies copies, DamageSink* shown)
      : shown_(shown),
        background_(copies),
        snapshot_(copies),
        sharesPicture_(copies == LayerCopies::kChanged) {}
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  // The surface to draw on, made at `size` by the first call.
  Bitmap& Surface(QSize size);
  // The surface, or nullptr before the first drawing.
  const Bitmap* Picture() const { return surface_.get(); }

  // Background, then Snapshot, become copies of the surface of `size`.
  void SaveLayers(QSize size);
  // Snapshot becomes a copy of the surface of `size`.
  void SaveSnapshot(QSize size);
  // Paint a layer back over the surface; nothing while either is absent.
  void RestoreBackground() { Restore(background_); }
  void RestoreSnapshot() { Restore(SnapshotLayer()); }
  // Whether restoring the Background overwrites all that restoring the Snapshot writes, so that
  // restoring both in that order leaves what the Background alone leaves.
  bool BackgroundCoversSnapshot() const { return background_.Covers(SnapshotLayer()); }
  void ReleaseLayers();

  // The layers' pictures, or nullptr while absent.
  const Bitmap* Background() const { return background_.Picture(); }
  const Bitmap* Snapshot() const { return SnapshotLayer().Picture(); }

 private:
  void Damaged(const QRect& pixels) override;
  void Restore(Layer& layer);
  // The layer that holds the Snapshot's picture now.
  Layer& SnapshotLayer() { return snapshotIsBackground_ ? background_ : snapshot_; }
  const Layer& SnapshotLayer() const { return snapshotIsBackground_ ? background_ : snapshot_; }

  DamageSink* shown_;
  std::unique_ptr<Bitmap> surface_;
  Layer background_;
  Layer snapshot_;
  // Whether a save of both layers leaves the Snapshot's copy to its next save of its own: until
  // then the two pictures are the same and the Background stands for both, so that a rebuild
  // copies the changed part of the surface once, not twice. snapshot_ keeps gathering the
  // surface's changes meanwhile, so its own save later copies what it missed. The plain copies
  // keep two separate pictures, for the comparison.
  bool sharesPicture_;
  bool snapshotIsBackground_ = false;
};

}  // namespace krivona
