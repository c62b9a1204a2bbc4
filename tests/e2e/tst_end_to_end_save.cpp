// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Ctrl+S in the real program on Xvfb, with openbox and without, into a small tmpfs that the test
// fills up: the keys go through XTest as the user types them into the save dialog, and the
// error box must come up while the folder keeps what it had, an old file byte for byte. The
// program runs with a fresh HOME.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "desktop.h"
#include "keysyms.h"
#include "program.h"
#include "run_budget.h"
#include "small_filesystem.h"

using namespace krivona::e2e;
using krivona::testing::SmallFilesystem;

namespace {

// A mapped top-level window of the process with this title other than `other`, through the
// window manager's frame where there is one.
std::optional<xcb_window_t> WindowTitled(XDisplay& display, std::int64_t pid, const QString& title,
                                         int displayNumber, xcb_window_t other) {
  const ScreenConnection screen = ConnectToScreen(displayNumber);
  if (!screen.connection) return std::nullopt;
  std::optional<xcb_window_t> found;
  std::vector<xcb_window_t> pending{screen.screen->root};
  while (!pending.empty() && !found) {
    const xcb_window_t window = pending.back();
    pending.pop_back();
    const std::vector<std::uint8_t> owner = display.Property(window, "_NET_WM_PID");
    if (window != other && owner.size() >= 4 && display.Title(window) == title) {
      std::uint32_t ownerPid = 0;
      std::memcpy(&ownerPid, owner.data(), sizeof ownerPid);
      xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
          screen.connection, xcb_get_window_attributes(screen.connection, window), nullptr);
      if (ownerPid == pid && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
        found = window;
      std::free(attributes);
    }
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(screen.connection, xcb_query_tree(screen.connection, window), nullptr);
    if (!tree) continue;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    pending.insert(pending.end(), children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
  }
  xcb_disconnect(screen.connection);
  return found;
}

// Whether the window has the keyboard's focus by the deadline; a window manager gives it to a
// new window a little after mapping it, and keys typed before would go elsewhere.
bool HasFocusBy(int displayNumber, xcb_window_t window, QDeadlineTimer deadline) {
  const ScreenConnection screen = ConnectToScreen(displayNumber);
  if (!screen.connection) return false;
  bool focused = false;
  while (!focused && !deadline.hasExpired()) {
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(
        screen.connection, xcb_get_input_focus(screen.connection), nullptr);
    focused = focus && focus->focus == window;
    std::free(focus);
    if (!focused) QTest::qWait(20);
  }
  xcb_disconnect(screen.connection);
  return focused;
}

// Types a path of lower-case letters, digits, '/', '.' and '-', which need no Shift, a key every
// 20 ms as a quick typist does: the dialog's completion, which follows the typing with the
// folder's files as it reads them, may otherwise complete a name before its last keys arrive
// and have them added to the completed name.
bool TypePath(XDisplay& display, const QString& path) {
  for (const QChar c : path) {
    if (!display.TypeKey(c.unicode())) return false;
    QTest::qWait(20);
  }
  return true;
}

}  // namespace

class TestEndToEndSave : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    run_ = QDeadlineTimer(kRunBudgetMs);
    QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
  }

  void fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<bool>("openbox");
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("openbox, new file, Russian") << true << false;
    QTest::newRow("openbox, over a file, English") << true << true;
    QTest::newRow("bare, new file, Russian") << false << false;
    QTest::newRow("bare, over a file, English") << false << true;
  }
  void fullDiskKeepsTheOldFile() {
    QFETCH(bool, openbox);
    QFETCH(bool, oldFile);
    SmallFilesystem disk;
    if (const QString why = disk.Mount(1024); !why.isEmpty()) QSKIP(qPrintable(why));
    const QString path = disk.FilePath(QStringLiteral("drawing.png"));
    const QByteArray old = "\x89PNG\r\n\x1a\n an old drawing";
    if (oldFile) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QVERIFY(disk.Fill());
    const QStringList before = disk.Names();

    if (openbox && !Desktop::Unavailable("openbox").isEmpty())
      QSKIP(qPrintable(Desktop::Unavailable("openbox")));
    QString error;
    std::unique_ptr<Desktop> desktop = Desktop::Start(
        {{1280, 1024}, openbox ? "openbox" : nullptr, 1}, Within(kConditionMs), error);
    if (!desktop) QSKIP(qPrintable(QStringLiteral("the desktop did not start: ") + error));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Over a file, the dialog's question is answered with the key of its Yes button, which is Y
    // in English; the C locale shows the Russian window.
    const bool english = oldFile;
    const QString dialogTitle =
        english ? QStringLiteral("Save the drawing") : QStringLiteral("Сохранить чертёж");
    const QString boxTitle = english ? QStringLiteral("Krivona") : QStringLiteral("Кривона");
    QStringList settings{QStringLiteral("HOME=") + home.path()};
    if (english) settings << QStringLiteral("LANG=en_US.UTF-8");
    Program program(*desktop, QStringLiteral(KRIVONA_EXECUTABLE), {}, true, settings);
    const std::optional<xcb_window_t> window = program.WaitForWindow(Within(kConditionMs));
    QVERIFY2(window, "the program showed no window");
    XDisplay& display = desktop->Display();
    const qint64 pid = program.Process().processId();
    const auto waitFor = [&](const QString& title, xcb_window_t other = 0,
                             qint64 ms = kConditionMs) {
      std::optional<xcb_window_t> found;
      const QDeadlineTimer deadline = Within(ms);
      while (!found && !deadline.hasExpired()) {
        found = WindowTitled(display, pid, title, desktop->DisplayNumber(), other);
        if (!found) QTest::qWait(50);
      }
      return found;
    };

    if (!openbox) display.FocusWindow(*window);
    QVERIFY(display.TypeChord({kKeyControl, 's'}));
    const std::optional<xcb_window_t> dialog = waitFor(dialogTitle);
    QVERIFY2(dialog, "no save dialog");
    if (!openbox) display.FocusWindow(*dialog);
    QVERIFY2(HasFocusBy(desktop->DisplayNumber(), *dialog, Within(kConditionMs)),
             "the save dialog never had the focus");
    // The offered name is selected in the name field: the typed path replaces it.
    QTest::qWait(200);
    QVERIFY(TypePath(display, path));
    // Return accepts the name. A list of completions that comes up under the name field takes
    // the key and only closes; Return is then pressed again, while the dialog is still there
    // and nothing new has come up.
    // Over a file the next window is the dialog's question whether to replace it, captioned as
    // the dialog; else the error box.
    const QString next = oldFile ? dialogTitle : boxTitle;
    const xcb_window_t besides = oldFile ? *dialog : 0;
    std::optional<xcb_window_t> shown;
    for (int press = 0; press < 3 && !shown; ++press) {
      if (press > 0 && !WindowTitled(display, pid, dialogTitle, desktop->DisplayNumber(), 0)) break;
      QVERIFY(display.TypeKey(kKeyReturn));
      shown = waitFor(next, besides, 3000);
    }
    if (oldFile) {
      const std::optional<xcb_window_t> question = shown;
      QVERIFY2(question, "no question whether to replace the file");
      if (!openbox) display.FocusWindow(*question);
      QVERIFY2(HasFocusBy(desktop->DisplayNumber(), *question, Within(kConditionMs)),
               "the question never had the focus");
      QVERIFY(display.TypeKey('y'));
    }
    const std::optional<xcb_window_t> box = oldFile ? waitFor(boxTitle) : shown;
    QVERIFY2(box, "no error box");
    QCOMPARE(disk.Names(), before);
    if (oldFile) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.readAll() == old);
    }
  }

 private:
  QDeadlineTimer Within(qint64 ms) const { return WithinRun(ms, run_); }

  QDeadlineTimer run_;
};

QTEST_GUILESS_MAIN(TestEndToEndSave)
#include "tst_end_to_end_save.moc"
