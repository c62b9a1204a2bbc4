// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "window_system.h"

struct xcb_connection_t;

namespace krivona {

struct X11Placement;
class WindowDestructionFilter;

// The window system read from the X server, all in device pixels, so that fractional and odd
// scale factors are exact too.
//
// A window manager builds the frame only after the window is mapped, may deliver it late (after
// the window's last configure event) and may change it later; a size set before showing thus
// makes the client area as large as the outer window was meant to be. The start-up placement
// therefore reads the client area and the frame from the server whenever the window is
// configured, reparented or told of new frame extents, and asks for the client rectangle that
// makes the outer rectangle the wanted one. The window is mapped at a size that fits the screen
// with any frame, because some window managers maximise a window whose frame does not fit; the
// drawing, made for the full size before, covers it. Without a window manager the frame never
// changes. The placement ends once the outer rectangle is the wanted one, or once a size other
// than the one asked for comes from elsewhere, or after a few requests that a window manager
// keeps undoing.
//
// A compositing window manager that syncs frames (_NET_WM_SYNC_REQUEST; mutter does so while
// the user resizes the window by its border) shows none of the window's new pictures until the
// window has set its sync counter to the value it asked for, or gives up after a second. Qt sets
// it only after a configure event that follows the request; a request that none follows (the
// size the window manager then gives is the one the window has) would hold the screen's picture
// back. Such a request is answered here, after the window's next paint (or shortly after, when
// none comes), where Qt has not answered it.
class X11WindowSystem : public WindowSystem, private QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  X11WindowSystem(QWidget* window, xcb_connection_t* connection);
  ~X11WindowSystem() override;

  // The root window's size, when it is the only screen; Qt's logical size of the screen, rounded,
  // need not scale back to it.
  QSize ScreenSize() const override;
  QSize OuterSize() const override;
  void TrackStartupPlacement(const QRect& outer) override;
  bool StillPlaced() const override { return tracking_ || placed_; }
  void KeepWithin(QSize screen) override;
  // As _NET_WM_ICON: Qt's X11 platform asks the icon for device pixels, so at a scale factor
  // other than 1 it would publish sizes the icon does not have, scaled from the nearest picture
  // (44 x 44 from the 48 at 2), and leave out the small ones.
  void PublishIcon(const QList<QImage>& pictures) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void ScheduleCheck();
  void Check();
  void Correct(const X11Placement& placement);
  void AnswerSync();

  QWidget* window_;
  xcb_connection_t* connection_;
  std::uint32_t windowId_ = 0;
  std::uint32_t frameExtents_ = 0;
  std::uint32_t wmProtocols_ = 0;
  std::uint32_t syncRequest_ = 0;
  // The last sync request's value, whether a configure event has followed it, and the wait for
  // Qt's answer.
  std::int64_t syncValue_ = 0;
  bool configuredSinceSync_ = false;
  bool answerDue_ = false;
  QObject* watchedHandle_ = nullptr;
  QTimer syncAnswer_;
  std::unique_ptr<WindowDestructionFilter> destruction_;
  bool tracking_ = false;
  // Whether the placement ended with the window where it was meant to be, and it is still there.
  bool placed_ = false;
  QRect outer_;
  bool windowManager_ = false;
  bool announcesFrames_ = false;
  bool shrinkOnShow_ = false;
  bool checkPending_ = false;
  // The client size the server last reported, and the frame last read.
  QSize nativeClient_;
  QMargins nativeFrame_;
  // The last client rectangle asked for; whether there is one yet, whether the server has not
  // yet reported its size, and how many were asked for.
  QRect request_;
  bool expecting_ = false;
  bool awaiting_ = false;
  int corrections_ = 0;
};

}  // namespace krivona
