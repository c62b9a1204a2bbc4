// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "frame_sizing.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "device_pixels.h"
#include "x11_frame.h"

namespace krivona {

namespace {

// A window manager that keeps moving or resizing the window against every request is given up
// on after this many.
constexpr int kMaxCorrections = 8;

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

QMargins CurrentFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? KnownFrame(handle->frameMargins()) : QMargins();
}

FrameSizing::FrameSizing(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
  WatchWindowHandle();
  connection_ = X11Connection();
  if (connection_) {
    windowId_ = static_cast<std::uint32_t>(window_->winId());
    frameExtents_ = FrameExtentsAtom(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
}

FrameSizing::~FrameSizing() {
  if (connection_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FrameSizing::Track(const QRect& outer) {
  tracking_ = true;
  outer_ = outer;
  frame_ = CurrentFrame(*window_);
  client_ = window_->size();
  WatchWindowHandle();
  if (!connection_) return;
  windowManager_ = WindowManagerRuns(connection_, windowId_);
  announcesFrames_ = windowManager_ && AnnouncesFrames(connection_, windowId_);
  shrinkOnShow_ = windowManager_;
}

QSize FrameSizing::OuterSize() const {
  const qreal dpr = window_->devicePixelRatioF();
  if (!connection_) return OuterDeviceSize(window_->size(), CurrentFrame(*window_), dpr);
  // The server's size of the client area where the widget's size is that one in logical pixels
  // (Qt rounds it), and the widget's own while the server has not reported a size asked for.
  QSize client = DeviceSize(window_->size(), dpr);
  if (nativeClient_.isValid() && std::abs(client.width() - nativeClient_.width()) <= 1 &&
      std::abs(client.height() - nativeClient_.height()) <= 1)
    client = nativeClient_;
  return client.grownBy(nativeFrame_);
}

QSize FrameSizing::ScreenSize() const {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (connection_ && QGuiApplication::screens().size() == 1)
    if (const std::optional<QSize> root = RootSize(connection_, windowId_)) return *root;
  return DeviceSize(primary->size(), primary->devicePixelRatio());
}

void FrameSizing::WatchWindowHandle() {
  QWindow* handle = window_->windowHandle();
  if (!handle || handle == watchedHandle_) return;
  handle->installEventFilter(this);
  watchedHandle_ = handle;
}

bool FrameSizing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // Just before Qt maps the window, and after the first drawing has made the surface at the
      // full size, which therefore covers the smaller window and every size the sizing gives it.
      // Three quarters of the size leave room for any frame.
      if (watched == window_ && shrinkOnShow_) {
        shrinkOnShow_ = false;
        window_->resize(
            ClientSizeFor(outer_.size() * 3 / 4, QMargins(), window_->devicePixelRatioF()));
      }
      break;
    case QEvent::WinIdChange:
      if (watched == window_) WatchWindowHandle();
      if (!connection_) Check();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
      if (watched == watchedHandle_ && !connection_) Check();
      break;
    default:
      break;
  }
  return false;
}

bool FrameSizing::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  // The top bit marks events sent by another client (the window manager's synthetic configure
  // events); they tell the same.
  switch (*static_cast<const std::uint8_t*>(message) & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
      xcb_configure_notify_event_t configure;
      std::memcpy(&configure, message, sizeof configure);
      if (configure.window != windowId_) break;
      nativeClient_ = QSize(configure.width, configure.height);
      if (nativeClient_ == request_.size()) awaiting_ = false;
      ScheduleX11Check();
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      xcb_reparent_notify_event_t reparent;
      std::memcpy(&reparent, message, sizeof reparent);
      if (reparent.window == windowId_) ScheduleX11Check();
      break;
    }
    case XCB_MAP_NOTIFY: {
      xcb_map_notify_event_t map;
      std::memcpy(&map, message, sizeof map);
      if (map.window == windowId_) ScheduleX11Check();
      break;
    }
    case XCB_PROPERTY_NOTIFY: {
      xcb_property_notify_event_t property;
      std::memcpy(&property, message, sizeof property);
      if (property.window == windowId_ && property.atom == frameExtents_) ScheduleX11Check();
      break;
    }
    default:
      break;
  }
  return false;
}

// After Qt has handled the event, and once for the events that come in a row.
void FrameSizing::ScheduleX11Check() {
  if (checkPending_) return;
  checkPending_ = true;
  QMetaObject::invokeMethod(this, &FrameSizing::CheckX11, Qt::QueuedConnection);
}

void FrameSizing::CheckX11() {
  checkPending_ = false;
  const std::optional<X11Placement> placement =
      ReadPlacement(connection_, windowId_, announcesFrames_);
  if (!placement) return;
  nativeClient_ = placement->client.size();
  const bool frameChanged = placement->frame != nativeFrame_;
  nativeFrame_ = placement->frame;
  if (tracking_) Correct(*placement);
  // W and H include the frame; a change of the client area comes with Qt's resize event.
  if (frameChanged) emit Resized();
}

void FrameSizing::Correct(const X11Placement& placement) {
  if (!placement.mapped || (windowManager_ && !placement.framed) || awaiting_) return;
  const QRect outer = placement.client.marginsAdded(placement.frame);
  // The start-up placement ends where it is done, or where a size other than the one asked for
  // came from elsewhere (the user, the window manager): from then on the window is its user's,
  // and every move, resize or maximise stays as they leave it.
  if (outer == outer_ || (expecting_ && placement.client.size() != request_.size()) ||
      corrections_ >= kMaxCorrections) {
    tracking_ = false;
    return;
  }
  // The first request starts from where the client stands; later ones from the last request,
  // so that whatever the window manager makes of a requested place, the next one undoes it.
  request_ = ClientRequestFor(outer_, corrections_ == 0 ? placement.client : request_, outer,
                              placement.frame);
  ++corrections_;
  expecting_ = true;
  awaiting_ = request_.size() != placement.client.size();
  AllowEverySize(connection_, windowId_);
  ConfigureClient(connection_, windowId_, request_);
}

// Without X11: the frame that Qt reports, sized for in logical pixels.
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
  client_ = ClientSizeFor(outer_.size(), frame_, window_->devicePixelRatioF());
  window_->resize(client_);
  // The client area goes inside the frame's place: the frame Qt cached for QWidget::move() may
  // be stale, and a frame position is not kept when the window manager's gravity is static.
  const qreal dpr = window_->devicePixelRatioF();
  window_->windowHandle()->setPosition(QPoint(qRound(outer_.left() / dpr) + frame_.left(),
                                              qRound(outer_.top() / dpr) + frame_.top()));
  emit Resized();
}

}  // namespace krivona
