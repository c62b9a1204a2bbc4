// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace krivona::bench {

// The floor of Qt's own paint path: a window as large as krivona's, placed and sized the same
// way (its frame at the screen's top-left corner, outer size screen width x screen height - 30),
// whose whole client area shows one picture, and which does the least an event can do that
// changes pixels: a square of the picture around the place of the event is filled with the
// other of two colours and repainted through Qt's backing store.
//
// Pointer mode (at start): every pointer move, with or without a button, every button press and
// every key press repaints the square around the pointer. A press of the right button switches
// to timer mode: a 10 ms timer moves a column 4 pixels on per tick from the pointer's, wrapping
// at the right edge, and repaints the square around it in the middle row, as the fastest motion
// does. A press of any other button stops the timer again.
class PaintFloorWindow : public QWidget {
 public:
  static constexpr int kSquare = 200;
  static constexpr int kTickMilliseconds = 10;
  static constexpr int kTickStep = 4;

  PaintFloorWindow();

  bool Ticking() const { return ticks_.isActive(); }
  // The square repainted for an event at `at`.
  QRect SquareAt(QPoint at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Tick();
  void RepaintAt(QPoint at);
  void Fit();

  QRect outer_;
  QImage picture_;
  QTimer ticks_;
  QTimer fitChecks_;
  int fitsDone_ = 0;
  QPoint pointer_;  // where the pointer was at the last pointer event
  int column_ = 0;
  bool shade_ = false;
};

}  // namespace krivona::bench
