// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace krivona::e2e {

// One object of an application's accessible tree as a screen reader sees it.
struct AccessibleNode {
  QString role;
  QString name;
  QString description;
  // The characters a reader reads out of a text or a label, empty for other objects.
  QString text;
};

// A session bus of its own with the accessibility bus that a desktop session provides, through
// which the test reads a program's accessible tree the way a screen reader does (AT-SPI).
class AccessibilityBus {
 public:
  // Nothing, with the reason in error, when the buses cannot be brought up in time.
  static std::unique_ptr<AccessibilityBus> Start(int displayNumber, QDeadlineTimer deadline,
                                                 QString& error);
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // The settings ("NAME=value") that put a program on these buses with its tree published.
  QStringList ProgramSettings() const;

  // Every object of the tree of the application registered on the bus, in document order,
  // once it holds an object named `windowName`; empty, with the reason in error, when no such
  // tree is there in time.
  QList<AccessibleNode> ApplicationTree(const QString& windowName, QDeadlineTimer deadline,
                                        QString& error);

 private:
  AccessibilityBus() = default;

  QProcess sessionBus_;
  QString sessionAddress_;
  QString connectionName_;
};

}  // namespace krivona::e2e
