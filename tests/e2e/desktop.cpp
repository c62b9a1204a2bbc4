// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "desktop.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <iterator>

#include "marked_processes.h"

namespace krivona::e2e {

namespace {

// How each window manager is started as a user's session would start it. The desktops' own
// ones need the session bus for their settings.
struct WindowManager {
  const char* name;
  const char* program;
  QStringList arguments;
  bool sessionBus;
  // Whether it announces itself on the root window (_NET_SUPPORTING_WM_CHECK); one that does
  // not has taken the screen once it redirects the root's children.
  bool announces;
  // How long the windows it shows at its start stay up.
  int startupMs = 0;
  // Its configuration, given with -f, as a file of the system with lines added.
  const char* systemConfig = nullptr;
  const char* addedConfig = nullptr;
};

const WindowManager kWindowManagers[] = {
    {"openbox", "openbox", {QStringLiteral("--sm-disable")}, false, true},
    {"xfwm4", "xfwm4", {QStringLiteral("--sm-client-disable")}, true, true},
    {"metacity", "metacity", {QStringLiteral("--replace")}, true, true},
    {"mutter", "mutter", {QStringLiteral("--x11"), QStringLiteral("--replace")}, true, true},
    {"icewm", "icewm", {}, false, true},
    {"fluxbox", "fluxbox", {}, false, true},
    {"jwm", "jwm", {}, false, true},
    // Without the dock and the clip, which stay above every window in the screen's corners.
    {"wmaker", "wmaker", {QStringLiteral("--no-dock"), QStringLiteral("--no-clip")}, false, true},
    // Its banner stays up for five seconds over the screen's middle.
    {"fvwm", "fvwm", {}, false, true, 5500},
    // It grabs the server while it moves a window's outline, which would hold the test's own
    // input back until the move ends; a move of the window itself grabs nothing.
    {"twm", "twm", {}, false, false, 0, "/etc/X11/twm/system.twmrc", "OpaqueMove\n"},
    {"kwin_x11", "kwin_x11", {QStringLiteral("--replace")}, true, true},
};

const WindowManager* Find(const char* name) {
  for (const WindowManager& wm : kWindowManagers)
    if (qstrcmp(wm.name, name) == 0) return &wm;
  return nullptr;
}

bool IsWeston(const char* name) {
  return name && qstrcmp(name, "weston") == 0;
}

bool IsKWinWayland(const char* name) {
  return name && qstrcmp(name, "kwin_wayland") == 0;
}

QString ScreenArgument(QSize screen) {
  return QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
}

}  // namespace

void Desktop::PrepareChild(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void Desktop::End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

Desktop::Desktop(const DesktopSetup& setup) : setup_(setup) {
  static int started = 0;
  mark_ = "KRIVONA_DESKTOP=" + QByteArray::number(QCoreApplication::applicationPid()) + '.' +
          QByteArray::number(++started);
}

QProcessEnvironment Desktop::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const qsizetype equals = mark_.indexOf('=');
  environment.insert(QString::fromLatin1(mark_.left(equals)),
                     QString::fromLatin1(mark_.mid(equals + 1)));
  return environment;
}

const QList<QSize> Desktop::kScreenSizes = {{1920, 1080}, {1280, 720}, {800, 600}};

namespace {

// Xorg's dummy driver on a virtual screen as large as the largest size, with a mode for each.
QByteArray XorgConfiguration() {
  QByteArray modes;
  QByteArray lines;
  for (const QSize size : Desktop::kScreenSizes) {
    const QByteArray name =
        QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
    // A plain timing with wide blanking at 60 frames a second; the dummy driver takes any.
    const int totalWidth = size.width() * 5 / 4;
    const int totalHeight = size.height() + size.height() / 20;
    const double clock = totalWidth * totalHeight * 60 / 1e6;
    lines += "  Modeline \"" + name + "\" " + QByteArray::number(clock, 'f', 2) + ' ' +
             QByteArray::number(size.width()) + ' ' + QByteArray::number(size.width() + 8) + ' ' +
             QByteArray::number(size.width() + 16) + ' ' + QByteArray::number(totalWidth) + ' ' +
             QByteArray::number(size.height()) + ' ' + QByteArray::number(size.height() + 1) + ' ' +
             QByteArray::number(size.height() + 2) + ' ' + QByteArray::number(totalHeight) + '\n';
    modes += " \"" + name + '"';
  }
  const QSize largest = Desktop::kScreenSizes.first();
  return "Section \"ServerFlags\"\n  Option \"AutoAddDevices\" \"false\"\n"
         "  Option \"AutoEnableDevices\" \"false\"\nEndSection\n"
         "Section \"Device\"\n  Identifier \"dummy\"\n  Driver \"dummy\"\n"
         "  VideoRam 64000\nEndSection\n"
         "Section \"Monitor\"\n  Identifier \"monitor\"\n  HorizSync 5.0 - 1000.0\n"
         "  VertRefresh 5.0 - 200.0\n" +
         lines +
         "EndSection\n"
         "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"dummy\"\n"
         "  Monitor \"monitor\"\n  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n"
         "    Modes" +
         modes + "\n    Virtual " + QByteArray::number(largest.width()) + ' ' +
         QByteArray::number(largest.height()) + "\n  EndSubSection\nEndSection\n";
}

}  // namespace

QString Desktop::Unavailable(const char* windowManager) {
  if (!windowManager) return {};
  if (IsWeston(windowManager) || IsKWinWayland(windowManager)) {
    for (const char* program :
         {IsWeston(windowManager) ? "weston" : "kwin_wayland", "Xwayland", "dbus-daemon"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
        return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program));
    return {};
  }
  const WindowManager* wm = Find(windowManager);
  if (!wm) return QStringLiteral("no window manager is called %1").arg(windowManager);
  for (const char* program : {wm->program, wm->sessionBus ? "dbus-daemon" : nullptr})
    if (program && QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
      return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program));
  return {};
}

