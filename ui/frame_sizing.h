// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;
struct xcb_connection_t;

namespace krivona {

struct X11Placement;

// The frame that Qt knows now around a top-level widget, in logical pixels; none while the
// window manager has not told it yet.
QMargins CurrentFrame(const QWidget& window);

// Finishes a top-level window's one-time sizing once the window manager's frame is known, and
// knows the window's outer size in device pixels.
//
// A window manager builds the frame only after the window is mapped, may deliver it late (after
// the window's last configure event) and may change it later; a size set before showing thus
// makes the client area as large as the outer window was meant to be. On X11 this object reads
// the client area and the frame from the X server in device pixels whenever the window is
// configured, reparented or told of new frame extents, and asks for the client rectangle that
// makes the outer rectangle the wanted one, in device pixels, so that fractional and odd scale
// factors are exact too. The window is mapped at a size that fits the screen with any frame,
// because some window managers maximise a window whose frame does not fit; the drawing, made
// for the full size before, covers it. Elsewhere it resizes the client area in logical pixels
// for each new frame that Qt reports. Once the user has resized the window it never acts
// again; without a window manager the frame never changes and it never acts.
class FrameSizing : public QObject, private QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit FrameSizing(QWidget* window);
  ~FrameSizing() override;

  // The window's outer rectangle is to be `outer` (device pixels); called before it is shown,
  // once the client area has the size that the frame known now gives.
  void Track(const QRect& outer);

  // The outer size in device pixels: the client area and the frame known now.
  QSize OuterSize() const;

  // The primary screen's size in device pixels. Qt's logical size of the screen, rounded, need
  // not scale back to it; on X11 the root window has it, when it is the only screen.
  QSize ScreenSize() const;

 signals:
  // The client area was sized again for a new frame, or the frame changed (Qt's own resize
  // event tells of a change of the client area).
  void Resized();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void WatchWindowHandle();
  // Without X11: the frame that Qt reports.
  void Check();
  // On X11: the placement read from the server.
  void ScheduleX11Check();
  void CheckX11();
  void Correct(const X11Placement& placement);

  QWidget* window_;
  QObject* watchedHandle_ = nullptr;
  bool tracking_ = false;
  QRect outer_;
  QMargins frame_;
  QSize client_;

  // X11 only.
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t windowId_ = 0;
  std::uint32_t frameExtents_ = 0;
  bool windowManager_ = false;
  bool announcesFrames_ = false;
  bool shrinkOnShow_ = false;
  bool checkPending_ = false;
  // The client size the server last reported, and the frame last read (device pixels).
  QSize nativeClient_;
  QMargins nativeFrame_;
  // The last client rectangle asked for, or the one that gave the wanted outer rectangle; whether
  // there is one yet, whether the server has not yet reported its size, and how many were asked
  // for.
  QRect request_;
  bool expecting_ = false;
  bool awaiting_ = false;
  int corrections_ = 0;
};

}  // namespace krivona
