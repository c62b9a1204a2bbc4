// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "accessible_tree.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcessEnvironment>
#include <QTest>
#include <utility>

#include "desktop.h"

namespace krivona::e2e {

namespace {

// Runs a private session bus, finds the accessibility bus through it, and reads the accessible
// objects of a program under test as a flat list. Start leaves two connections registered with
// QtDBus by name; ApplicationTree picks up the accessibility one by that name, and the destructor
// closes both before the daemon ends. The program has to be launched with ProgramSettings after
// Start has succeeded, or it won't be found on this bus.
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// An object on the accessibility bus: the bus name of its application and its path.
using Reference = std::pair<QString, QString>;

// Blocks for up to 5 seconds. A failure comes back as a message of another type than ReplyMessage,
// not as an exception.
QDBusMessage Call(const QDBusConnection& bus, const Reference& object, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(object.first, object.second, interface, method);
  call.setArguments(arguments);
  return bus.call(call, QDBus::Block, 5000);
}

// The reply is an array of (bus name, object path) structures, unpacked in that order. A failed
// call gives an empty list, so the object then counts as a leaf.
QList<Reference> Children(const QDBusConnection& bus, const Reference& object) {
  const QDBusMessage reply = Call(bus, object, kAccessible, QStringLiteral("GetChildren"));
  QList<Reference> children;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
  const auto array = reply.arguments().constFirst().value<QDBusArgument>();
  array.beginArray();
  while (!array.atEnd()) {
    QString service;
    QDBusObjectPath path;
    array.beginStructure();
    array >> service >> path;
    array.endStructure();
    children.append({service, path.path()});
  }
  array.endArray();
  return children;
}

// Properties.Get wraps its result in a D-Bus variant, hence the extra unwrapping before toString.
// A failed call gives an empty string.
QString TextProperty(const QDBusConnection& bus, const Reference& object, const QString& name) {
  const QDBusMessage reply = Call(bus, object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("Get"), {kAccessible, name});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

// All the characters of a text object, through its Text interface.
QString TextOf(const QDBusConnection& bus, const Reference& object) {
  // The end offset -1 means the end of the text, so its length needn't be asked for first.
  const QDBusMessage reply =
      Call(bus, object, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
  return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                    : QString();
}

// Appends the object before its descendants, depth first: a window holding a panel with a label,
// then a button, gives window, panel, label, button. The nesting itself isn't kept.
void Walk(const QDBusConnection& bus, const Reference& object, QList<AccessibleNode>& nodes) {
  const QDBusMessage reply = Call(bus, object, kAccessible, QStringLiteral("GetRoleName"));
  const QString role = reply.arguments().value(0).toString();
  nodes.append({role, TextProperty(bus, object, QStringLiteral("Name")),
                TextProperty(bus, object, QStringLiteral("Description")),
                role == QLatin1String("text") || role == QLatin1String("label")
                    ? TextOf(bus, object)
                    : QString()});
  for (const Reference& child : Children(bus, object)) Walk(bus, child, nodes);
}

}  // namespace

// One deadline covers both waits, for the daemon's address and for the accessibility bus. On
// failure the result is null with `error` set, and the destructor ends the daemon already
// launched.
std::unique_ptr<AccessibilityBus> AccessibilityBus::Start(int displayNumber,
                                                          QDeadlineTimer deadline, QString& error) {
  std::unique_ptr<AccessibilityBus> buses(new AccessibilityBus);
  QProcess& session = buses->sessionBus_;
  Desktop::PrepareChild(session);
  // The accessibility bus's launcher, which the session bus starts on the first request, looks
  // at this display.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(displayNumber));
  session.setProcessEnvironment(environment);
  session.setStandardErrorFile(QProcess::nullDevice());
  // Without forking, the daemon stays the process that `session` holds, so ending `session` ends
  // the bus. The address goes to descriptor 1, standard output, where it's read below.
  session.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
  // Waits in short slices for a whole line, and stops early if the daemon exits.
  while (!session.canReadLine() && !deadline.hasExpired() &&
         session.state() != QProcess::NotRunning)
    session.waitForReadyRead(50);
  buses->sessionAddress_ = QString::fromUtf8(session.readLine()).trimmed();
  if (buses->sessionAddress_.isEmpty()) {
    error = QStringLiteral("dbus-daemon gave no session bus");
    return nullptr;
  }
  // QtDBus looks connections up by name across the process, so the daemon's process id keeps two
  // live buses apart: id 4321 gives krivona-e2e-4321 and krivona-e2e-4321-session.
  buses->connectionName_ = QStringLiteral("krivona-e2e-%1").arg(session.processId());
  QDBusConnection bus =
      QDBusConnection::connectToBus(buses->sessionAddress_, buses->connectionName_ + "-session");
  // Asking for the accessibility bus starts it, and a program started later finds it there.
  QString address;
  while (address.isEmpty() && !deadline.hasExpired()) {
    const QDBusMessage reply =
        Call(bus, {QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus")},
             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    address = reply.arguments().value(0).toString();
    if (address.isEmpty()) QTest::qWait(50);
  }
  if (address.isEmpty()) {
    error = QStringLiteral("no accessibility bus on the session bus (is at-spi2-core installed?)");
    return nullptr;
  }
  // The returned handle can be dropped, as QtDBus keeps the connection under its name until
  // disconnectFromBus.
  QDBusConnection::connectToBus(address, buses->connectionName_);
  return buses;
}

AccessibilityBus::~AccessibilityBus() {
  QDBusConnection::disconnectFromBus(connectionName_);
  QDBusConnection::disconnectFromBus(connectionName_ + "-session");
  // The accessibility bus and its registry end with the session bus that started them.
  Desktop::End(sessionBus_);
}

// The first setting leads the program to this bus; the second makes Qt expose its accessible
// objects without waiting for an assistive tool to ask.
QStringList AccessibilityBus::ProgramSettings() const {
  return {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + sessionAddress_,
          QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")};
}

// Polls until some application has an object of this name, at any depth, and returns that
// application's whole list. At least one pass is made, even with an expired deadline.
QList<AccessibleNode> AccessibilityBus::ApplicationTree(const QString& windowName,
                                                        QDeadlineTimer deadline, QString& error) {
  const QDBusConnection bus(connectionName_);
  const Reference registry{QStringLiteral("org.a11y.atspi.Registry"),
                           QStringLiteral("/org/a11y/atspi/accessible/root")};
  do {
    for (const Reference& application : Children(bus, registry)) {
      // Starts afresh per application, so objects of others never mix into the result.
      QList<AccessibleNode> nodes;
      Walk(bus, application, nodes);
      for (const AccessibleNode& node : nodes)
        if (node.name == windowName) return nodes;
    }
    QTest::qWait(100);
  } while (!deadline.hasExpired());
  error = QStringLiteral("no application on the accessibility bus has an object named \"%1\"")
              .arg(windowName);
  return {};
}

}  // namespace krivona::e2e
