// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "access/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace krivona {

namespace {

// The notification: named by the last text, a child of the window that the window does not
// list (it takes no place on the screen and no focus).
class NotificationAccessible : public QAccessibleObject {
 public:
  explicit NotificationAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&Self()->Window());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? Self()->LastText() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  Announcer* Self() const { return static_cast<Announcer*>(object()); }
};

QAccessibleInterface* NotificationFace(const QString& className, QObject* object) {
  if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
  return new NotificationAccessible(static_cast<Announcer*>(object));
}

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {
  static const bool installed = [] {
    QAccessible::installFactory(NotificationFace);
    return true;
  }();
  (void)installed;
}

// Orca 43 speaks a notification when it is shown; the name and description changes that Qt 6.4
// sends carry an object where Orca expects the text, and it says nothing for them.
void Announcer::Say(const QString& text) {
  text_ = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

}  // namespace krivona
