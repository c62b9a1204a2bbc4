// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The checks that refuse a start which cannot work, each with its one line: the escaping of
// what a line echoes, the limits of descriptors and stack, the X visual asked for, and the
// screen's size.
#include <QTest>

#include "argument_text.h"
#include "command_line.h"
#include "resource_limits.h"
#include "screen_check.h"
#include "x11_visual_check.h"

using namespace krivona;

namespace {

// On Linux this is the largest value of the type, so in a plain comparison it exceeds any finite
// need.
constexpr rlim_t kUnlimited = RLIM_INFINITY;

// One line: no character that a terminal takes for a new line or the start of a sequence.
bool OneLine(const QString& line) {
  // The control category covers the codes below 0x20, DEL and the range 0x80 to 0x9f. U+2028 and
  // U+2029 have categories of their own and are tested separately.
  for (const QChar c : line)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph)
      return false;
  return true;
}

}  // namespace

// The functions under test receive limits, visuals and screen sizes as arguments, so a row can
// describe a machine quite unlike the one running the test. The visual and screen checks return an
// optional line, where no value means that the start may go on.
class StartRefusalsTest : public QObject {
  Q_OBJECT

 private slots:
  void escapedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("--bogus") << QStringLiteral("--bogus");
    QTest::newRow("Cyrillic and symbols")
        << QStringLiteral("«кривая» − ½") << QStringLiteral("«кривая» − ½");
    QTest::newRow("new line") << QStringLiteral("a\nb") << QStringLiteral("a\\nb");
    QTest::newRow("carriage return and tab")
        << QStringLiteral("a\rb\tc") << QStringLiteral("a\\rb\\tc");
    // Only the ESC character is replaced. The "[31m" after it stays, being harmless text once
    // nothing introduces it.
    QTest::newRow("escape sequence")
        << QStringLiteral("\x1b[31mred\x1b[0m") << QStringLiteral("\\x1b[31mred\\x1b[0m");
    QTest::newRow("bell, DEL and a C1 control")
        << (QStringLiteral("\a\x7f") + QChar(0x9b)) << QStringLiteral("\\x07\\x7f\\x9b");
    QTest::newRow("line and paragraph separators")
        << (QStringLiteral("a") + QChar(0x2028) + QChar(0x2029))
        << QStringLiteral("a\\u2028\\u2029");
    // The input is a backslash and the letter n, not a new line. Doubling the backslash keeps it
    // distinct from the escape of a real new line, which has a single one.
    QTest::newRow("backslash, so that the escapes cannot be forged")
        << QStringLiteral("a\\nb") << QStringLiteral("a\\\\nb");
  }
  void escapedText() {
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapedText(text), escaped);
  }

  // An unknown option or an argument with control characters is echoed on one line.
  void mistakeEchoedOnOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("echoed");
    QTest::newRow("option with a new line")
        << QStringList{QStringLiteral("krivona"), QStringLiteral("--a\nb")}
        << QStringLiteral("'a\\nb'");
    // Terminals take ESC ] 0 ; up to the BEL as an order to set the window title, so both ends of
    // the sequence have to be escaped.
    QTest::newRow("argument with an escape sequence")
        << QStringList{QStringLiteral("krivona"), QStringLiteral("\x1b]0;title\a")}
        << QStringLiteral("'\\x1b]0;title\\x07'");
    // The bad option only provokes the error here. The row is about the prefix: the folder is
    // dropped from the program's path and the new line in the name is escaped.
    QTest::newRow("program name with a new line")
        << QStringList{QStringLiteral("/tmp/kri\nvona"), QStringLiteral("--bogus")}
        << QStringLiteral("kri\\nvona: ");
  }
  void mistakeEchoedOnOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, echoed);
    const CommandLine line = ParseCommandLine(arguments);
    // The optional must hold 1: a mistake on the command line ends the program with that status
    // instead of letting it start.
    QCOMPARE(line.exitStatus, std::optional<int>(1));
    QVERIFY2(line.error.contains(echoed), qPrintable(line.error));
    QVERIFY2(OneLine(line.error), qPrintable(line.error));
  }

  // A process may raise its soft limit up to the hard one without privileges. So "suffices" asks
  // whether the need can be met at all, and "raisedTo" gives the new soft limit when the current
  // one is too low but the hard one allows more.
  void limits_data() {
    QTest::addColumn<bool>("stack");
    QTest::addColumn<quint64>("soft");
    QTest::addColumn<quint64>("hard");
    QTest::addColumn<bool>("suffices");
    QTest::addColumn<quint64>("raisedTo");  // 0: kept as it is
    // The stack limit is counted in bytes, while ulimit -s takes KiB, so the rows multiply to
    // match their names.
    constexpr quint64 KiB = 1024;
    QTest::newRow("files: usual") << false << quint64(1024) << quint64(1048576) << true
                                  << quint64(0);
    QTest::newRow("files: unlimited")
        << false << quint64(kUnlimited) << quint64(kUnlimited) << true << quint64(0);
    // 64 is the smallest number of files accepted; the row with 63 below is the other side of the
    // boundary.
    QTest::newRow("files: just enough")
        << false << quint64(64) << quint64(64) << true << quint64(0);
    // Soft and hard are both 10, so there is nothing to raise to and the start must be refused.
    QTest::newRow("files: ulimit -n 10")
        << false << quint64(10) << quint64(10) << false << quint64(0);
    QTest::newRow("files: ulimit -n 63")
        << false << quint64(63) << quint64(63) << false << quint64(0);
    // 11 is below the need of 64, so the limit goes up to the wanted 1024 and not to the far
    // larger hard limit.
    QTest::newRow("files: soft 11, hard large")
        << false << quint64(11) << quint64(1048576) << true << quint64(1024);
    // The hard limit caps the wanted value: the smaller of 1024 and 100 is 100, still above the 64
    // needed.
    QTest::newRow("files: soft 11, hard 100")
        << false << quint64(11) << quint64(100) << true << quint64(100);
    QTest::newRow("files: soft 11, hard unlimited")
        << false << quint64(11) << quint64(kUnlimited) << true << quint64(1024);
    QTest::newRow("stack: 8 MiB") << true << 8192 * KiB << quint64(kUnlimited) << true
                                  << quint64(0);
    QTest::newRow("stack: unlimited")
        << true << quint64(kUnlimited) << quint64(kUnlimited) << true << quint64(0);
    QTest::newRow("stack: ulimit -s 64") << true << 64 * KiB << 64 * KiB << false << quint64(0);
    QTest::newRow("stack: ulimit -s 511") << true << 511 * KiB << 511 * KiB << false << quint64(0);
    // 512 KiB is exactly the need, so it is accepted and left alone, although a limit that has to
    // be raised goes for 8192 KiB.
    QTest::newRow("stack: ulimit -s 512") << true << 512 * KiB << 512 * KiB << true << quint64(0);
    QTest::newRow("stack: soft 64 KiB, hard unlimited")
        << true << 64 * KiB << quint64(kUnlimited) << true << 8192 * KiB;
    // The wanted 8192 KiB is cut to the hard limit of 1024 KiB, which still covers the 512 KiB
    // needed.
    QTest::newRow("stack: soft 64 KiB, hard 1 MiB")
        << true << 64 * KiB << 1024 * KiB << true << 1024 * KiB;
  }
  void limits() {
    QFETCH(bool, stack);
    QFETCH(quint64, soft);
    QFETCH(quint64, hard);
    QFETCH(bool, suffices);
    QFETCH(quint64, raisedTo);
    const LimitNeed& need = stack ? kStackLimit : kFileLimit;
    // The soft limit comes first, then the hard one. The casts are explicit because a braced list
    // does not accept a narrowing conversion.
    const Limit current{rlim_t(soft), rlim_t(hard)};
    QCOMPARE(LimitSuffices(need, current), suffices);
    const std::optional<rlim_t> raised = RaisedLimit(need, current);
    // In the table 0 stands for "not raised", which the function expresses as an empty optional;
    // the value is compared only when there is one.
    QCOMPARE(raised.has_value(), raisedTo != 0);
    if (raised) QCOMPARE(quint64(*raised), raisedTo);
  }

  // The refusal says what the limit is and what the shell's ulimit must be given.
  void limitRefusal_data() {
    QTest::addColumn<bool>("stack");
    QTest::addColumn<quint64>("hard");
    QTest::addColumn<QString>("line");
    QTest::newRow("files") << false << quint64(10)
                           << QStringLiteral(
                                  "krivona: cannot start: only 10 files may be open at once "
                                  "(ulimit -n 10), and the program needs 64; raise the limit "
                                  "with ulimit -n 64 or more");
    // The limit is given in bytes and reported in the unit of ulimit: 64 * 1024 bytes become 64
    // KiB, so that the user can type the figure as it stands.
    QTest::newRow("stack") << true << quint64(64 * 1024)
                           << QStringLiteral(
                                  "krivona: cannot start: the stack may grow to 64 KiB only "
                                  "(ulimit -s 64), and the program needs 512 KiB; raise the "
                                  "limit with ulimit -s 512 or more");
  }
  void limitRefusal() {
    QFETCH(bool, stack);
    QFETCH(quint64, hard);
    QFETCH(QString, line);
    // Both limits get the same value, as after a plain ulimit -n 10, which sets soft and hard
    // together.
    QCOMPARE(LimitRefusal(QStringLiteral("krivona"), stack ? kStackLimit : kFileLimit,
                          {rlim_t(hard), rlim_t(hard)}),
             line);
  }

  void visual_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("refusal");  // empty: Qt may have it
    const QList<quint32> visuals{0x21, 0x22, 0x389};
    // This row and the next two write one number in three ways: 0x21 is 2 * 16 + 1 = 33, and octal
    // 041 is 4 * 8 + 1 = 33. A leading 0x or 0 therefore has to select the base.
    QTest::newRow("the default, in hexadecimal") << QByteArray("0x21") << QString();
    QTest::newRow("in decimal") << QByteArray("33") << QString();
    QTest::newRow("in octal") << QByteArray("041") << QString();
    QTest::newRow("another of the screen's") << QByteArray("0x389") << QString();
    // There is no refusal, because Qt drops such a value and starts with its default visual.
    QTest::newRow("not a number, which Qt ignores") << QByteArray("abc") << QString();
    QTest::newRow("none there") << QByteArray("0xffffff")
                                << QStringLiteral(
                                       "krivona: cannot start: the X screen has no visual "
                                       "0xffffff (-visual 0xffffff); xdpyinfo lists its visuals");
    // Unlike "abc", 0 is a number, so it is looked up and not found. The line shows it twice: as
    // the hexadecimal id 0x0 and as the user typed it.
    QTest::newRow("zero") << QByteArray("0")
                          << QStringLiteral(
                                 "krivona: cannot start: the X screen has no "
                                 "visual 0x0 (-visual 0); xdpyinfo lists its "
                                 "visuals");
  }
  void visual() {
    QFETCH(QByteArray, value);
    QFETCH(QString, refusal);
    const std::optional<QString> line =
        VisualRefusal(QStringLiteral("krivona"), value, {0x21, 0x22, 0x389});
    // A missing refusal is turned into an empty string to match the empty column, so one
    // comparison serves both outcomes.
    QCOMPARE(line.value_or(QString()), refusal);
  }

  // The height alone decides: more than 30 rows are needed, and a single column is wide enough.
  void screen_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("refusal");  // empty: the window fits
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QString();
    // 31 rows are the least that passes, as 31 - 30 leaves one; the row with 64 x 30 is refused at
    // the same width.
    QTest::newRow("one row left for the window") << QSize(64, 31) << QString();
    QTest::newRow("one column") << QSize(1, 100) << QString();
    QTest::newRow("64 x 30") << QSize(64, 30)
                             << QStringLiteral(
                                    "krivona: cannot start: the screen is 64 x 30 pixels, and "
                                    "the window needs one more than 30 pixels tall");
    QTest::newRow("16 x 16") << QSize(16, 16)
                             << QStringLiteral(
                                    "krivona: cannot start: the screen is 16 x 16 pixels, and "
                                    "the window needs one more than 30 pixels tall");
    QTest::newRow("1 x 1") << QSize(1, 1)
                           << QStringLiteral(
                                  "krivona: cannot start: the screen is 1 x 1 pixels, and the "
                                  "window needs one more than 30 pixels tall");
    // A default QSize is invalid, with -1 for both sides, and stands for the absence of a screen.
    // It must not be reported as a small one, so the line names the platform and suggests another.
    QTest::newRow("no screen") << QSize()
                               << QStringLiteral(
                                      "krivona: cannot start: Qt's platform \"linuxfb\" has no "
                                      "screen to show the window on. Choose another with "
                                      "-platform or QT_QPA_PLATFORM (xcb for an X display).");
  }
  void screen() {
    QFETCH(QSize, size);
    QFETCH(QString, refusal);
    const std::optional<QString> line =
        ScreenRefusal(QStringLiteral("krivona"), QStringLiteral("linuxfb"), size);
    QCOMPARE(line.value_or(QString()), refusal);
  }
};

// No display is opened here: the X visuals and the screen size are plain numbers, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(StartRefusalsTest)
#include "tst_start_refusals.moc"
