// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/credit_colours.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <cmath>

namespace krivona {

namespace {

// Text this far from its ground is readable at the credit line's small size.
constexpr double kReadableContrast = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QColor colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(QColor a, QColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

CreditColours::CreditColours(QLabel& label, QColor drawingGround)
    : QObject(&label), label_(label), ground_(drawingGround) {
  // Qt tells the application object when the theme's palette changes.
  qApp->installEventFilter(this);
  Apply();
}

bool CreditColours::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) Apply();
  return QObject::eventFilter(watched, event);
}

// The theme's colours are the application's for the window, never the label's own.
void CreditColours::Apply() {
  const QWidget* window = label_.window();
  const QPalette theme = QApplication::palette(window);
  const QColor text = theme.color(QPalette::Active, QPalette::WindowText);
  const bool onDrawing = ContrastRatio(text, ground_) >= kReadableContrast;
  // Only the two roles of its own: the others go on following the window.
  QPalette own;
  if (!onDrawing)
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      own.setColor(group, QPalette::WindowText, text);
      own.setColor(group, QPalette::Window, theme.color(QPalette::Active, QPalette::Window));
    }
  label_.setPalette(own);
  label_.setAutoFillBackground(!onDrawing);
}

}  // namespace krivona
