// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "argument_text.h"
#include "desktop_names.h"

namespace krivona {

namespace {

// The options that Qt 6 takes out of argv itself: QGuiApplication's, QApplication's and those of
// the X11 platform plugin. A null value name marks a switch.
struct QtOption {
  // Written without the leading dash, as QCommandLineOption wants its names.
  const char* name;
  const char* valueName;
  const char* description;
};
// Listed so that the parser does not report them as unknown options. Only the values of platform,
// display and visual are read afterwards, in ParseCommandLine.
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", "Qt platform plugin, with its options."},
    {"platformpluginpath", "path", "Folder of Qt's platform plugins."},
    {"platformtheme", "theme", "Qt platform theme."},
    {"plugin", "plugin", "Additional Qt plugin to load; may be repeated."},
    {"qwindowgeometry", "geometry", "Geometry of the first window, as 640x480+0+0."},
    {"qwindowicon", "icon", "Icon of the windows."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", nullptr, "Lays the window out from right to left."},
    {"session", "session", "Restores a session of the session manager."},
    {"testability", nullptr, "Loads Qt's testability library."},
    {"style", "style", "Widget style."},
    {"stylesheet", "file", "Style sheet of the widgets."},
    {"widgetcount", nullptr, "Prints the number of widgets left when the program ends."},
    {"display", "display", "X display to connect to, instead of $DISPLAY."},
    {"name", "name", "Instance name of the window's WM_CLASS."},
    {"visual", "id", "X visual to use."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard."},
    {"dograb", nullptr, "Grabs them even under a debugger."},
    {"geometry", "geometry", "The same as -qwindowgeometry on X11."},
    {"icon", "icon", "The same as -qwindowicon on X11."},
    {"title", "title", "The same as -qwindowtitle on X11."},
};

// The parser of the program's options and Qt's, these shown in the help only when asked for.
void AddOptions(QCommandLineParser& parser, bool showQtOptions) {
  // Qt writes its options with one dash (-platform); two are accepted too.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("A teaching program about the tangent line to the graph of a function.\n"
                     "Qt's options (-platform, -display, -style ...) apply too; --help-all "
                     "lists them."));
  // Registers --help-all as well, which ParseCommandLine asks for by that name.
  parser.addHelpOption();
  parser.addVersionOption();
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description));
    // A value name makes the option take the next argument. Without it the xcb of "-platform xcb"
    // would count as a positional argument and be refused as unexpected.
    if (qt.valueName) option.setValueName(QString::fromLatin1(qt.valueName));
    // Hiding touches the help text only; a hidden option is still parsed.
    if (!showQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// `what` has to be a whole sentence, since the advice follows it directly: "krivona: Unexpected
// argument 'x'. Try 'krivona --help'." The escaping runs over the finished line, so the program's
// name is covered too.
CommandLine Mistake(const QString& program, const QString& what) {
  const QString line = QStringLiteral("%1: %2 Try '%1 --help'.").arg(program, what);
  return {1, {}, EscapedText(line), program, {}, {}, {}};
}

}  // namespace

// "/usr/bin/krivona" gives "krivona"; an empty string or a path that ends in a slash has no file
// name and gets the fixed name.
QString ProgramName(const QString& invokedAs) {
  const QString name = QFileInfo(invokedAs).fileName();
  return name.isEmpty() ? QStringLiteral("krivona") : name;
}

// Mistakes are looked for before the answers, so --help beside an unknown option gives status 1
// and no help. Of the answers, --help-all goes before --help, and that before --version. An empty
// list is allowed for the name, as value(0) then gives an empty string.
CommandLine ParseCommandLine(const QStringList& arguments) {
  const QString program = ProgramName(arguments.value(0));
  QCommandLineParser parser;
  AddOptions(parser, false);
  // parse() only reports a mistake, where process() would print it and end the program itself.
  if (!parser.parse(arguments)) return Mistake(program, parser.errorText());
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
    return Mistake(program, QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
  if (parser.isSet(QStringLiteral("help-all"))) {
    // The first parser has hidden Qt's options, so a second one is filled just to write the full
    // help; it never parses anything.
    QCommandLineParser all;
    AddOptions(all, true);
    return {0, all.helpText(), {}, program, {}, {}, {}};
  }
  if (parser.isSet(QStringLiteral("help"))) return {0, parser.helpText(), {}, program, {}, {}, {}};
  if (parser.isSet(QStringLiteral("version")))
    return {0, QStringLiteral("%1 %2\n").arg(program, QLatin1String(kVersion)), {}, program, {}, {},
            {}};
  // An empty exit status tells the caller to go on and start the program.
  return {std::nullopt,
          {},
          {},
          program,
          parser.value(QStringLiteral("platform")).toLocal8Bit(),
          parser.value(QStringLiteral("display")).toLocal8Bit(),
          parser.value(QStringLiteral("visual")).toLocal8Bit()};
}

CommandLine ReadCommandLine(int argc, char* argv[]) {
  // QCoreApplication may reorder the argv it is given; it gets a copy of the pointers.
  std::vector<char*> copy(argv, argv + argc);
  // Keeps the null pointer that ends an argv by convention.
  copy.push_back(nullptr);
  // QCoreApplication holds a reference to the count and may change it, so the count and the copied
  // pointers are declared before the object and outlive it.
  int copyCount = argc;
  const QCoreApplication application(copyCount, copy.data());
  return ParseCommandLine(QCoreApplication::arguments());
}

// Help and version texts bring their own line end, while the error line gets it here. Without an
// exit status the result is 0.
int Answer(const CommandLine& commandLine) {
  if (!commandLine.output.isEmpty())
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
  if (!commandLine.error.isEmpty())
    std::fprintf(stderr, "%s\n", commandLine.error.toLocal8Bit().constData());
  return commandLine.exitStatus.value_or(0);
}

}  // namespace krivona
