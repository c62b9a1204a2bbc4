// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QColor>
#include <QObject>

class QLabel;

namespace krivona {

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), as the web's
// accessibility guidelines define it from their relative luminances.
double ContrastRatio(QColor a, QColor b);

// Keeps the credit line readable over the drawing whatever the theme: the label stays
// see-through in the theme's window text colour where that colour has a contrast of at least
// 4.5:1 with the drawing's ground (so in the default theme), and otherwise stands on the theme's
// window colour. Follows the window's palette when it changes.
class CreditColours : public QObject {
  Q_OBJECT

 public:
  CreditColours(QLabel& label, QColor drawingGround);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QLabel& label_;
  QColor ground_;
};

}  // namespace krivona
