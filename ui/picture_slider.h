// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSlider>
#include <tuple>

#include "painted_picture.h"

class QStyleOptionSlider;

namespace krivona {

// A slider on a plain ground that paints itself from stored pictures while its look has not
// changed. Its tick marks, which do not depend on the value, are kept in a picture of their own,
// so that a new value or hover paints only the groove and the handle over them again.
class PictureSlider : public QSlider {
  Q_OBJECT

 public:
  PictureSlider(Qt::Orientation orientation, QWidget* parent);

  // How many times the whole picture, and the picture of the tick marks, have been painted.
  int Renders() const { return whole_.Renders(); }
  int TickRenders() const { return ticks_.Renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The style option's fields that the tick marks depend on, and all of them.
  using TickState = std::tuple<QRect, int, Qt::LayoutDirection, Qt::Orientation, int, int, int, int,
                               int, int, bool>;
  using State = std::tuple<TickState, int, int, int, int>;
  QStyleOptionSlider Option() const;
  static TickState TicksOf(const QStyleOptionSlider& option);
  // Whether the tick marks may be drawn apart from the groove and handle: with the style whose
  // tick marks never overlap them and depend on nothing else.
  bool TicksApart(const QStyleOptionSlider& option) const;
  // Draws the slider as `option` says, the tick marks copied from `ticks` when it is given.
  void PaintParts(QPainter& painter, const QStyleOptionSlider& option, const QImage* ticks) const;

  PaintedPicture<TickState> ticks_;
  PaintedPicture<State> whole_;
};

}  // namespace krivona
