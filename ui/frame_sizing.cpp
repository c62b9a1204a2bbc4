// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "frame_sizing.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "device_pixels.h"

namespace krivona {

QMargins CurrentFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? KnownFrame(handle->frameMargins()) : QMargins();
}

FrameSizing::FrameSizing(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
  WatchWindowHandle();
}

void FrameSizing::Track(QPoint place, QSize outer) {
  tracking_ = true;
  place_ = place;
  outer_ = outer;
  frame_ = CurrentFrame(*window_);
  client_ = window_->size();
  WatchWindowHandle();
}

void FrameSizing::WatchWindowHandle() {
  QWindow* handle = window_->windowHandle();
  if (!handle || handle == watchedHandle_) return;
  handle->installEventFilter(this);
  watchedHandle_ = handle;
}

bool FrameSizing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WinIdChange:
      if (watched == window_) WatchWindowHandle();
      Check();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
      if (watched == watchedHandle_) Check();
      break;
    default:
      break;
  }
  return false;
}

void FrameSizing::Check() {
  if (!tracking_) return;
  const QMargins frame = CurrentFrame(*window_);
  if (frame == frame_) return;
  if (window_->size() != client_) {
    // The user has resized the window: that size stays.
    tracking_ = false;
    return;
  }
  frame_ = frame;
  client_ = ClientSizeFor(outer_, frame_, window_->devicePixelRatioF());
  window_->resize(client_);
  // The client area goes inside the frame's place: the frame Qt cached for QWidget::move() may
  // be stale, and a frame position is not kept when the window manager's gravity is static.
  window_->windowHandle()->setPosition(place_ + QPoint(frame_.left(), frame_.top()));
  emit Resized();
}

}  // namespace krivona
