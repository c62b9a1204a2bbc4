// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Which Qt platform the program asks for before it starts, what it says when none starts, and
// how Qt's messages wait meanwhile.
#include <QLoggingCategory>
#include <QTest>

#include "platform_choice.h"
#include "platform_start.h"

using krivona::PlatformFailure;
using krivona::PlatformRequest;
using krivona::PlatformStartWatch;
using krivona::PlatformToRequest;

using Choice = std::optional<QByteArray>;
// Choice is the type of a column in choice_data(), and QTest stores table cells by their meta
// type, so the optional is made known to Qt here. The macro specialises a Qt template, which is
// why it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Choice)

namespace {

// What reached the handler that was installed before the watch.
struct Seen {
  QtMsgType type;
  QString category;
  QString message;
};
// Global because a Qt message handler is a plain function pointer and can carry no state of its
// own. A test that reads it has to clear it first.
QList<Seen> seen;
void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The category arrives as a raw character pointer in the context of the message, so it is copied
  // into a string that can outlive the call.
  seen.append({type, QString::fromLatin1(context.category), message});
}

}  // namespace

// QTest runs a slot once for each row of the matching _data slot. The choice and failure tests
// hand displays and platforms over as plain arguments, so the environment of the test run does not
// matter; the message test instead swaps the handler of the whole process and has to put it back.
class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void choice_data();
  void choice();
  void failure_data();
  void failure();
  void messagesWaitForTheStart();
};

// An empty Choice() as the expected value means that nothing is requested and the decision stays
// with Qt.
void PlatformChoiceTest::choice_data() {
  QTest::addColumn<QByteArray>("qpaPlatform");
  QTest::addColumn<QByteArray>("commandLinePlatform");
  QTest::addColumn<QByteArray>("xDisplay");
  QTest::addColumn<Choice>("choice");
  // Qt tries the platforms of such a list from left to right, so Wayland is the second attempt if
  // xcb does not start.
  const Choice x11First = QByteArray("xcb;wayland");
  // The one combination that leads to a request: no platform named in either place, and an X
  // display present.
  QTest::newRow("X display, nothing chosen")
      << QByteArray() << QByteArray() << QByteArray(":0") << x11First;
  QTest::newRow("platform chosen in the environment")
      << QByteArray("wayland") << QByteArray() << QByteArray(":0") << Choice();
  QTest::newRow("platform chosen on the command line")
      << QByteArray() << QByteArray("offscreen") << QByteArray(":0") << Choice();
  // Without an X display there is no reason to put xcb first, so the result is empty although the
  // user chose nothing.
  QTest::newRow("only Wayland: Qt's own choice")
      << QByteArray() << QByteArray() << QByteArray() << Choice();
}

void PlatformChoiceTest::choice() {
  QFETCH(QByteArray, qpaPlatform);
  QFETCH(QByteArray, commandLinePlatform);
  QFETCH(QByteArray, xDisplay);
  QFETCH(Choice, choice);
  // An optional holding an empty array differs from an empty optional, so a request for the
  // platform "" would fail the rows that expect none.
  QCOMPARE(PlatformToRequest(qpaPlatform, commandLinePlatform, xDisplay), choice);
}

