// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QRect>

namespace krivona {

// Told of every rectangle of pixels a canvas changes, in the canvas's own pixels, already
// clipped to its image and never empty.
class DamageSink {
 public:
  virtual void Damaged(const QRect& pixels) = 0;

 protected:
  ~DamageSink() = default;
};

}  // namespace krivona
