// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace krivona {

// What the program asks of the window system about its one top-level window, and what it hears
// from it; the one place that talks with the X server. Its X11 implementation reads the server
// itself, where Qt's own view is in logical pixels or late; the other one, for Wayland and the
// offscreen platform, has only what Qt knows.
class WindowSystem : public QObject {
  Q_OBJECT

 public:
  // The window system of a top-level widget whose native window exists, owned by the widget:
  // X11's where Qt runs on an X display, else Qt's own.
  static WindowSystem* Create(QWidget* window);

  // The primary screen's size in device pixels.
  virtual QSize ScreenSize() const = 0;

  // The window's outer size in device pixels: the client area and the frame known now.
  virtual QSize OuterSize() const = 0;

  // The start-up placement: the window's outer rectangle is to be `outer` (device pixels), once
  // the window manager's frame is known. Called before the window is shown, once the client
  // area has the size that the frame known now gives. The placement ends once the window stands
  // there, or at the first move, resize or state change that does not come from the program:
  // from then on the window is its user's, and the program never moves or resizes it again.
  virtual void TrackStartupPlacement(const QRect& outer) = 0;

  // Whether the window still stands where the start-up placement put it: its user has not moved,
  // resized or maximised it since.
  virtual bool StillPlaced() const = 0;

  // Makes the user's window no larger than a screen of this size (device pixels), moving it as
  // little as keeps its frame on that screen; a window that fits stays as it is.
  virtual void KeepWithin(QSize screen) = 0;

  // Gives the window the icon's pictures as they are, where Qt would scale them for the scale
  // factor.
  virtual void PublishIcon(const QList<QImage>& pictures) = 0;

 signals:
  // The window's frame changed, or the start-up placement sized the client area again (Qt's own
  // resize event tells of the client area's other changes).
  void FrameChanged();
  // Another client destroyed the native window, which Qt does not notice.
  void WindowDestroyed();
  // The primary screen changed its size (a projector plugged in, RANDR), or another screen
  // became the primary one.
  void ScreenChanged();

 protected:
  explicit WindowSystem(QWidget* window);
};

// Where a window whose outer rectangle is `outer` goes on a screen of size `screen`, all in
// device pixels: no larger than the screen, and moved as little as keeps it on the screen.
QRect KeptWithin(const QRect& outer, QSize screen);

// The frame that Qt knows now around a top-level widget, in logical pixels; none while the
// window manager has not told it yet.
QMargins CurrentFrame(const QWidget& window);

// Whether the X display of this name accepts a connection; asked before the application object
// exists, when no platform started, to tell a display that is not there from a plugin that does
// not start on it.
bool XDisplayOpens(const QByteArray& name);

}  // namespace krivona
