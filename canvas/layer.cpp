// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "layer.h"

namespace krivona {

void Layer::Save(const Bitmap* surface, QSize size) {
  std::unique_ptr<Bitmap> old = std::move(picture_);
  if (surface != nullptr && CopiesChanges() && old && old->Size() == size) {
    // The old picture's pixels equal the surface's in their overlap outside differs_, and are
    // white beyond the surface, as the new picture's must be; so they are taken over and only
    // differs_ is copied into them, clipped to the overlap.
    picture_ = std::make_unique<Bitmap>(old->TakePixels());
    old.reset();
    differs_.ForEachRun([&](const QRect& part) { picture_->GetCanvas().CopyPart(*surface, part); });
  } else {
    old.reset();
    picture_ = std::make_unique<Bitmap>(size.width(), size.height());
    picture_->GetCanvas().Draw(0, 0, surface);
  }
  differs_.Reset(size);
  tracking_ = surface != nullptr;
}

void Layer::PaintOver(Bitmap& surface) {
  if (!picture_) return;
  if (CopiesChanges()) {
    // The copies are changes of the surface too and come back through SurfaceChanged(). A
    // plain copy of each run costs less than finding the pixels in it that differ, and what it
    // reports is hardly coarser than the tiles in which the window repaints anyway.
    paintingOver_ = true;
    differs_.ForEachRun([&](const QRect& part) { surface.GetCanvas().CopyPart(*picture_, part); });
    paintingOver_ = false;
  } else {
    surface.GetCanvas().Draw(0, 0, picture_.get());
  }
  differs_.Clear();
  tracking_ = true;
}

void Layer::Release() {
  picture_.reset();
  differs_.Clear();
  tracking_ = false;
}

}  // namespace krivona
