// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "expected_picture.h"

#include "axes.h"
#include "colors.h"
#include "curves.h"
#include "guide_lines.h"
#include "tangents.h"

namespace krivona::e2e {

namespace {

// Draws the expected scene into three bitmaps: the bare background, the last committed picture and
// the one on show. A click starts again from the background and commits its result, which drops
// any earlier tangent. A hover draws over the committed picture and commits nothing, so guide
// lines do not pile up.
std::unique_ptr<Bitmap> CopyOf(const Bitmap& source) {
  auto copy = std::make_unique<Bitmap>(source.Width(), source.Height());
  copy->GetCanvas().Draw(0, 0, &source);
  return copy;
}

}  // namespace

ExpectedPicture::ExpectedPicture(TFunctionKind kind, const PlotParams& params, QSize surface)
    : kind_(kind), params_(params) {
  background_ = std::make_unique<Bitmap>(surface.width(), surface.height());
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    DrawAxesFor(kind, background_->GetCanvas(), params);
    DrawCurveFor(kind, background_->GetCanvas(), params);
  }
  // Committed at once, so that a hover before the first click has a picture to copy.
  snapshot_ = CopyOf(*background_);
  shown_ = CopyOf(*background_);
}

void ExpectedPicture::Click(Coord X) {
  shown_ = CopyOf(*background_);
  // The curve leaves the pen 6 pixels wide, and the tangent takes the width it finds.
  shown_->GetCanvas().SetPenWidth(6);
  DrawTangentFor(kind_, shown_->GetCanvas(), params_, X);
  snapshot_ = CopyOf(*shown_);
}

void ExpectedPicture::Hover(Coord X) {
  shown_ = CopyOf(*snapshot_);
  Canvas& canvas = shown_->GetCanvas();
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
  DrawGuideLines(kind_, canvas, params_, X);
}

}  // namespace krivona::e2e