std::unique_ptr<Desktop> Desktop::Start(const DesktopSetup& setup, QDeadlineTimer deadline,
                                        QString& error) {
  error = Unavailable(setup.windowManager);
  if (!error.isEmpty()) return nullptr;
  std::unique_ptr<Desktop> desktop(new Desktop(setup));
  desktop->weston_ = IsWeston(setup.windowManager);
  error = desktop->StartSessionBus(deadline);
  if (!error.isEmpty()) return nullptr;
  desktop->kwinWayland_ = IsKWinWayland(setup.windowManager);
  if (setup.resizable) {
    for (const char* program : {"Xorg", "xrandr"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
        error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(program));
        return nullptr;
      }
  }
  error = desktop->weston_        ? desktop->StartWeston(deadline)
          : desktop->kwinWayland_ ? desktop->StartKWinWayland(deadline)
          : setup.resizable       ? desktop->StartXorg(deadline)
                                  : desktop->StartXvfb(deadline);
  if (!error.isEmpty()) return nullptr;
  if (desktop->display_->ScreenSize() != setup.screen) {
    error = QStringLiteral("the virtual screen has the wrong size");
    return nullptr;
  }
  if (setup.xftDpi > 0)
    desktop->display_->SetResources(QByteArray("Xft.dpi:\t") + QByteArray::number(setup.xftDpi) +
                                    '\n');
  // The pointer waits below the window, in the rows that the program leaves free, so that no
  // pointer event reaches the drawing before the test makes one.
  desktop->display_->MovePointer({setup.screen.width() - 1, setup.screen.height() - 1});
  if (setup.windowManager && !desktop->weston_ && !desktop->kwinWayland_) {
    error = desktop->StartWindowManager(deadline);
    if (!error.isEmpty()) return nullptr;
  }
  return desktop;
}

std::unique_ptr<Desktop> Desktop::StartForTest(const DesktopSetup& setup, QDeadlineTimer deadline,
                                               QString& skip) {
  skip = Unavailable(setup.windowManager);
  if (!skip.isEmpty()) return nullptr;
  std::unique_ptr<Desktop> desktop = Start(setup, deadline, skip);
  if (!desktop) skip = QStringLiteral("the desktop cannot start here: ") + skip;
  return desktop;
}

