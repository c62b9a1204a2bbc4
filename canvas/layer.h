// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSize>
#include <memory>

#include "bitmap.h"
#include "dirty_tiles.h"

namespace krivona {

// How a layer is saved and painted back: copying only the part of the surface that changed
// since, or always the whole surface (the plain way, which the other must match pixel for pixel).
enum class LayerCopies { kChanged, kWhole };

// A saved copy of a drawing surface, and the part of the surface that may differ from it: the
// owner reports every change of the surface, and saving or painting the layer back copies only
// that part while the layer and the surface have the same size (otherwise the whole layer).
class Layer {
 public:
  explicit Layer(LayerCopies copies) : copies_(copies) {}

  // The saved picture, or nullptr before the first save and after Release().
  const Bitmap* Picture() const { return picture_.get(); }

  // Changes that this layer's own painting back reports are copies of it and are left out.
  void SurfaceChanged(const QRect& pixels) {
    if (!paintingOver_) differs_.Add(pixels);
  }

  // Replaces the picture by a new bitmap of `size` that holds the surface (absent: nothing)
  // clipped to it and is white beyond it. The new bitmap may take over the old one's pixels.
  void Save(const Bitmap* surface, QSize size);
  // Paints the picture over `surface` at (0, 0); nothing when there is no picture.
  void PaintOver(Bitmap& surface);
  // Whether painting this layer over a surface overwrites every pixel that painting `other`
  // over it writes, so that painting both in that order leaves what this one alone leaves.
  bool Covers(const Layer& other) const {
    if (!other.picture_) return true;
    return picture_ && picture_->Width() >= other.picture_->Width() &&
           picture_->Height() >= other.picture_->Height();
  }
  void Release();

 private:
  // The surface equals the picture outside differs_, so only differs_ need be copied.
  bool CopiesChangesWith(const Bitmap& surface) const {
    return copies_ == LayerCopies::kChanged && picture_ && picture_->Size() == surface.Size();
  }

  LayerCopies copies_;
  std::unique_ptr<Bitmap> picture_;
  // Sized to the picture at each save; the surface's changes since count while the two sizes
  // agree.
  // Tiles of 16 pixels.
  DirtyTiles differs_{4};
  bool paintingOver_ = false;
};

}  // namespace krivona