// Every text in "said" must occur in the line and no text in "notSaid" may. The second list
// catches advice that does not fit the case, such as a virtual X screen for someone in a Wayland
// session.
void PlatformChoiceTest::failure_data() {
  QTest::addColumn<QByteArray>("platforms");
  QTest::addColumn<QByteArray>("xDisplay");
  QTest::addColumn<QByteArray>("waylandDisplay");
  QTest::addColumn<bool>("xDisplayOpens");
  QTest::addColumn<QStringList>("qtMessages");
  QTest::addColumn<QStringList>("said");
  QTest::addColumn<QStringList>("notSaid");
  const QString session = QStringLiteral("xvfb-run krivona");
  const QString otherPlatform = QStringLiteral("-platform or QT_QPA_PLATFORM");
  const QString notFound =
      QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"");
  const QString noWlDisplay =
      QStringLiteral("Failed to create wl_display (No such file or directory)");
  const QString notLoaded = QStringLiteral(
      "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");
  QTest::newRow("no display at all")
      << QByteArray() << QByteArray() << QByteArray() << false << QStringList()
      << QStringList{QStringLiteral("DISPLAY is not set"), session}
      << QStringList{QStringLiteral("Wayland"), otherPlatform};
  // The requested list contains wayland, yet the line must not mention it, because no Wayland
  // display is given.
  QTest::newRow("an X display that is not there")
      << QByteArray("xcb;wayland") << QByteArray(":987") << QByteArray() << false
      << QStringList{QStringLiteral("could not connect to display :987")}
      << QStringList{QStringLiteral("the X display \":987\" cannot be opened"), session}
      << QStringList{QStringLiteral("Wayland"), otherPlatform};
  // Here the display itself opens, so the blame moves from the display to the plugin, and the
  // advice from xvfb-run to another platform and plugin debugging.
  QTest::newRow("an X display where Qt's plugin does not start")
      << QByteArray("xcb") << QByteArray(":0") << QByteArray() << true << QStringList()
      << QStringList{QStringLiteral("\"xcb\" did not start on the X display \":0\""), otherPlatform,
                     QStringLiteral("QT_DEBUG_PLUGINS=1")}
      << QStringList{QStringLiteral("cannot be opened")};
  // A Wayland session is never sent to a virtual X screen.
  QTest::newRow("a Wayland display as well")
      << QByteArray() << QByteArray(":5") << QByteArray("wayland-1") << false << QStringList()
      << QStringList{QStringLiteral("\":5\" cannot be opened"),
                     QStringLiteral("the Wayland display \"wayland-1\" cannot be reached"),
                     QStringLiteral("inside the Wayland session")}
      << QStringList{otherPlatform, session, QStringLiteral("not installed")};
  // Both messages concern the plugin, but the second says it was found, so it must not be read as
  // a missing package. The first is the reason quoted in brackets.
  QTest::newRow("a Wayland display that cannot be reached, with Qt's reason")
      << QByteArray() << QByteArray() << QByteArray("wl-none") << false
      << QStringList{noWlDisplay, notLoaded}
      << QStringList{QStringLiteral("the Wayland display \"wl-none\" cannot be reached (") +
                         noWlDisplay + u')',
                     QStringLiteral("inside the Wayland session")}
      << QStringList{session, QStringLiteral("not installed")};
  // "Could not find" instead of "could not load" turns the same Wayland failure into advice to
  // install the package.
  QTest::newRow("Qt's Wayland plugin not installed")
      << QByteArray() << QByteArray() << QByteArray("wayland-0") << false
      << QStringList{notFound, QStringLiteral("could not connect to display ")}
      << QStringList{QStringLiteral("Qt's platform plugin \"wayland\" is not installed (package "
                                    "qt6-wayland)"),
                     QStringLiteral("-platform xcb")}
      << QStringList{session, QStringLiteral("cannot be reached"), otherPlatform};
  // The X display opens but was not asked for, so it has no place in the line.
  QTest::newRow("Wayland alone, without a display")
      << QByteArray("wayland") << QByteArray(":0") << QByteArray() << true << QStringList()
      << QStringList{QStringLiteral("WAYLAND_DISPLAY is not set"), session}
      << QStringList{QStringLiteral("\":0\"")};
  // The name ends at the colon: "nonsense:size=3" is reported as "nonsense".
  QTest::newRow("a platform that does not exist, with its options")
      << QByteArray("nonsense:size=3") << QByteArray(":0") << QByteArray() << true << QStringList()
      << QStringList{QStringLiteral("the Qt platform \"nonsense\""), otherPlatform}
      << QStringList{QStringLiteral("\":0\""), QStringLiteral("size=3")};
}

// One line, from the program, naming each display or platform that failed, with Qt's own reason
// where it gave one, and what to try.
void PlatformChoiceTest::failure() {
  QFETCH(QByteArray, platforms);
  QFETCH(QByteArray, xDisplay);
  QFETCH(QByteArray, waylandDisplay);
  QFETCH(bool, xDisplayOpens);
  QFETCH(QStringList, qtMessages);
  QFETCH(QStringList, said);
  QFETCH(QStringList, notSaid);
  const QString line = PlatformFailure(
      {QStringLiteral("krivona"), platforms, xDisplay, waylandDisplay}, xDisplayOpens, qtMessages);
  QVERIFY2(line.startsWith(QStringLiteral("krivona: ")), qPrintable(line));
  QVERIFY(!line.contains(u'\n'));
  // On a failure the whole line is printed, since the missing text alone would not show what was
  // said instead.
  for (const QString& text : said) QVERIFY2(line.contains(text), qPrintable(line));
  for (const QString& text : notSaid) QVERIFY2(!line.contains(text), qPrintable(line));
}

// While the platform starts, Qt's notes and warnings are held back and debug output passes;
// once it has started the held ones follow in their order with their categories, and later
// messages pass straight on.
void PlatformChoiceTest::messagesWaitForTheStart() {
  seen.clear();
  // Record has to be in place before the watch is created, because the watch passes messages to
  // the handler it finds installed.
  const QtMessageHandler before = qInstallMessageHandler(&Record);
  {
    PlatformStartWatch watch({});
    // A category other than the default one shows that a held message keeps its category.
    const QLoggingCategory xcb("qt.qpa.xcb");
    qCWarning(xcb) << "could not connect";
    qDebug("plugin found");
    qInfo("could not load");
    // Three messages were sent and one has arrived: the debug one, although the warning came
    // before it.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].message, QStringLiteral("plugin found"));
    watch.Started();
    // The two held messages are delivered by the time Started() returns, 1 + 2 = 3, with no event
    // loop involved.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[1].type, QtWarningMsg);
    QCOMPARE(seen[1].category, QStringLiteral("qt.qpa.xcb"));
    QCOMPARE(seen[1].message, QStringLiteral("could not connect"));
    QCOMPARE(seen[2].type, QtInfoMsg);
    qWarning("after the start");
    QCOMPARE(seen.size(), 4);
  }
  // The block above ends the life of the watch first, so the two handlers are undone in the
  // reverse order of their setting.
  qInstallMessageHandler(before);
}

// Runs with a QCoreApplication, so these tests need neither a display nor a platform plugin.
QTEST_GUILESS_MAIN(PlatformChoiceTest)

#include "tst_platform_choice.moc"