QString Desktop::StartXvfb(QDeadlineTimer deadline) {
  PrepareChild(server_);
  server_.setProcessEnvironment(Environment());
  server_.setStandardErrorFile(QProcess::nullDevice());
  // -displayfd makes the server take the first free display number and print it.
  server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), ScreenArgument(setup_.screen), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
  return ReadDisplayNumber(QStringLiteral("Xvfb"), deadline);
}

QString Desktop::ReadDisplayNumber(const QString& server, QDeadlineTimer deadline) {
  if (!server_.waitForStarted(5000))
    return QStringLiteral("%1 did not start: %2").arg(server, server_.errorString());
  QByteArray printed;
  while (!printed.contains('\n')) {
    if (deadline.hasExpired() || server_.state() == QProcess::NotRunning)
      return QStringLiteral("%1 printed no display number").arg(server);
    server_.waitForReadyRead(100);
    printed += server_.readAllStandardOutput();
  }
  bool ok = false;
  displayNumber_ = printed.trimmed().toInt(&ok);
  if (!ok)
    return QStringLiteral("%1 printed %2 instead of a display number")
        .arg(server, QString::fromUtf8(printed));
  display_ = XDisplay::Connect(displayNumber_);
  if (!display_) return QStringLiteral("cannot connect to display :%1").arg(displayNumber_);
  return {};
}

// dbus-daemon in the foreground, a process of this desktop's own, which prints its address.
QString Desktop::StartSessionBus(QDeadlineTimer deadline) {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) return {};
  PrepareChild(sessionBus_);
  sessionBus_.setProcessEnvironment(Environment());
  sessionBus_.setStandardErrorFile(QProcess::nullDevice());
  sessionBus_.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  if (!sessionBus_.waitForStarted(5000))
    return QStringLiteral("dbus-daemon did not start: ") + sessionBus_.errorString();
  QByteArray printed;
  while (!printed.contains('\n')) {
    if (deadline.hasExpired() || sessionBus_.state() == QProcess::NotRunning)
      return QStringLiteral("dbus-daemon printed no address");
    sessionBus_.waitForReadyRead(100);
    printed += sessionBus_.readAllStandardOutput();
  }
  sessionBusAddress_ = QString::fromUtf8(printed.left(printed.indexOf('\n')).trimmed());
  return {};
}

