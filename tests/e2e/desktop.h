// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "x_display.h"

namespace krivona::e2e {

// What a desktop is made of: the screen's size, the window manager that frames the windows
// (a name from the table in desktop.cpp, or none for a bare X server), and the scale the program
// is started with: QT_SCALE_FACTOR (1 leaves it unset) and the X resource Xft.dpi (0 leaves it
// unset). A resizable screen is Xorg's dummy driver instead of Xvfb, whose size xrandr changes
// among the sizes of kScreenSizes.
struct DesktopSetup {
  QSize screen;
  const char* windowManager = nullptr;
  qreal scaleFactor = 1;
  int xftDpi = 0;
  bool resizable = false;
};

// A virtual X screen of its own, optionally managed by a window manager, with a connection for
// looking at it from outside. The screen is Xvfb on a display number that the server picks
// itself; under "weston" it is the XWayland server of a headless weston instead, whose frames
// weston draws, and under "kwin_wayland" the one of KWin on a virtual output. Like a user's
// session it has a D-Bus session bus of its own, which the window manager, the compositor and the
// program are given, and the services that the bus starts end with it. Every process it starts is
// ended by its own id when the desktop goes away, and dies with the test process if that is
// killed first.
class Desktop {
 public:
  // Nothing, with the reason in error, when the desktop cannot be brought up in time.
  static std::unique_ptr<Desktop> Start(const DesktopSetup& setup, QDeadlineTimer deadline,
                                        QString& error);
  // Why the window manager cannot run here (not installed), or empty when it can.
  static QString Unavailable(const char* windowManager);
  // Start() for a test that skips where the desktop cannot be had: nothing, with the reason to
  // skip in `skip` (the window manager is not installed, or the desktop cannot start here).
  static std::unique_ptr<Desktop> StartForTest(const DesktopSetup& setup, QDeadlineTimer deadline,
                                               QString& skip);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const DesktopSetup& Setup() const { return setup_; }
  int DisplayNumber() const { return displayNumber_; }
  XDisplay& Display() { return *display_; }
  // Whether the root window's pixels are what the screen shows; under Wayland the screen is not
  // an X window, and a window's own pixels are read instead.
  bool RootShowsScreen() const { return !weston_ && !kwinWayland_; }
  // Under a Wayland compositor: its runtime folder and display, where a native client connects,
  // and what it has written to its log so far (KWin only).
  bool Wayland() const { return weston_ || kwinWayland_; }
  // Whether the window manager draws its caption into an X window; KWin on Wayland draws it in
  // the compositor alone.
  bool CaptionInX() const { return !kwinWayland_; }
  QString RuntimeDir() const;
  QString WaylandDisplay() const;
  QByteArray CompositorLog() const;

  // The sizes a resizable screen can take, the largest (its start) first.
  static const QList<QSize> kScreenSizes;
  // Changes the size of a resizable screen, as xrandr does when a projector is plugged in; an
  // error when it cannot.
  QString ResizeScreen(QSize size);
  // The address of the desktop's session bus; empty when dbus-daemon is not installed.
  const QString& SessionBusAddress() const { return sessionBusAddress_; }

  // The environment of every process on this desktop: the test's, with a mark of the desktop's
  // own that its daemons inherit, by which the desktop finds and ends them when it goes away.
  QProcessEnvironment Environment() const;

  // A process whose children die with the test process.
  static void PrepareChild(QProcess& process);
  // Ends the process by its id: a polite request first, then a kill.
  static void End(QProcess& process);

 private:
  explicit Desktop(const DesktopSetup& setup);
  QString StartXvfb(QDeadlineTimer deadline);
  QString StartXorg(QDeadlineTimer deadline);
  QString ReadDisplayNumber(const QString& server, QDeadlineTimer deadline);
  QString StartWeston(QDeadlineTimer deadline);
  QString StartKWinWayland(QDeadlineTimer deadline);
  QString StartWindowManager(QDeadlineTimer deadline);
  QString StartSessionBus(QDeadlineTimer deadline);

  DesktopSetup setup_;
  QByteArray mark_;
  bool weston_ = false;
  bool kwinWayland_ = false;
  QString log_;
  QTemporaryDir scratch_;
  QProcess server_;
  QProcess windowManager_;
  QProcess sessionBus_;
  QString sessionBusAddress_;
  int displayNumber_ = -1;
  std::unique_ptr<XDisplay> display_;
};

}  // namespace krivona::e2e
