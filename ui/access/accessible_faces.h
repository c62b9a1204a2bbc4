// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;

namespace krivona {

class ImageView;
class SpinButton;

// The accessible faces of the window's controls where Qt's own would say something else than
// what the control is or does. Each reads what it reports from the widgets when asked.

// The program's window: a frame (active while it is the active window) whose children are the
// controls that are not hidden.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window);
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QWidget*> ShownChildren() const;
};

// A label that shows a number: named by what the number is and the number, the number its value,
// which `value` reads from the window's state.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ReadoutAccessible(QLabel* label, int minimum, int maximum, std::function<qint64()> value);
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  // A readout is read, not changed.
  QStringList actionNames() const override { return {}; }
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return maximum_; }
  QVariant minimumValue() const override { return minimum_; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  int minimum_;
  int maximum_;
  std::function<qint64()> value_;
};

// A push button whose Press is a click, run at once: presses in quick succession each count
// (Qt's own Press animates the click and merges the presses of 100 ms into one). A button that
// stays down (a direction button) reports that as pressed and checked.
class ClickButtonAccessible : public QAccessibleWidget {
 public:
  explicit ClickButtonAccessible(QAbstractButton* button);
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QAbstractButton* Button() const;
};

// The speed control: a spin button whose value is the speed, which `value` reads from the
// window's state. A new value is reached by the arrows' clicks, one per step, as a user would.
class SpeedSpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  SpeedSpinAccessible(SpinButton* spin, int minimum, int maximum, std::function<qint64()> value);
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override { return maximum_; }
  QVariant minimumValue() const override { return minimum_; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  SpinButton* Spin() const;
  int minimum_;
  int maximum_;
  std::function<qint64()> value_;
};

// The drawing: a graphic whose description says what it shows, whose value is the keyboard
// point's abscissa (set, it moves the point there), and whose actions are the left click and
// the right click at the keyboard point, and the audio trace's keys T and H.
class DrawingAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // `describe` gives the description at the moment it is asked for, `originColumn` the column
  // of the origin that abscissas count from.
  DrawingAccessible(ImageView* image, std::function<QString()> describe,
                    std::function<qint64()> originColumn);
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;
  QString localizedActionName(const QString& action) const override;
  QString localizedActionDescription(const QString& action) const override;
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  ImageView* Image() const;
  std::function<QString()> describe_;
  std::function<qint64()> originColumn_;
};

}  // namespace krivona
