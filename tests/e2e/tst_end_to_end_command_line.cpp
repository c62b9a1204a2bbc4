// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program's command line and its start where no window can be shown: on Xvfb with
// openbox and without, with no DISPLAY at all and with one that names no server, and in a
// Wayland session whose display cannot be reached or whose Qt plugin is not installed. Each run
// must end by itself with its status (never by a signal), write what it should on standard output
// and at most one line on standard error, and, on a desktop, not even connect when it has no window
// to show. Qt's own options must reach Qt.
//
// Each desktop is started once and shared by the steps; every step starts a program of its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "desktop.h"
#include "ended_process.h"
#include "program.h"
#include "run_budget.h"
#include "window_creation_watch.h"
#include "window_steps.h"

using namespace krivona::e2e;

namespace {

// Where the program is started.
enum class Screen {
  Openbox,       // an Xvfb screen with openbox, named by DISPLAY
  Bare,          // an Xvfb screen without a window manager
  NoDisplay,     // DISPLAY unset
  AbsentServer,  // DISPLAY names a server that is not there
  // Only WAYLAND_DISPLAY, naming a display that is not there; and naming one where Qt has no
  // Wayland plugin (a copy of the program whose qt.conf shows Qt the X11 plugin alone).
  AbsentWayland,
  NoWaylandPlugin,
};

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Openbox:
      return "openbox";
    case Screen::Bare:
      return "bare";
    case Screen::NoDisplay:
      return "no DISPLAY";
    case Screen::AbsentServer:
      return "DISPLAY=:987";
    case Screen::AbsentWayland:
      return "WAYLAND_DISPLAY=wl-none";
    case Screen::NoWaylandPlugin:
      return "no Wayland plugin";
  }
  return "";
}

bool OnDesktop(Screen screen) {
  return screen == Screen::Openbox || screen == Screen::Bare;
}

constexpr char kAbsentDisplay[] = ":987";

// What a run that ended left.
}  // namespace

Q_DECLARE_METATYPE(Screen)

class TestEndToEndCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void endsAtOnce_data();
  void endsAtOnce();
  void qtOptionsReachQt_data();
  void qtOptionsReachQt();

 private:
  QDeadlineTimer Within(qint64 ms) const;
  // The screen's desktop, brought up on first use; nothing where the screen has none.
  QString BringDesktop(Screen screen, Desktop*& desktop);
  Ended Run(Screen screen, Desktop* desktop, const QStringList& arguments,
            const QString& qpaPlatform);

  QDeadlineTimer run_;
  std::map<Screen, std::unique_ptr<Desktop>> desktops_;
  // The Wayland session's runtime folder, and the copy of the program without a Wayland plugin.
  QTemporaryDir scratch_;
  QString withoutWayland_;
};

namespace {

// A copy of the program beside a qt.conf whose plugin folder holds Qt's X11 platform plugin alone.
QString CopyWithoutWayland(const QString& folder) {
  const QString program = folder + QStringLiteral("/krivona");
  const QString plugins = folder + QStringLiteral("/plugins/platforms");
  const QString xcb =
      QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
  QFile conf(folder + QStringLiteral("/qt.conf"));
  if (!QDir().mkpath(plugins) || !QFile::copy(QStringLiteral(KRIVONA_EXECUTABLE), program) ||
      !QFile::link(xcb, plugins + QStringLiteral("/libqxcb.so")) ||
      !conf.open(QIODevice::WriteOnly) ||
      conf.write("[Paths]\nPlugins=" + QFile::encodeName(folder) + "/plugins\n") < 0)
    return {};
  return program;
}

}  // namespace

void TestEndToEndCommandLine::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
  QVERIFY2(!XDisplay::Connect(QByteArray(kAbsentDisplay).mid(1).toInt()),
           "a server answers on the display that the test takes for absent");
  QVERIFY(scratch_.isValid());
  withoutWayland_ = CopyWithoutWayland(scratch_.path());
  QVERIFY2(!withoutWayland_.isEmpty(), "cannot make the copy without Qt's Wayland plugin");
}

void TestEndToEndCommandLine::cleanupTestCase() {
  desktops_.clear();
}

QDeadlineTimer TestEndToEndCommandLine::Within(qint64 ms) const {
  return WithinRun(ms, run_);
}

