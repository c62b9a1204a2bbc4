// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "bitmap.h"
#include "coord.h"
#include "function_kind.h"
#include "model.h"
#include "plot_params.h"

namespace krivona::e2e {

// The picture the program must show, drawn independently of it from the tests' own model of the
// drawing (tests/oracle), and kept up to date as the test presses and moves the pointer.
class ExpectedPicture {
 public:
  // The scene after start-up or a rebuild: the kind's axes and curve on a surface of this
  // size. It is drawn twice, as the program's nested rebuilds do, so that the clearing
  // outline has the width that later rebuilds give it.
  ExpectedPicture(TFunctionKind kind, const PlotParams& params, QSize surface);

  // A left click in single-tangent mode: the bare scene with the tangent at column X.
  void Click(Coord X);
  // A pointer move without a button: the last committed picture with the guide lines of X.
  void Hover(Coord X);

  const QImage& Image() const { return shown_->Image(); }

 private:
  oracle::Setting setting_;
  std::unique_ptr<Bitmap> background_;
  std::unique_ptr<Bitmap> snapshot_;
  std::unique_ptr<Bitmap> shown_;
};

}  // namespace krivona::e2e
