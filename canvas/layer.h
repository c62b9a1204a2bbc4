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
// owner reports every change of its one surface, and saving or painting the layer back copies
// only that part.
//
// The layer and the surface need not have the same size. A layer of size L saved from a surface
// of size S holds the surface where the two overlap and white beyond the surface; painting it
// back writes only that overlap. So the two hold the same pixels in the overlap outside the
// changed part, and the rest of the layer is white for good, whatever the sizes.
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
  // Paints the picture over `surface` at (0, 0), within the overlap of the two; nothing when
  // there is no picture.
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
  // Whether the surface equals the picture in their overlap outside differs_, so that only
  // differs_ need be copied.
  bool CopiesChanges() const { return copies_ == LayerCopies::kChanged && tracking_; }

  LayerCopies copies_;
  std::unique_ptr<Bitmap> picture_;
  // The surface's changes since the picture and the surface were last made equal, in the
  // picture's pixels; sized to the picture at each save. Tiles of 16 pixels.
  DirtyTiles differs_{4};
  // Whether differs_ holds every difference: from a save of a surface, or a painting back, on.
  bool tracking_ = false;
  bool paintingOver_ = false;
};

}  // namespace krivona
