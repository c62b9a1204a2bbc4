// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The command line: the program's own options answer at once, a mistake gets one line, and
// Qt's options are accepted and left for Qt, which takes exactly them out of argv.
#include <QApplication>
#include <QTest>
#include <vector>

#include "command_line.h"

using krivona::CommandLine;
using krivona::ParseCommandLine;

namespace {

// Qt's options that Qt takes out of argv on every platform (those of the X11 platform are
// checked on an X server), each with its value when it takes one.
QStringList QtOptionsOfEveryPlatform() {
  const std::vector<std::vector<const char*>> options{
      {"-platform", "offscreen"},
      {"-platformpluginpath", "/nonexistent"},
      {"-platformtheme", "none"},
      {"--plugin", "none"},
      {"-qwindowgeometry", "640x480+0+0"},
      {"-qwindowicon", "none.png"},
      {"-qwindowtitle", "--version"},
      {"-reverse"},
      {"-session", "none"},
      {"-style=Fusion"},
      {"-style", "Fusion"},
      {"-stylesheet", "none.qss"},
      {"-widgetcount"},
  };
  QStringList arguments;
  for (const auto& option : options)
    for (const char* word : option) arguments << QString::fromLatin1(word);
  return arguments;
}

QStringList Arguments(std::initializer_list<const char*> arguments) {
  QStringList list{QStringLiteral("/usr/bin/krivona")};
  for (const char* argument : arguments) list << QString::fromLatin1(argument);
  return list;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answers_data();
  void answers();
  void mistakes_data();
  void mistakes();
  void qtOptionsPass_data();
  void qtOptionsPass();
  void qtTakesOutWhatPasses();
};

void CommandLineTest::answers_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("notShown");
  const QStringList ownOptions{QStringLiteral("Usage: "), QStringLiteral("-h, --help"),
                               QStringLiteral("--help-all"), QStringLiteral("-v, --version")};
  const QStringList qtOptions{QStringLiteral("--platform <platformName[:options]>"),
                              QStringLiteral("--display <display>"),
                              QStringLiteral("--style <style>"), QStringLiteral("--reverse")};
  QTest::newRow("--help") << Arguments({"--help"}) << ownOptions << qtOptions;
  QTest::newRow("-h") << Arguments({"-h"}) << ownOptions << qtOptions;
  QTest::newRow("-help, one dash as Qt writes options")
      << Arguments({"-help"}) << ownOptions << qtOptions;
  QTest::newRow("--help-all") << Arguments({"--help-all"}) << ownOptions + qtOptions
                              << QStringList();
  QTest::newRow("--help after Qt's options")
      << Arguments({"-style", "Fusion", "--help"}) << ownOptions << qtOptions;
  const QStringList version{QStringLiteral("krivona " KRIVONA_VERSION "\n")};
  QTest::newRow("--version") << Arguments({"--version"}) << version << ownOptions;
  QTest::newRow("-v") << Arguments({"-v"}) << version << ownOptions;
}

// Help and version: status 0, the text for standard output and nothing for standard error.
void CommandLineTest::answers() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, notShown);
  const CommandLine line = ParseCommandLine(arguments);
  QCOMPARE(line.exitStatus, std::optional<int>(0));
  QVERIFY(line.error.isEmpty());
  for (const QString& text : shown) QVERIFY2(line.output.contains(text), qPrintable(text));
  for (const QString& text : notShown) QVERIFY2(!line.output.contains(text), qPrintable(text));
}

