// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// F1, Ctrl+Q and Ctrl+P on the real program on Xvfb, under openbox and bare, typed through
// XTest as a user types them: F1 maps the help window and Escape unmaps it, Ctrl+Q ends the
// program with status 0, and Ctrl+P with Return in the print dialog writes the PDF file the
// dialog offers in a fresh home folder, whose page, rasterised by pdftoppm, shows the drawing
// that the project's plot routines draw for the window, under its caption. The start-up window
// is the one it always was. Started as the desktop entry's StartupNotify=true has a launcher
// start it, the program ends its startup notification once its window shows. Under GTK's dark
// theme its glyphs and credit line stay readable.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "accessible_tree.h"
#include "contrast.h"
#include "desktop.h"
#include "desktop_rows.h"
#include "expected_picture.h"
#include "image_diff.h"
#include "keysyms.h"
#include "printed_page.h"
#include "program.h"
#include "run_budget.h"
#include "window_layout.h"
#include "window_steps.h"
#include "x_display.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

constexpr int kPollMs = 25;

// The program on a desktop of its own, its window sized and showing the start-up picture.
struct Session {
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Program> program;
  xcb_window_t window = 0;
  QRect client;
};

// The startup notification messages that clients broadcast on the root window ("remove:
// ID=..."), read on a connection of its own from its creation on.
class StartupMessages {
 public:
  explicit StartupMessages(int displayNumber) : x_(ConnectToScreen(displayNumber)) {
    if (!x_.screen) return;
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x_.connection, x_.screen->root, XCB_CW_EVENT_MASK, &mask);
    begin_ = Atom("_NET_STARTUP_INFO_BEGIN");
    more_ = Atom("_NET_STARTUP_INFO");
    xcb_flush(x_.connection);
  }
  ~StartupMessages() {
    if (x_.connection) xcb_disconnect(x_.connection);
  }
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;

  bool Connected() const { return x_.screen != nullptr; }
  // The messages complete so far. Each comes in pieces of 20 bytes, the first of type
  // _NET_STARTUP_INFO_BEGIN, and ends at a zero byte.
  const QStringList& Read() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_.connection)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->type == begin_) partial_.clear();
        if (message->type == begin_ || message->type == more_) {
          for (const std::uint8_t byte : message->data.data8) {
            if (byte == 0) {
              complete_ << QString::fromUtf8(partial_);
              partial_.clear();
              break;
            }
            partial_ += char(byte);
          }
        }
      }
      std::free(event);
    }
    return complete_;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x_.connection, xcb_intern_atom(x_.connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  ScreenConnection x_;
  xcb_atom_t begin_ = XCB_ATOM_NONE;
  xcb_atom_t more_ = XCB_ATOM_NONE;
  QByteArray partial_;
  QStringList complete_;
};

// Waits until `condition` holds; false when the deadline passes first.
template <typename Condition>
bool Eventually(Condition condition, QDeadlineTimer deadline) {
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(kPollMs);
  }
  return true;
}

}  // namespace

class TestEndToEndHelpPrint : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    run_ = QDeadlineTimer(kRunBudgetMs);
    QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
  }
  void helpAndQuit_data() { DesktopRows(); }
  void helpAndQuit();
  void helpReadByAReader_data() { DesktopRows(); }
  void helpReadByAReader();
  void print_data() { DesktopRows(); }
  void print();
  void startupNotification_data() { DesktopRows(); }
  void startupNotification();
  void darkTheme_data() { DesktopRows(); }
  void darkTheme();

 private:
  static void DesktopRows() { AddOpenboxAndBareRows("desktop"); }
  QDeadlineTimer Within(qint64 ms) const { return WithinRun(ms, run_); }
  // Starts the desktop of the current row and the program with `settings` on it, and waits for
  // the sized window's start-up picture; an error instead.
  QString Start(Session& session, const QStringList& settings);
  // Gives the window the keyboard where no window manager does.
  void Focus(Session& session, xcb_window_t window) {
    if (!session.desktop->Setup().windowManager) session.desktop->Display().FocusWindow(window);
  }

  QDeadlineTimer run_;
};

