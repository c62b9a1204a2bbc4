// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "qt_window_system.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "device_pixels.h"

namespace krivona {

QtWindowSystem::QtWindowSystem(QWidget* window) : WindowSystem(window), window_(window) {
  window_->installEventFilter(this);
  WatchWindowHandle();
}

QSize QtWindowSystem::ScreenSize() const {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return DeviceSize(primary->size(), primary->devicePixelRatio());
}

QSize QtWindowSystem::OuterSize() const {
  return OuterDeviceSize(window_->size(), CurrentFrame(*window_), window_->devicePixelRatioF());
}

void QtWindowSystem::TrackStartupPlacement(const QRect& outer) {
  // A Wayland client cannot place itself, and a compositor may put a window of the screen's size
  // partly off the screen: the window asks to be maximised instead and keeps whatever size the
  // compositor gives it, never setting a size back.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    return;
  }
  tracking_ = true;
  outer_ = outer;
  frame_ = CurrentFrame(*window_);
  client_ = window_->size();
  WatchWindowHandle();
}

void QtWindowSystem::KeepWithin(QSize screen) {
  // The compositor sizes a maximised or full-screen window for its screen itself.
  if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize outer = OuterSize();
  const QSize kept = outer.boundedTo(screen);
  if (kept != outer)
    window_->resize(ClientSizeFor(kept, CurrentFrame(*window_), window_->devicePixelRatioF()));
}

void QtWindowSystem::WatchWindowHandle() {
  QWindow* handle = window_->windowHandle();
  if (!handle || handle == watchedHandle_) return;
  handle->installEventFilter(this);
  watchedHandle_ = handle;
}

bool QtWindowSystem::eventFilter(QObject* watched, QEvent* event) {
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

// The frame that Qt reports, sized for in logical pixels.
void QtWindowSystem::Check() {
  if (!tracking_) return;
  const QMargins frame = CurrentFrame(*window_);
  if (frame == frame_) return;
  if (window_->size() != client_) {
    // The user has resized the window: that size stays.
    tracking_ = false;
    return;
  }
  frame_ = frame;
  client_ = ClientSizeFor(outer_.size(), frame_, window_->devicePixelRatioF());
  window_->resize(client_);
  // The client area goes inside the frame's place: the frame Qt cached for QWidget::move() may
  // be stale, and a frame position is not kept when the window manager's gravity is static.
  const qreal dpr = window_->devicePixelRatioF();
  window_->windowHandle()->setPosition(QPoint(qRound(outer_.left() / dpr) + frame_.left(),
                                              qRound(outer_.top() / dpr) + frame_.top()));
  emit FrameChanged();
}

}  // namespace krivona
