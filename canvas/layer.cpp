#include "layer.h"

namespace krivona {

void Layer::Save(const Bitmap* surface, QSize size) {
  std::unique_ptr<Bitmap> old = std::move(picture_);
  if (surface != nullptr && old && old->Size() == size && size == surface->Size() &&
      copies_ == LayerCopies::kChanged) {
    // The old picture's pixels equal the surface's outside differs_, so they are taken over and
    // only differs_ is copied into them.
    picture_ = std::make_unique<Bitmap>(old->TakePixels());
    old.reset();
    for (const QRect& part : differs_.Rects()) picture_->GetCanvas().CopyPart(*surface, part);
  } else {
    old.reset();
    picture_ = std::make_unique<Bitmap>(size.width(), size.height());
    picture_->GetCanvas().Draw(0, 0, surface);
  }
  differs_.Clear();
}

void Layer::PaintOver(Bitmap& surface) {
  if (!picture_) return;
  if (CopiesChangesWith(surface)) {
    // The copies are changes of the surface too and come back through SurfaceChanged().
    const Damage parts = differs_;
    for (const QRect& part : parts.Rects()) surface.GetCanvas().CopyChangedPart(*picture_, part);
  } else {
    surface.GetCanvas().Draw(0, 0, picture_.get());
  }
  differs_.Clear();
}

void Layer::Release() {
  picture_.reset();
  differs_.Clear();
}

}  // namespace krivona
