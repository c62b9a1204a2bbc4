// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "paint_floor_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace krivona::bench {

namespace {

constexpr int kScreenHeightLeft = 30;
// After showing, the window manager's frame may arrive late; the size is checked this often,
// this many times, besides at every move and resize.
constexpr int kFitMilliseconds = 100;
constexpr int kFitChecks = 30;

}  // namespace

PaintFloorWindow::PaintFloorWindow() {
  setWindowTitle(QStringLiteral("paint floor"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  outer_ = QRect(screen.topLeft(), QSize(screen.width(), screen.height() - kScreenHeightLeft));
  picture_ = QImage(outer_.size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  setGeometry(outer_);
  ticks_.setTimerType(Qt::PreciseTimer);
  ticks_.setInterval(kTickMilliseconds);
  connect(&ticks_, &QTimer::timeout, this, &PaintFloorWindow::Tick);
  fitChecks_.setInterval(kFitMilliseconds);
  connect(&fitChecks_, &QTimer::timeout, this, [this] {
    Fit();
    if (++fitsDone_ >= kFitChecks) fitChecks_.stop();
  });
  fitChecks_.start();
}

QRect PaintFloorWindow::SquareAt(QPoint at) const {
  return QRect(at - QPoint(kSquare / 2, kSquare / 2), QSize(kSquare, kSquare)) & rect();
}

void PaintFloorWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& part : event->region()) painter.drawImage(part, picture_, part);
}

void PaintFloorWindow::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position().toPoint();
  RepaintAt(pointer_);
}

void PaintFloorWindow::mousePressEvent(QMouseEvent* event) {
  pointer_ = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    column_ = pointer_.x();
    ticks_.start();
  } else {
    ticks_.stop();
  }
  RepaintAt(pointer_);
}

void PaintFloorWindow::keyPressEvent(QKeyEvent*) {
  RepaintAt(pointer_);
}

void PaintFloorWindow::moveEvent(QMoveEvent*) {
  Fit();
}

void PaintFloorWindow::resizeEvent(QResizeEvent*) {
  Fit();
}

void PaintFloorWindow::Tick() {
  column_ += kTickStep;
  if (column_ > width()) column_ = 0;
  RepaintAt({column_, height() / 2});
}

void PaintFloorWindow::RepaintAt(QPoint at) {
  const QRect square = SquareAt(at);
  if (square.isEmpty()) return;
  shade_ = !shade_;
  QPainter(&picture_).fillRect(square, shade_ ? QColor(40, 90, 200) : QColor(250, 200, 40));
  update(square);
}

// The outer rectangle made the one asked for, for the frame known now: a window manager adds
// its frame after the window is mapped.
void PaintFloorWindow::Fit() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || !isVisible()) return;
  const QSize client = outer_.size().shrunkBy(handle->frameMargins());
  if (size() != client) resize(client);
  if (handle->framePosition() != outer_.topLeft()) handle->setFramePosition(outer_.topLeft());
}

}  // namespace krivona::bench