void CommandLineTest::mistakes_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("named");
  QTest::newRow("unknown option") << Arguments({"--bogus"}) << QStringLiteral("'bogus'");
  QTest::newRow("unknown one-dash option") << Arguments({"-x"}) << QStringLiteral("'x'");
  QTest::newRow("unknown option among Qt's")
      << Arguments({"-style", "Fusion", "--bogus", "-reverse"}) << QStringLiteral("'bogus'");
  QTest::newRow("a file, which the program does not read")
      << Arguments({"drawing.png"}) << QStringLiteral("'drawing.png'");
  QTest::newRow("an argument after --")
      << Arguments({"--", "--help"}) << QStringLiteral("'--help'");
  QTest::newRow("a value for a switch") << Arguments({"--version=2"}) << QStringLiteral("version");
  QTest::newRow("Qt's option without its value")
      << Arguments({"-platform"}) << QStringLiteral("'-platform'");
}

// Status 1 and one line for standard error that names the mistake and the help; no window.
void CommandLineTest::mistakes() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, named);
  const CommandLine line = ParseCommandLine(arguments);
  QCOMPARE(line.exitStatus, std::optional<int>(1));
  QVERIFY(line.output.isEmpty());
  QVERIFY2(line.error.startsWith(QStringLiteral("krivona: ")), qPrintable(line.error));
  QVERIFY2(line.error.contains(named), qPrintable(line.error));
  QVERIFY2(line.error.endsWith(QStringLiteral("Try 'krivona --help'.")), qPrintable(line.error));
  QVERIFY(!line.error.contains(u'\n'));
}

void CommandLineTest::qtOptionsPass_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QByteArray>("platform");
  QTest::addColumn<QByteArray>("display");
  QTest::newRow("nothing") << Arguments({}) << QByteArray() << QByteArray();
  QTest::newRow("-platform and -display") << Arguments({"-platform", "wayland", "-display", ":3"})
                                          << QByteArray("wayland") << QByteArray(":3");
  QTest::newRow("two dashes") << Arguments({"--platform", "xcb", "--display", ":1.0"})
                              << QByteArray("xcb") << QByteArray(":1.0");
  QTest::newRow("the last -platform counts")
      << Arguments({"-platform", "offscreen", "-platform", "xcb"}) << QByteArray("xcb")
      << QByteArray();
  QTest::newRow("X11's options") << Arguments({"-name", "class", "-visual", "33", "-nograb",
                                               "-dograb", "-geometry", "640x480", "-icon",
                                               "none.png", "-title", "T"})
                                 << QByteArray() << QByteArray();
  QTest::newRow("a value that looks like an option")
      << Arguments({"-qwindowtitle", "--version", "-display", "-platform"}) << QByteArray()
      << QByteArray("-platform");
  QStringList every{QStringLiteral("krivona")};
  every << QtOptionsOfEveryPlatform();
  QTest::newRow("every platform's") << every << QByteArray("offscreen") << QByteArray();
}

// The program starts, and reads the values of -platform and -display as Qt will.
void CommandLineTest::qtOptionsPass() {
  QFETCH(QStringList, arguments);
  QFETCH(QByteArray, platform);
  QFETCH(QByteArray, display);
  const CommandLine line = ParseCommandLine(arguments);
  QVERIFY2(!line.exitStatus, qPrintable(line.error + line.output));
  QCOMPARE(line.platform, platform);
  QCOMPARE(line.display, display);
}

// Qt takes out of argv exactly the options that pass above, each with its value when it takes
// one: a word that follows them is left, and the parser too reads it as an argument of its own.
void CommandLineTest::qtTakesOutWhatPasses() {
  QStringList arguments{QStringLiteral("krivona")};
  arguments << QtOptionsOfEveryPlatform() << QStringLiteral("left");
  QCOMPARE(ParseCommandLine(arguments).error,
           QStringLiteral("krivona: Unexpected argument 'left'. Try 'krivona --help'."));
  std::vector<QByteArray> storage;
  for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = int(storage.size());
  const QApplication application(argc, argv.data());
  QCOMPARE(QCoreApplication::arguments(),
           QStringList({QStringLiteral("krivona"), QStringLiteral("left")}));
}

QTEST_APPLESS_MAIN(CommandLineTest)

#include "tst_command_line.moc"
