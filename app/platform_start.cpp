// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "platform_start.h"

#include <QGuiApplication>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "argument_text.h"
#include "command_line.h"
#include "platform_choice.h"
#include "platform_notes.h"
#include "window_system.h"

namespace krivona {

namespace {

// The one watch at work; Qt's message handler is a plain function.
std::atomic<PlatformStartWatch*> watch = nullptr;

// The names come from the environment or the command line, hence the escaping.
QString Quoted(const QByteArray& name) {
  return QStringLiteral("\"%1\"").arg(EscapedText(QString::fromLocal8Bit(name)));
}

}  // namespace

PlatformRequest RequestPlatform(const CommandLine& commandLine) {
  const QByteArray xDisplay =
      commandLine.display.isEmpty() ? qgetenv("DISPLAY") : commandLine.display;
  if (const auto platform =
          PlatformToRequest(qgetenv("QT_QPA_PLATFORM"), commandLine.platform, xDisplay))
    qputenv("QT_QPA_PLATFORM", *platform);
  // The variable is read again after it may have been set above, so the request names the platform
  // just chosen. A -platform on the command line goes before it.
  return {commandLine.program,
          commandLine.platform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : commandLine.platform,
          xDisplay, qgetenv("WAYLAND_DISPLAY")};
}

// Goes through the platforms in the order they were tried, collects a cause for each, and ends
// with one hint that fits the causes as a whole.
QString PlatformFailure(const PlatformRequest& request, bool xDisplayOpens,
                        const QStringList& qtMessages) {
  const PlatformNotes notes = ReadPlatformNotes(qtMessages);
  QList<QByteArray> tried;
  // Options after the colon and empty entries are dropped: "xcb:a=b;;wayland" gives xcb and
  // wayland.
  for (const QByteArray& entry : request.platforms.split(';'))
    if (const QByteArray name = entry.split(':').first().trimmed(); !name.isEmpty()) tried << name;
  if (tried.isEmpty()) tried = {"xcb", "wayland"};

  // Never empty after the loop: the only name that adds no cause is a Wayland one without a named
  // display beside xcb, and xcb always adds its own.
  QStringList causes;
  // These two flags choose the hint. A failed plugin goes before a missing Wayland plugin, and
  // both go before the advice about the session.
  bool pluginFailed = false;
  bool waylandPluginMissing = false;
  for (const QByteArray& name : tried) {
    // Only xcb and the names that begin with "wayland" have a package to suggest; another missing
    // plugin falls through to the last branch.
    if ((name == "xcb" || name.startsWith("wayland")) && notes.missingPlugins.contains(name)) {
      // Debian's packages of the two.
      const bool wayland = name.startsWith("wayland");
      causes << QStringLiteral("Qt's platform plugin %1 is not installed (package %2)")
                    .arg(Quoted(name), wayland ? QStringLiteral("qt6-wayland")
                                               : QStringLiteral("qt6-qpa-plugins"));
      waylandPluginMissing = waylandPluginMissing || wayland;
      // A missing Wayland plugin leaves this flag alone, so that the hint can still be to install
      // the package.
      pluginFailed = pluginFailed || !wayland;
    } else if (name == "xcb") {
      if (request.xDisplay.isEmpty()) {
        causes << QStringLiteral("no X display is named (DISPLAY is not set)");
      } else if (!xDisplayOpens) {
        causes << QStringLiteral("the X display %1 cannot be opened").arg(Quoted(request.xDisplay));
      } else {
        // The display accepts connections, so the fault lies with the plugin and not with the
        // display.
        causes << QStringLiteral("Qt's platform plugin \"xcb\" did not start on the X display %1")
                      .arg(Quoted(request.xDisplay));
        pluginFailed = true;
      }
    } else if (name.startsWith("wayland")) {
      // Without a Wayland display named, Wayland behind X11 was only a fallback.
      if (!request.waylandDisplay.isEmpty())
        causes << QStringLiteral("the Wayland display %1 cannot be reached%2")
                      .arg(Quoted(request.waylandDisplay),
                           notes.waylandReason.isEmpty()
                               ? QString()
                               : QStringLiteral(" (%1)").arg(EscapedText(notes.waylandReason)));
      else if (!tried.contains("xcb"))
        causes << QStringLiteral("no Wayland display is named (WAYLAND_DISPLAY is not set)");
    } else {
      causes << QStringLiteral("the Qt platform %1 is not installed or did not start")
                    .arg(Quoted(name));
      pluginFailed = true;
    }
  }
  // A Wayland session needs no virtual X screen.
  const QString hint =
      pluginFailed ? QStringLiteral(
                         "Choose another with -platform or QT_QPA_PLATFORM (xcb for an X "
                         "display); QT_DEBUG_PLUGINS=1 shows why it failed.")
      : waylandPluginMissing ? QStringLiteral(
                                   "Install the package, or start the program on the session's X "
                                   "display with -platform xcb.")
      : !request.waylandDisplay.isEmpty()
          ? QStringLiteral(
                "Start the program inside the Wayland session, whose display "
                "WAYLAND_DISPLAY names.")
          : QStringLiteral(
                "Start the program in a desktop session, or on a virtual screen: "
                "xvfb-run %1")
                .arg(request.program);
  // All three texts are put in by one call, so a "%1" inside a cause stays as it is.
  return QStringLiteral("%1: no window can be shown: %2. %3")
      .arg(request.program, causes.join(QStringLiteral("; ")), hint);
}

// The message is trimmed before it is escaped; otherwise a line end at its close would show up as
// a written \n.
QString WindowFailure(const PlatformRequest& request, const QString& platform,
                      const QString& qtMessage) {
  return QStringLiteral(
             "%1: no window can be shown: Qt's platform \"%2\" started but cannot make the "
             "window (%3). Choose another with -platform or QT_QPA_PLATFORM (xcb for an X "
             "display).")
      .arg(request.program, EscapedText(platform), EscapedText(qtMessage.trimmed()));
}

PlatformStartWatch::PlatformStartWatch(PlatformRequest request) : request_(std::move(request)) {
  // Set before the handler is installed, because Handle drops a message when it finds no watch.
  watch = this;
  watching_ = true;
  previous_ = qInstallMessageHandler(&PlatformStartWatch::Handle);
}

// Does nothing after Started or Refused; otherwise it restores the handler and passes on what was
// held.
PlatformStartWatch::~PlatformStartWatch() {
  Started();
}

void PlatformStartWatch::Started() {
  // Makes a second call harmless, such as the destructor's after main has called Started.
  if (!watching_) return;
  watching_ = false;
  qInstallMessageHandler(previous_);
  // The messages are moved out under the lock and delivered after it is released, so the previous
  // handler never runs with the mutex held.
  QList<Held> held;
  {
    const std::lock_guard lock(mutex_);
    held.swap(held_);
    watch = nullptr;
  }
  for (const Held& message : held) {
    // The context keeps bare pointers, which point into the held copies and stay valid during the
    // call.
    const QMessageLogContext context(message.file.constData(), message.line,
                                     message.function.constData(), message.category.constData());
    previous_(message.type, context, message.message);
  }
}

void PlatformStartWatch::Refused() {
  {
    // The lock ends with this block, since Started takes the same mutex, which is not recursive.
    const std::lock_guard lock(mutex_);
    held_.clear();
  }
  Started();
}

// A fatal message ends the process with one line, a debug message goes straight to the previous
// handler, and the rest are stored in order for Started.
void PlatformStartWatch::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  PlatformStartWatch* self = watch;
  if (!self) return;
  if (type == QtFatalMsg) {
    const PlatformRequest& request = self->request_;
    // Qt names the platform once its plugin has started.
    const QString platform = QGuiApplication::platformName();
    QString line;
    if (platform.isEmpty()) {
      // The display is tried only now, when the failure has to be explained, and only if one is
      // named.
      const bool opens = !request.xDisplay.isEmpty() && XDisplayOpens(request.xDisplay);
      QStringList qtMessages;
      {
        const std::lock_guard lock(self->mutex_);
        for (const Held& held : self->held_) qtMessages << held.message;
      }
      line = PlatformFailure(request, opens, qtMessages);
    } else {
      line = WindowFailure(request, platform, message);
    }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // _Exit need not flush the C streams, so the line is flushed by hand.
    std::fflush(stderr);
    // Nothing half made may run its destructors, and Qt would abort after this handler.
    std::_Exit(1);
  }
  if (type == QtDebugMsg) {
    self->previous_(type, context, message);
    return;
  }
  // Messages may come from several threads. The context's strings are copied into byte arrays, as
  // its pointers need not outlive this call.
  const std::lock_guard lock(self->mutex_);
  self->held_.append(
      {type, context.file, context.line, context.function, context.category, message});
}

}  // namespace krivona
