// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_window_system.h"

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
#include "net_wm_icon.h"
#include "x11_events.h"
#include "x11_frame.h"
#include "x11_window_end.h"

namespace krivona {

namespace {

// A window manager that keeps moving or resizing the window against every request is given up
// on after this many.
constexpr int kMaxCorrections = 8;

// How long a sync request that no configure event follows waits for a paint of the window before
// it is answered anyway (Qt may have painted the new size before the request came).
constexpr int kSyncAnswerMs = 250;

}  // namespace

X11WindowSystem::X11WindowSystem(QWidget* window, xcb_connection_t* connection)
    : WindowSystem(window),
      window_(window),
      connection_(connection),
      windowId_(static_cast<std::uint32_t>(window->winId())),
      frameExtents_(FrameExtentsAtom(connection)),
      destruction_(std::make_unique<WindowDestructionFilter>(windowId_,
                                                             [this] { emit WindowDestroyed(); })) {
  wmProtocols_ = AtomNamed(connection_, "WM_PROTOCOLS");
  syncRequest_ = AtomNamed(connection_, "_NET_WM_SYNC_REQUEST");
  syncAnswer_.setSingleShot(true);
  syncAnswer_.setInterval(kSyncAnswerMs);
  connect(&syncAnswer_, &QTimer::timeout, this, [this] {
    answerDue_ = true;
    AnswerSync();
  });
  window_->installEventFilter(this);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

// Qt answers a request that a configure event follows once it has painted the new size; an
// answer before that paint would show the compositor the window's old picture.
void X11WindowSystem::AnswerSync() {
  if (!syncAnswer_.isActive() && !answerDue_) return;
  syncAnswer_.stop();
  answerDue_ = false;
  if (!configuredSinceSync_) AnswerSyncRequest(connection_, windowId_, syncValue_);
}

X11WindowSystem::~X11WindowSystem() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11WindowSystem::TrackStartupPlacement(const QRect& outer) {
  tracking_ = true;
  placed_ = false;
  outer_ = outer;
  request_ = QRect();
  expecting_ = false;
  awaiting_ = false;
  corrections_ = 0;
  windowManager_ = WindowManagerRuns(connection_, windowId_);
  announcesFrames_ = windowManager_ && AnnouncesFrames(connection_, windowId_);
  // A shown window is placed again (for a new screen) from where it stands.
  shrinkOnShow_ = windowManager_ && !window_->isVisible();
  if (window_->isVisible()) ScheduleCheck();
}

void X11WindowSystem::KeepWithin(QSize screen) {
  const std::optional<X11Placement> placement =
      ReadPlacement(connection_, windowId_, announcesFrames_);
  if (!placement) return;
  const QRect outer = placement->client.marginsAdded(placement->frame);
  const QRect kept = KeptWithin(outer, screen);
  if (kept == outer) return;
  AllowEverySize(connection_, windowId_);
  ConfigureClient(connection_, windowId_,
                  ClientRequestFor(kept, placement->client, outer, placement->frame));
}

QSize X11WindowSystem::OuterSize() const {
  const qreal dpr = window_->devicePixelRatioF();
  // The server's size of the client area where the widget's size is that one in logical pixels
  // (Qt rounds it), and the widget's own while the server has not reported a size asked for.
  QSize client = DeviceSize(window_->size(), dpr);
  if (nativeClient_.isValid() && std::abs(client.width() - nativeClient_.width()) <= 1 &&
      std::abs(client.height() - nativeClient_.height()) <= 1)
    client = nativeClient_;
  return client.grownBy(nativeFrame_);
}

QSize X11WindowSystem::ScreenSize() const {
  if (QGuiApplication::screens().size() == 1)
    if (const std::optional<QSize> root = RootSize(connection_, windowId_)) return *root;
  const QScreen* primary = QGuiApplication::primaryScreen();
  return DeviceSize(primary->size(), primary->devicePixelRatio());
}

void X11WindowSystem::PublishIcon(const QList<QImage>& pictures) {
  PublishCardinals(connection_, windowId_, "_NET_WM_ICON", NetWmIconValue(pictures));
}

bool X11WindowSystem::eventFilter(QObject* watched, QEvent* event) {
  // A paint of the window answers a pending request once it is done.
  if (watched == window_->windowHandle() && syncAnswer_.isActive() && !configuredSinceSync_ &&
      (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
    QMetaObject::invokeMethod(this, &X11WindowSystem::AnswerSync, Qt::QueuedConnection);
  // Just before Qt maps the window, and after the first drawing has made the surface at the full
  // size, which therefore covers the smaller window and every size the sizing gives it. Three
  // quarters of the size leave room for any frame.
  if (event->type() == QEvent::Show && watched == window_ && shrinkOnShow_) {
    shrinkOnShow_ = false;
    window_->resize(ClientSizeFor(outer_.size() * 3 / 4, QMargins(), window_->devicePixelRatioF()));
  }
  return false;
}

bool X11WindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const X11Event told = ReadX11Event(message);
  if (told.window != windowId_) return false;
  switch (told.kind) {
    case X11Event::kConfigure:
      nativeClient_ = told.size;
      configuredSinceSync_ = true;
      if (nativeClient_ == request_.size()) awaiting_ = false;
      ScheduleCheck();
      break;
    case X11Event::kReparent:
    case X11Event::kMap:
      ScheduleCheck();
      break;
    case X11Event::kProperty:
      if (told.atom == frameExtents_) ScheduleCheck();
      break;
    case X11Event::kClientMessage:
      if (told.atom == wmProtocols_ && told.protocol == syncRequest_) {
        syncValue_ = told.value;
        configuredSinceSync_ = false;
        if (QWindow* handle = window_->windowHandle(); handle && handle != watchedHandle_) {
          handle->installEventFilter(this);
          watchedHandle_ = handle;
        }
        syncAnswer_.start();
      }
      break;
    default:
      break;
  }
  return false;
}

// After Qt has handled the event, and once for the events that come in a row.
void X11WindowSystem::ScheduleCheck() {
  if (checkPending_) return;
  checkPending_ = true;
  QMetaObject::invokeMethod(this, &X11WindowSystem::Check, Qt::QueuedConnection);
}

void X11WindowSystem::Check() {
  checkPending_ = false;
  const std::optional<X11Placement> placement =
      ReadPlacement(connection_, windowId_, announcesFrames_);
  if (!placement) return;
  nativeClient_ = placement->client.size();
  const bool frameChanged = placement->frame != nativeFrame_;
  nativeFrame_ = placement->frame;
  if (tracking_)
    Correct(*placement);
  else if (placed_ && placement->client.marginsAdded(placement->frame) != outer_)
    placed_ = false;
  // W and H include the frame; a change of the client area comes with Qt's resize event.
  if (frameChanged) emit FrameChanged();
}

void X11WindowSystem::Correct(const X11Placement& placement) {
  if (!placement.mapped || (windowManager_ && !placement.framed) || awaiting_) return;
  const QRect outer = placement.client.marginsAdded(placement.frame);
  // The start-up placement ends where it is done, or where a size other than the one asked for
  // came from elsewhere (the user, the window manager): from then on the window is its user's,
  // and every move, resize or maximise stays as they leave it.
  if (outer == outer_ || (expecting_ && placement.client.size() != request_.size()) ||
      corrections_ >= kMaxCorrections) {
    tracking_ = false;
    placed_ = outer == outer_;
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

}  // namespace krivona
