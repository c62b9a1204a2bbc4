// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace krivona {

// The frame that Qt knows now around a top-level widget, in logical pixels; none while the
// window manager has not told it yet.
QMargins CurrentFrame(const QWidget& window);

// Finishes a top-level window's one-time sizing once the window manager's frame is known.
//
// A window manager builds the frame only after the window is mapped, and may change it later;
// Qt learns the extents a few milliseconds after mapping (before that it reports no frame, or
// one read from a half-built frame). A size set before showing thus makes the client area as
// large as the outer window was meant to be, and the frame sticks out above and left of the
// screen. This object watches the window's move, resize, expose and surface events, and at each
// change of the frame, while the client area still has the size that the sizing gave it, sizes
// the client area again so that the outer rectangle is the one asked for, and reports it. Once
// the user has resized the window it never acts again; without a window manager the frame never
// changes and it never acts.
class FrameSizing : public QObject {
  Q_OBJECT

 public:
  explicit FrameSizing(QWidget* window);

  // The sizing has just made the window's frame stand at place (logical pixels) with the outer
  // size outer (device pixels), as far as the frame known now allows.
  void Track(QPoint place, QSize outer);

 signals:
  // The client area was sized again for a new frame.
  void Resized();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchWindowHandle();
  void Check();

  QWidget* window_;
  QObject* watchedHandle_ = nullptr;
  bool tracking_ = false;
  QPoint place_;
  QSize outer_;
  QMargins frame_;
  QSize client_;
};

}  // namespace krivona
