// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractButton>
#include <QImage>

#include "painted_picture.h"

namespace krivona {

// A flat toggle button that shows a glyph pixel for pixel, centred, its transparent colour being
// the glyph's bottom-left pixel. Buttons of one exclusive group keep exactly one down. Made
// uncheckable it serves as a plain push button with a glyph (the halves of the spin button).
class SpeedButton : public QAbstractButton {
  Q_OBJECT

 public:
  SpeedButton(const QImage& glyph, QWidget* parent);

  bool Down() const { return isChecked(); }
  // Puts this button down and raises the others of its group; runs no click handler.
  void SetDown(bool down) { setChecked(down); }
  const QImage& Glyph() const { return glyph_; }

  QSize sizeHint() const override;

  // How many times the face has been painted into the stored picture.
  int Renders() const { return picture_.Renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The bevel, the face and the glyph on it.
  void PaintFace(QPainter& painter) const;
  // Whether every colour of the face is opaque, so that its picture covers whatever is below.
  bool FaceOpaque() const;

  QImage glyph_;
  // The glyph with its transparent colour made fully transparent, ready to be drawn on the face.
  QImage overlay_;
  // The face is either up or down; the rest it depends on is the ground's.
  PaintedPicture<bool> picture_;
};

}  // namespace krivona