QString TestEndToEndHelpPrint::Start(Session& session, const QStringList& settings) {
  QFETCH(int, desktop);
  QString error;
  session.desktop = Desktop::Start(kOpenboxAndBare[desktop].setup, Within(kConditionMs), error);
  if (!session.desktop) return error;
  session.program = std::make_unique<Program>(*session.desktop, QStringLiteral(KRIVONA_EXECUTABLE),
                                              QStringList{}, true, settings);
  const auto window = session.program->WaitForWindow(Within(kConditionMs));
  if (!window) return QStringLiteral("the program showed no window");
  session.window = *window;
  XDisplay& display = session.desktop->Display();
  const QRect outer = SizedWindow(session.desktop->Setup());
  error = SettleWindow(display, session.window, outer, Within(kConditionMs), session.client);
  if (!error.isEmpty()) return error;
  const ExpectedPicture expected(TFunctionKind::fkParabola,
                                 {outer.width(), outer.height(), 50, 100}, session.client.size());
  error = WaitForPicture(display, session.client, expected.Image(),
                         Controls(1, session.client.size(), false), Within(kConditionMs));
  return error.isEmpty() ? error : QStringLiteral("start-up picture: ") + error;
}

// F1 shows the help window beside the main one, Escape takes it away, Ctrl+Q ends the program.
// The pause button's glyph frame is black as it always was.
void TestEndToEndHelpPrint::helpAndQuit() {
  Session session;
  QString error = Start(session, {});
  QVERIFY2(error.isEmpty(), qPrintable(error));
  XDisplay& display = session.desktop->Display();
  const QImage pause = display.Grab(session.client).copy(PauseButton(1));
  // The glyph's frame: rows and columns 1 to 2 and 23 to 24 of the 26-pixel glyph, which the
  // 30-pixel button centres 2 pixels in.
  for (int i = 1; i <= 24; ++i)
    for (int edge : {1, 2, 23, 24})
      for (const QPoint at : {QPoint(2 + i, 2 + edge), QPoint(2 + edge, 2 + i)})
        QVERIFY2((pause.pixel(at) & 0xffffff) == 0,
                 qPrintable(QStringLiteral("pause glyph at %1, %2").arg(at.x()).arg(at.y())));

  const QString title = QStringLiteral("Справка — Кривона");
  const qint64 pid = session.program->Process().processId();
  const QImage screenBefore = display.Grab(QRect(QPoint(), session.desktop->Setup().screen));
  Focus(session, session.window);
  QVERIFY(display.TypeKey(kKeyF1));
  std::optional<xcb_window_t> help;
  QVERIFY2(Eventually([&] { return (help = display.ClientWindowOf(pid, title)).has_value(); },
                      Within(kConditionMs)),
           "F1 showed no help window");
  const std::optional<QRect> helpArea = display.ClientGeometry(*help);
  QVERIFY(helpArea);
  // The help is there to see: where its window stands, the screen shows something else than
  // before F1 (its white text field may lie over the white drawing, but not its letters, its
  // frame and its button), and keeps still.
  QImage shown;
  QVERIFY2(Eventually(
               [&] {
                 shown = display.Grab(*helpArea);
                 const QImage before = screenBefore.copy(*helpArea);
                 qint64 changed = 0;
                 for (int y = 0; y < shown.height(); ++y)
                   for (int x = 0; x < shown.width(); ++x)
                     changed += shown.pixel(x, y) != before.pixel(x, y);
                 const bool still = shown == display.Grab(*helpArea);
                 return still && changed * 100 > 3 * qint64(shown.width()) * shown.height();
               },
               Within(kConditionMs)),
           "the help window shows nothing");
  const QString directory = qEnvironmentVariable("KRIVONA_SCREENSHOT_DIR");
  if (!directory.isEmpty())
    shown.save(QDir(directory).filePath(
        QStringLiteral("help-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));

  Focus(session, *help);
  QVERIFY(display.TypeKey(kKeyEscape));
  QVERIFY2(Eventually([&] { return !display.ClientWindowOf(pid, title); }, Within(kConditionMs)),
           "Escape left the help window on the screen");
  QCOMPARE(session.program->Process().state(), QProcess::Running);

  Focus(session, session.window);
  QElapsedTimer quitting;
  quitting.start();
  QVERIFY(display.TypeChord({kKeyControl, kKeyQ}));
  QVERIFY2(session.program->Process().waitForFinished(int(Within(5000).remainingTime())),
           "the program is still running 5 s after Ctrl+Q");
  QCOMPARE(session.program->Process().exitStatus(), QProcess::NormalExit);
  QCOMPARE(session.program->Process().exitCode(), 0);
  qInfo("the program ended %lld ms after Ctrl+Q", quitting.elapsed());
}

// The help window as a screen reader finds it over the accessibility bus: an object named
// "Справка" whose text is the help with its keys.
void TestEndToEndHelpPrint::helpReadByAReader() {
  QFETCH(int, desktop);
  QString error;
  const std::unique_ptr<Desktop> screen =
      Desktop::Start(kOpenboxAndBare[desktop].setup, Within(kConditionMs), error);
  QVERIFY2(screen, qPrintable(error));
  const std::unique_ptr<AccessibilityBus> buses =
      AccessibilityBus::Start(screen->DisplayNumber(), Within(kConditionMs), error);
  if (!buses) QSKIP(qPrintable(QStringLiteral("no accessibility bus: ") + error));
  Program program(*screen, QStringLiteral(KRIVONA_EXECUTABLE), {}, true, buses->ProgramSettings());
  const auto window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  XDisplay& display = screen->Display();
  const QString title = QStringLiteral("Справка — Кривона");
  std::optional<xcb_window_t> help;
  // The window takes keys once it is up; F1 again only raises the same help window.
  QVERIFY2(Eventually(
               [&] {
                 if (!screen->Setup().windowManager) display.FocusWindow(*window);
                 display.TypeKey(kKeyF1);
                 return (help = display.ClientWindowOf(program.Process().processId(), title))
                     .has_value();
               },
               Within(kConditionMs)),
           "F1 showed no help window");
  const QList<AccessibleNode> tree = buses->ApplicationTree(title, Within(kConditionMs), error);
  QVERIFY2(!tree.isEmpty(), qPrintable(error));
  const auto text = std::find_if(tree.begin(), tree.end(), [](const AccessibleNode& node) {
    return node.name == QStringLiteral("Справка") && !node.text.isEmpty();
  });
  QStringList seen;
  for (const AccessibleNode& node : tree) seen << node.role + QStringLiteral(" ") + node.name;
  QVERIFY2(text != tree.end(), qPrintable(QStringLiteral("no text object named Справка among: ") +
                                          seen.join(QStringLiteral(" | "))));
  for (const char* part : {"касательной к графику", "Ctrl+P", "Ctrl+Q", "Shift+F10", "Версия"})
    QVERIFY2(text->text.contains(QString::fromUtf8(part)),
             qPrintable(QString::fromUtf8(part) + QStringLiteral(" is not in: ") + text->text));
}

// A tangent, then Ctrl+P and Return in the print dialog: the PDF file it offers in the home
// folder holds the drawing with the tangent and the caption that names it.
void TestEndToEndHelpPrint::print() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QFAIL("poppler-utils is not installed (scripts/setup.sh installs it)");
  QTemporaryDir home;
  QVERIFY(home.isValid());
  Session session;
  QString error = Start(session, {QStringLiteral("HOME=") + home.path()});
  QVERIFY2(error.isEmpty(), qPrintable(error));
  XDisplay& display = session.desktop->Display();
  const QRect outer = SizedWindow(session.desktop->Setup());
  const PlotParams params{outer.width(), outer.height(), 50, 100};
  ExpectedPicture expected(TFunctionKind::fkParabola, params, session.client.size());
  const Coord X = params.W / 2 + 120;
  Click(display, session.client, QPoint(int(X), session.client.height() / 2), 1);
  expected.Click(X);
  error = WaitForPicture(display, session.client, expected.Image(),
                         Controls(1, session.client.size(), false), Within(kConditionMs));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  Focus(session, session.window);
  QVERIFY(display.TypeChord({kKeyControl, kKeyP}));
  const qint64 pid = session.program->Process().processId();
  std::optional<xcb_window_t> dialog;
  QVERIFY2(Eventually(
               [&] {
                 return (dialog = display.ClientWindowOf(pid, QStringLiteral("Печать чертежа")))
                     .has_value();
               },
               Within(kConditionMs)),
           "Ctrl+P showed no print dialog");
  // The dialog takes its keys once it is up.
  QTest::qWait(500);
  Focus(session, *dialog);
  QVERIFY(display.TypeKey(kKeyReturn));

  const QString pdf = QDir(home.path()).filePath(QStringLiteral("парабола-50.pdf"));
  qint64 size = -1;
  QVERIFY2(Eventually(
               [&] {
                 const qint64 now = QFileInfo(pdf).size();
                 const bool settled =
                     now > 0 && now == size &&
                     !display.ClientWindowOf(pid, QStringLiteral("Печать чертежа"));
                 size = now;
                 return settled;
               },
               Within(kConditionMs)),
           qPrintable(QStringLiteral("no PDF file %1; the home folder holds: %2")
                          .arg(pdf, QDir(home.path()).entryList(QDir::Files).join(u' '))));
  error = testing::PageShows(pdf, expected.Image());
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QCOMPARE(
      testing::PageText(pdf),
      QStringLiteral("Парабола, масштаб 50, последняя точка касания x = %1").arg(X - params.W / 2));
  QCOMPARE(session.program->Process().state(), QProcess::Running);
}

// A launcher that follows StartupNotify=true gives the program a startup id; the program's
// first window ends the notification with that id, so the busy cursor goes away.
void TestEndToEndHelpPrint::startupNotification() {
  QFETCH(int, desktop);
  QString error;
  const std::unique_ptr<Desktop> screen =
      Desktop::Start(kOpenboxAndBare[desktop].setup, Within(kConditionMs), error);
  QVERIFY2(screen, qPrintable(error));
  StartupMessages messages(screen->DisplayNumber());
  QVERIFY(messages.Connected());
  const QString id = QStringLiteral("krivona-e2e-%1_TIME0").arg(QCoreApplication::applicationPid());
  Program program(*screen, QStringLiteral(KRIVONA_EXECUTABLE), {}, true,
                  {QStringLiteral("DESKTOP_STARTUP_ID=") + id});
  QVERIFY2(program.WaitForWindow(Within(kConditionMs)), "the program showed no window");
  const QString removal = QStringLiteral("remove: ID=") + id;
  QVERIFY2(Eventually([&] { return messages.Read().contains(removal); }, Within(kConditionMs)),
           qPrintable(QStringLiteral("no \"%1\" among: %2")
                          .arg(removal, messages.Read().join(QStringLiteral(" | ")))));
}

// Under GTK's dark Adwaita, through Qt's GTK platform theme as a GNOME desktop gives it: the
// drawing is the white one it always is, the direction glyphs stand out from their dark faces
// and the credit line from its ground by at least 4.5:1.
void TestEndToEndHelpPrint::darkTheme() {
  const QString plugin = QStringLiteral(KRIVONA_QT_PLUGINS_DIR "/platformthemes/libqgtk3.so");
  if (!QFileInfo::exists(plugin))
    QFAIL("qt6-gtk-platformtheme is not installed (scripts/setup.sh installs it)");
  Session session;
  const QString error = Start(session, {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"),
                                        QStringLiteral("GTK_THEME=Adwaita:dark")});
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QImage shown = session.desktop->Display().Grab(session.client);
  // The glyph's frame against the face beside it: the glyph's corner is of its transparent
  // colour, where the face shows.
  for (const QRect& button :
       {PauseButton(1), PauseButton(1).translated(-36, 0), PauseButton(1).translated(36, 0)}) {
    const QImage glyph = shown.copy(button.adjusted(2, 2, -2, -2));
    const QRgb face = glyph.pixel(0, 0);
    for (int i = 1; i <= 24; ++i)
      for (const QPoint at : {QPoint(i, 1), QPoint(1, i), QPoint(i, 24), QPoint(24, i)}) {
        const double contrast = testing::Contrast(glyph.pixel(at), face);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("glyph at %1, %2 of the button at "
                                                            "%3: contrast %4")
                                                 .arg(at.x())
                                                 .arg(at.y())
                                                 .arg(button.x())
                                                 .arg(contrast)));
      }
    QVERIFY2(testing::Luminance(face) < 0.2, "the button's face is not dark");
  }
  // The credit line's letters in the bottom-left corner, above the drawing's bottom band: its
  // ground is the colour most of the pixels have, which the dark theme gives it instead of the
  // white drawing, and its letters are the pixels that stand out from it.
  const QImage credit = shown.copy(QRect(4, session.client.height() - 13, 150, 10));
  QHash<QRgb, int> counts;
  for (int y = 0; y < credit.height(); ++y)
    for (int x = 0; x < credit.width(); ++x) ++counts[credit.pixel(x, y) & 0xffffff];
  const QRgb ground =
      std::max_element(counts.cbegin(), counts.cend(), [](int a, int b) { return a < b; }).key();
  int readable = 0;
  for (int y = 0; y < credit.height(); ++y)
    for (int x = 0; x < credit.width(); ++x)
      readable += testing::Contrast(credit.pixel(x, y), ground) >= 4.5;
  QVERIFY2(testing::Luminance(ground) < 0.2,
           qPrintable(QStringLiteral("the credit line's ground #%1 is not dark")
                          .arg(ground, 6, 16, QLatin1Char('0'))));
  QVERIFY2(readable >= 40, qPrintable(QStringLiteral("%1 pixels of the credit line stand out "
                                                     "from its ground #%2 by 4.5:1")
                                          .arg(readable)
                                          .arg(ground, 6, 16, QLatin1Char('0'))));
}

QTEST_GUILESS_MAIN(TestEndToEndHelpPrint)
#include "tst_end_to_end_help_print.moc"
