// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QFrame>
#include <tuple>

#include "painted_picture.h"

namespace krivona {

// A framed panel that fills its whole rectangle with its background colour, as an opaque
// QFrame with autoFillBackground does, and paints its ground and frame from a stored picture
// while neither has changed: a control on it that changes leaves the picture as it is.
class Panel : public QFrame {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent);

  int Renders() const { return picture_.Renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The frame's style option as QFrame fills it, the frame's own settings, and the background.
  using State = std::tuple<QRect, int, Qt::LayoutDirection, int, int, int, int, QRect, QBrush>;
  State CurrentState() const;

  PaintedPicture<State> picture_;
};

}  // namespace krivona
