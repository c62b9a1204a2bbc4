// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>
#include <QStringList>

#include "canvas.h"

namespace krivona::testing {

// A canvas that draws nothing and writes down every primitive with the pen and brush in force,
// so that tests can compare the exact sequence of drawing operations.
class RecordingCanvas final : public Canvas {
 public:
  // "line (x1,y1)-(x2,y2) pen=#rrggbb/w", "rect (x1,y1)-(x2,y2) pen=... brush=#rrggbb", ...
  const QStringList& Ops() const { return ops_; }

  void Rectangle(Coord x1, Coord y1, Coord x2, Coord y2) override {
    ops_ << QStringLiteral("rect %1 %2").arg(Box(x1, y1, x2, y2), Style(true));
  }
  void Ellipse(Coord x1, Coord y1, Coord x2, Coord y2) override {
    ops_ << QStringLiteral("ellipse %1 %2").arg(Box(x1, y1, x2, y2), Style(true));
  }
  void Draw(Coord x, Coord y, const Bitmap*) override {
    ops_ << QStringLiteral("draw (%1,%2)").arg(x).arg(y);
  }

 protected:
  void StrokeLine(Point from, Point to) override {
    ops_ << QStringLiteral("line %1 %2").arg(Box(from.x, from.y, to.x, to.y), Style(false));
  }

 private:
  static QString Box(Coord x1, Coord y1, Coord x2, Coord y2) {
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
  }
  static QString Hex(QRgb color) {
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
  }
  QString Style(bool withBrush) const {
    QString style = QStringLiteral("pen=%1/%2").arg(Hex(PenColor())).arg(PenWidth());
    if (withBrush) style += QStringLiteral(" brush=%1").arg(Hex(BrushColor()));
    return style;
  }

  QStringList ops_;
};

}  // namespace krivona::testing