QString TestEndToEndCommandLine::BringDesktop(Screen screen, Desktop*& desktop) {
  desktop = nullptr;
  if (!OnDesktop(screen)) return {};
  if (run_.hasExpired()) return QStringLiteral("the run's time is up");
  std::unique_ptr<Desktop>& slot = desktops_[screen];
  QString error;
  if (!slot)
    slot = Desktop::Start({{1280, 1024}, screen == Screen::Openbox ? "openbox" : nullptr, 1},
                          Within(kConditionMs), error);
  desktop = slot.get();
  return error;
}

Ended TestEndToEndCommandLine::Run(Screen screen, Desktop* desktop, const QStringList& arguments,
                                   const QString& qpaPlatform) {
  QProcessEnvironment environment =
      desktop ? desktop->Environment() : QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "QT_SCALE_FACTOR",
                           "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"})
    environment.remove(QString::fromLatin1(name));
  if (desktop) {
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral(":%1").arg(desktop->DisplayNumber()));
    if (!desktop->SessionBusAddress().isEmpty())
      environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop->SessionBusAddress());
  }
  if (screen == Screen::AbsentServer)
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kAbsentDisplay));
  if (screen == Screen::AbsentWayland || screen == Screen::NoWaylandPlugin) {
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch_.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), screen == Screen::AbsentWayland
                                                              ? QStringLiteral("wl-none")
                                                              : QStringLiteral("wayland-0"));
  }
  if (!qpaPlatform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qpaPlatform);
  QProcess process;
  process.setProcessEnvironment(environment);
  Desktop::PrepareChild(process);
  process.start(
      screen == Screen::NoWaylandPlugin ? withoutWayland_ : QStringLiteral(KRIVONA_EXECUTABLE),
      arguments);
  const bool finished = process.waitForFinished(int(Within(kConditionMs).remainingTime()));
  return EndOf(process, finished, kConditionMs);
}

void TestEndToEndCommandLine::endsAtOnce_data() {
  QTest::addColumn<Screen>("screen");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("qpaPlatform");
  QTest::addColumn<int>("status");
  // Patterns of the whole standard output and of the one line on standard error; an empty
  // pattern wants nothing at all.
  QTest::addColumn<QString>("output");
  QTest::addColumn<QString>("error");

  const QString help = QStringLiteral("(?s)Usage: \\S*krivona \\[options\\]\\n.*-v, --version.*");
  const QString version =
      QRegularExpression::escape(QStringLiteral("krivona " KRIVONA_VERSION "\n"));
  const QString unknown =
      QStringLiteral("krivona: Unknown option 'bogus'\\. Try 'krivona --help'\\.");
  const QString virtualScreen = QStringLiteral(".*xvfb-run krivona");
  const QString otherPlatform = QStringLiteral(".*-platform or QT_QPA_PLATFORM.*");

  for (const Screen screen : {Screen::Openbox, Screen::Bare, Screen::NoDisplay}) {
    const char* name = ScreenName(screen);
    QTest::addRow("%s: --help", name)
        << screen << QStringList{QStringLiteral("--help")} << QString() << 0 << help << QString();
    QTest::addRow("%s: --version", name) << screen << QStringList{QStringLiteral("--version")}
                                         << QString() << 0 << version << QString();
    QTest::addRow("%s: an unknown option", name)
        << screen
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                       QStringLiteral("--bogus")}
        << QString() << 1 << QString() << unknown;
  }
  QTest::newRow("DISPLAY=:987: --help")
      << Screen::AbsentServer << QStringList{QStringLiteral("--help")} << QString() << 0 << help
      << QString();
  QTest::newRow("no DISPLAY") << Screen::NoDisplay << QStringList() << QString() << 1 << QString()
                              << QStringLiteral(
                                     "krivona: no window can be shown: .*DISPLAY is not set") +
                                     virtualScreen;
  QTest::newRow("DISPLAY=:987")
      << Screen::AbsentServer << QStringList() << QString() << 1 << QString()
      << QStringLiteral("krivona: .*the X display \":987\" cannot be opened") + virtualScreen;
  QTest::newRow("no DISPLAY: -display :987")
      << Screen::NoDisplay
      << QStringList{QStringLiteral("-display"), QString::fromLatin1(kAbsentDisplay)} << QString()
      << 1 << QString()
      << QStringLiteral("krivona: .*the X display \":987\" cannot be opened") + virtualScreen;
  QTest::newRow("DISPLAY=:987: -platform xcb")
      << Screen::AbsentServer << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
      << QString() << 1 << QString()
      << QStringLiteral("krivona: .*the X display \":987\" cannot be opened") + virtualScreen;
  // A Wayland session is never sent to a virtual X screen, and hears Qt's own reason.
  QTest::newRow("WAYLAND_DISPLAY=wl-none")
      << Screen::AbsentWayland << QStringList() << QString() << 1 << QString()
      << QStringLiteral(
             "krivona: no window can be shown: .*the Wayland display \"wl-none\" cannot "
             "be reached \\(Failed to create wl_display \\(No such file or "
             "directory\\)\\)\\. Start the program inside the Wayland session.*");
  QTest::newRow("no Wayland plugin")
      << Screen::NoWaylandPlugin << QStringList() << QString() << 1 << QString()
      << QStringLiteral(
             "krivona: no window can be shown: .*Qt's platform plugin \"wayland\" is "
             "not installed \\(package qt6-wayland\\)\\. Install the package.*");
  for (const Screen screen : {Screen::Openbox, Screen::Bare}) {
    const char* name = ScreenName(screen);
    QTest::addRow("%s: -platform nonsense", name)
        << screen << QStringList{QStringLiteral("-platform"), QStringLiteral("nonsense")}
        << QString() << 1 << QString()
        << QStringLiteral("krivona: .*the Qt platform \"nonsense\"") + otherPlatform;
    QTest::addRow("%s: QT_QPA_PLATFORM=nonsense", name)
        << screen << QStringList() << QStringLiteral("nonsense") << 1 << QString()
        << QStringLiteral("krivona: .*the Qt platform \"nonsense\"") + otherPlatform;
  }
}