// Xorg with the dummy driver, its configuration, log and an empty configuration folder in the
// scratch directory; -displayfd takes a free display number.
QString Desktop::StartXorg(QDeadlineTimer deadline) {
  if (!scratch_.isValid()) return QStringLiteral("no scratch directory for Xorg");
  QFile config(scratch_.filePath(QStringLiteral("xorg.conf")));
  if (!config.open(QIODevice::WriteOnly) || config.write(XorgConfiguration()) < 0)
    return QStringLiteral("cannot write Xorg's configuration");
  config.close();
  QDir(scratch_.path()).mkdir(QStringLiteral("xorg.conf.d"));
  PrepareChild(server_);
  server_.setStandardErrorFile(scratch_.filePath(QStringLiteral("xorg.err")));
  server_.start(QStringLiteral("Xorg"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-config"),
                 config.fileName(), QStringLiteral("-configdir"),
                 scratch_.filePath(QStringLiteral("xorg.conf.d")), QStringLiteral("-logfile"),
                 scratch_.filePath(QStringLiteral("xorg.log")), QStringLiteral("-noreset"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  const QString error = ReadDisplayNumber(QStringLiteral("Xorg with the dummy driver"), deadline);
  if (error.isEmpty()) return {};
  QFile log(scratch_.filePath(QStringLiteral("xorg.err")));
  const QByteArray told = log.open(QIODevice::ReadOnly) ? log.readAll().trimmed() : QByteArray();
  return told.isEmpty()
             ? error
             : error + QStringLiteral(": ") + QString::fromLocal8Bit(told.split('\n').constLast());
}

QString Desktop::ResizeScreen(QSize size) {
  QProcess xrandr;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(displayNumber_));
  xrandr.setProcessEnvironment(environment);
  xrandr.setProcessChannelMode(QProcess::MergedChannels);
  PrepareChild(xrandr);
  xrandr.start(
      QStringLiteral("xrandr"),
      {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
  if (!xrandr.waitForFinished(10000) || xrandr.exitStatus() != QProcess::NormalExit ||
      xrandr.exitCode() != 0)
    return QStringLiteral("xrandr -s %1x%2 failed: %3")
        .arg(size.width())
        .arg(size.height())
        .arg(QString::fromLocal8Bit(xrandr.readAll()));
  return {};
}

// Weston on its headless output, without the panel, starts XWayland on the first free display
// number when a client first connects to it, and says which number that is in its log.
QString Desktop::StartWeston(QDeadlineTimer deadline) {
  if (!scratch_.isValid()) return QStringLiteral("no scratch directory for weston");
  QFile config(scratch_.filePath(QStringLiteral("weston.ini")));
  if (!config.open(QIODevice::WriteOnly) ||
      config.write("[core]\nxwayland=true\n[shell]\npanel-position=none\n") < 0)
    return QStringLiteral("cannot write weston's configuration");
  config.close();
  const QString log = scratch_.filePath(QStringLiteral("weston.log"));
  QProcessEnvironment environment = Environment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch_.path());
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  server_.setProcessEnvironment(environment);
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(QProcess::nullDevice());
  PrepareChild(server_);
  server_.start(
      QStringLiteral("weston"),
      {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
       QStringLiteral("--width=%1").arg(setup_.screen.width()),
       QStringLiteral("--height=%1").arg(setup_.screen.height()),
       QStringLiteral("--config=") + config.fileName(), QStringLiteral("--socket=wayland-krivona"),
       QStringLiteral("--idle-time=0"), QStringLiteral("--log=") + log});
  if (!server_.waitForStarted(5000))
    return QStringLiteral("weston did not start: ") + server_.errorString();
  const QRegularExpression listening(QStringLiteral("xserver listening on display :(\\d+)"));
  while (displayNumber_ < 0) {
    if (deadline.hasExpired() || server_.state() == QProcess::NotRunning)
      return QStringLiteral("weston started no X server");
    QTest::qWait(50);
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QRegularExpressionMatch match = listening.match(QString::fromUtf8(file.readAll()));
    if (match.hasMatch()) displayNumber_ = match.captured(1).toInt();
  }
  while (!(display_ = XDisplay::Connect(displayNumber_))) {
    if (deadline.hasExpired()) return QStringLiteral("XWayland did not come up");
    QTest::qWait(50);
  }
  // Its window manager takes the screen once XWayland is up.
  while (!display_->HasWindowManager()) {
    if (deadline.hasExpired()) return QStringLiteral("weston's window manager did not start");
    QTest::qWait(50);
  }
  return {};
}

// KWin on a virtual output with XWayland, on the desktop's session bus. Its file capability
// (cap_sys_resource) cannot be granted everywhere (in a container the exec fails), so a copy
// without it runs. It starts an application once XWayland is up with DISPLAY set: a shell that
// writes the display's name down.
QString Desktop::StartKWinWayland(QDeadlineTimer deadline) {
  if (!scratch_.isValid()) return QStringLiteral("no scratch directory for KWin");
  const QString kwin = scratch_.filePath(QStringLiteral("kwin_wayland"));
  if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), kwin) ||
      !QFile::setPermissions(kwin, QFileDevice::ExeOwner | QFileDevice::ReadOwner))
    return QStringLiteral("cannot copy kwin_wayland");
  if (sessionBusAddress_.isEmpty()) return QStringLiteral("KWin needs a session bus");
  const QString named = scratch_.filePath(QStringLiteral("display"));
  log_ = scratch_.filePath(QStringLiteral("kwin.log"));
  QProcessEnvironment environment = Environment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch_.path());
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress_);
  environment.insert(QStringLiteral("HOME"), scratch_.path());
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  server_.setProcessEnvironment(environment);
  server_.setStandardOutputFile(log_);
  server_.setStandardErrorFile(log_, QIODevice::Append);
  PrepareChild(server_);
  server_.start(kwin, {QStringLiteral("--virtual"), QStringLiteral("--xwayland"),
                       QStringLiteral("--width=%1").arg(setup_.screen.width()),
                       QStringLiteral("--height=%1").arg(setup_.screen.height()),
                       QStringLiteral("--socket=%1").arg(WaylandDisplay()),
                       QStringLiteral("sh -c 'echo \"$DISPLAY\" > %1'").arg(named)});
  if (!server_.waitForStarted(5000))
    return QStringLiteral("kwin_wayland did not start: ") + server_.errorString();
  while (displayNumber_ < 0) {
    if (deadline.hasExpired() || server_.state() == QProcess::NotRunning)
      return QStringLiteral("kwin_wayland started no X server");
    QTest::qWait(50);
    QFile file(named);
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray name = file.readAll().trimmed();
      if (name.startsWith(':')) displayNumber_ = name.mid(1).toInt();
    }
  }
  while (!(display_ = XDisplay::Connect(displayNumber_))) {
    if (deadline.hasExpired()) return QStringLiteral("XWayland did not come up");
    QTest::qWait(50);
  }
  while (!display_->HasWindowManager()) {
    if (deadline.hasExpired()) return QStringLiteral("KWin's window manager did not start");
    QTest::qWait(50);
  }
  return {};
}

