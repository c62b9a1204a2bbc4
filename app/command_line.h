// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace krivona {

// What the command line asks of the program. Its own options are --help, --help-all and
// --version; Qt's options (-platform, -display, -style ...) are accepted here and left in argv
// for Qt, which takes them out when the application object is made.
struct CommandLine {
  // Set when the program answers at once and ends: status 0 with the text for standard output
  // (help, version), or status 1 with one line for standard error (a mistake, with the control
  // characters of what it echoes escaped).
  std::optional<int> exitStatus;
  QString output;
  QString error;
  // The name the program was started by, for its messages.
  QString program;
  // The values of -platform, -display and -visual, which the program reads before Qt does;
  // empty when not given (the last one counts, as for Qt).
  QByteArray platform;
  QByteArray display;
  QByteArray visual;
};

// The program's name for its messages: the file name it was started by ("krivona").
QString ProgramName(const QString& invokedAs);

// Reads the arguments, the program's name first. The usage line names the program as the
// running application object was started; without one Qt writes a placeholder.
CommandLine ParseCommandLine(const QStringList& arguments);

// Parses argv inside an application object of Qt Core that lives only for this: it needs no
// display, and leaves argv as it was.
CommandLine ReadCommandLine(int argc, char* argv[]);

// Writes the answer of a command line that ends the program, and gives its status.
int Answer(const CommandLine& commandLine);

}  // namespace krivona