// The run ends at once with its status and its texts; on a desktop it creates no window.
void TestEndToEndCommandLine::endsAtOnce() {
  QFETCH(Screen, screen);
  QFETCH(QStringList, arguments);
  QFETCH(QString, qpaPlatform);
  QFETCH(int, status);
  QFETCH(QString, output);
  QFETCH(QString, error);
  Desktop* desktop = nullptr;
  const QString notUp = BringDesktop(screen, desktop);
  QVERIFY2(notUp.isEmpty(), qPrintable(notUp));
  std::unique_ptr<WindowCreationWatch> watch;
  if (desktop) {
    watch = WindowCreationWatch::Start(desktop->DisplayNumber(),
                                       desktop->Display().WindowManagerWindow());
    QVERIFY(watch);
  }

  const Ended ended = Run(screen, desktop, arguments, qpaPlatform);
  QVERIFY2(ended.fault.isEmpty(), qPrintable(ended.fault + u' ' + ended.error));
  QCOMPARE(ended.status, status);
  const auto matches = [](const QString& text, const QString& pattern) {
    return pattern.isEmpty() ? text.isEmpty()
                             : QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                                   .match(text)
                                   .hasMatch();
  };
  QVERIFY2(matches(ended.output, output), qPrintable(ended.output));
  QString line = ended.error;
  if (!error.isEmpty()) {
    QVERIFY2(line.endsWith(u'\n'), qPrintable(line));
    line.chop(1);
    QVERIFY2(!line.contains(u'\n'), qPrintable(QStringLiteral("more than one line: ") + line));
  }
  QVERIFY2(matches(line, error), qPrintable(line));
  if (watch) QCOMPARE(watch->Created(), 0);
}

void TestEndToEndCommandLine::qtOptionsReachQt_data() {
  QTest::addColumn<Screen>("screen");
  QTest::newRow("openbox") << Screen::Openbox;
  QTest::newRow("bare") << Screen::Bare;
}

// With DISPLAY unset, Qt's -display and -platform bring the window up where they say, -name
// names it, and -style is taken without a word.
void TestEndToEndCommandLine::qtOptionsReachQt() {
  QFETCH(Screen, screen);
  Desktop* desktop = nullptr;
  const QString notUp = BringDesktop(screen, desktop);
  QVERIFY2(notUp.isEmpty(), qPrintable(notUp));
  const QByteArray instance = "krivona-e2e";
  Program program(*desktop, QStringLiteral(KRIVONA_EXECUTABLE),
                  {QStringLiteral("-display"), QStringLiteral(":%1").arg(desktop->DisplayNumber()),
                   QStringLiteral("--platform"), QStringLiteral("xcb"), QStringLiteral("-name"),
                   QString::fromLatin1(instance), QStringLiteral("-style=Fusion")},
                  false);
  const std::optional<xcb_window_t> window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  const QString wrongClass =
      CheckWindowClass(desktop->Display(), *window, instance, QStringLiteral(KRIVONA_DESKTOP_FILE));
  QVERIFY2(wrongClass.isEmpty(), qPrintable(wrongClass));
}

QTEST_GUILESS_MAIN(TestEndToEndCommandLine)
#include "tst_end_to_end_command_line.moc"
