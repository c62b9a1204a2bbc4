// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractButton>
#include <QImage>

namespace krivona {

// A flat toggle button that shows a glyph pixel for pixel, centred, its transparent colour being
// the glyph's bottom-left pixel, and its black in the theme's button text colour (black in the
// default theme, light in a dark one). Buttons of one exclusive group keep exactly one down. Made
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The glyph's symbol in the theme's button text colour, made again only when that changes.
  const QImage& Symbol();

  QImage glyph_;
  // The glyph with its transparent colour made fully transparent, ready to be drawn on the face.
  QImage overlay_;
  QImage symbol_;
  QRgb symbolColour_ = 0;
};

}  // namespace krivona