QString Desktop::RuntimeDir() const {
  return scratch_.path();
}

QString Desktop::WaylandDisplay() const {
  return QStringLiteral("wayland-krivona");
}

QByteArray Desktop::CompositorLog() const {
  QFile file(log_);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Desktop::StartWindowManager(QDeadlineTimer deadline) {
  const WindowManager& wm = *Find(setup_.windowManager);
  QProcessEnvironment environment = Environment();
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(displayNumber_));
  // Its settings and caches go to a home of its own, not to the user's.
  environment.insert(QStringLiteral("HOME"), scratch_.path());
  // The test runs on Qt's offscreen platform; a window manager built on Qt must not.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  if (!sessionBusAddress_.isEmpty())
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress_);
  windowManager_.setProcessEnvironment(environment);
  windowManager_.setStandardOutputFile(QProcess::nullDevice());
  windowManager_.setStandardErrorFile(QProcess::nullDevice());
  PrepareChild(windowManager_);
  QStringList arguments = wm.arguments;
  if (wm.systemConfig) {
    QFile system(QString::fromLatin1(wm.systemConfig));
    QFile config(scratch_.filePath(QStringLiteral("wm-config")));
    if (!system.open(QIODevice::ReadOnly) || !config.open(QIODevice::WriteOnly) ||
        config.write(system.readAll() + '\n' + wm.addedConfig) < 0)
      return QStringLiteral("cannot write %1's configuration").arg(QString::fromLatin1(wm.name));
    arguments << QStringLiteral("-f") << config.fileName();
  }
  windowManager_.start(QString::fromLatin1(wm.program), arguments);
  while (!(wm.announces ? display_->HasWindowManager() : display_->RootRedirected())) {
    if (deadline.hasExpired() || windowManager_.state() == QProcess::NotRunning)
      return QStringLiteral("%1 did not take the screen").arg(QString::fromLatin1(wm.name));
    QTest::qWait(50);
  }
  QTest::qWait(wm.startupMs);
  return {};
}

Desktop::~Desktop() {
  display_.reset();
  End(windowManager_);
  End(sessionBus_);
  End(server_);
  // The daemons that the bus and the window manager started, which outlive them.
  EndProcesses(MarkedProcesses(mark_), 3000);
}

}  // namespace krivona::e2e
