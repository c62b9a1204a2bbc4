// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include "window_system.h"

namespace krivona {

// The window system as Qt alone knows it (Wayland, the offscreen platform): the start-up
// placement resizes the client area in logical pixels for each new frame that Qt reports, until
// the user resizes the window; on Wayland, where a client cannot place itself, it asks for the
// maximised state instead. The screen's size is Qt's, rounded to device pixels.
class QtWindowSystem : public WindowSystem {
  Q_OBJECT

 public:
  explicit QtWindowSystem(QWidget* window);

  QSize ScreenSize() const override;
  QSize OuterSize() const override;
  void TrackStartupPlacement(const QRect& outer) override;
  bool StillPlaced() const override { return tracking_; }
  void KeepWithin(QSize screen) override;
  // Qt publishes the window's icon itself.
  void PublishIcon(const QList<QImage>&) override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchWindowHandle();
  void Check();

  QWidget* window_;
  QObject* watchedHandle_ = nullptr;
  bool tracking_ = false;
  QRect outer_;
  QMargins frame_;
  QSize client_;
};

}  // namespace krivona
