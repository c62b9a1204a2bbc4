// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "expected_picture.h"

#include "model.h"

namespace krivona::e2e {

namespace {

// Builds the picture expected on screen by drawing with the oracle on bitmaps. A click redraws
// from the plain background and keeps the result as the snapshot; a hover draws on a copy of that
// snapshot, so old tangents and guides never pile up.
oracle::Setting SettingOf(TFunctionKind kind, const PlotParams& p) {
  return {static_cast<int>(kind), p.W, p.H, p.k, p.s};
}

// Carries over pixels only, not the source canvas's pen, hence the explicit width in Click().
std::unique_ptr<Bitmap> CopyOf(const Bitmap& source) {
  auto copy = std::make_unique<Bitmap>(source.Width(), source.Height());
  copy->GetCanvas().Draw(0, 0, &source);
  return copy;
}

}  // namespace

ExpectedPicture::ExpectedPicture(TFunctionKind kind, const PlotParams& params, QSize surface)
    : setting_(SettingOf(kind, params)) {
  background_ = std::make_unique<Bitmap>(surface.width(), surface.height());
  // The second pass draws over the first one's pixels.
  for (int rebuild = 0; rebuild < 2; ++rebuild)
    oracle::DrawScene(background_->GetCanvas(), setting_);
  snapshot_ = CopyOf(*background_);
  shown_ = CopyOf(*background_);
}

void ExpectedPicture::Click(Coord X) {
  shown_ = CopyOf(*background_);
  // The curve leaves the pen 6 pixels wide, and the tangent takes the width it finds.
  shown_->GetCanvas().SetPenWidth(6);
  oracle::DrawTangent(shown_->GetCanvas(), setting_, X);
  snapshot_ = CopyOf(*shown_);
}

void ExpectedPicture::Hover(Coord X) {
  shown_ = CopyOf(*snapshot_);
  oracle::DrawGuides(shown_->GetCanvas(), setting_, X);
}

}  // namespace krivona::e2e
