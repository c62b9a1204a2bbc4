// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "access/accessible_faces.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "controls/image_view.h"
#include "controls/spin_button.h"

namespace krivona {

namespace {

// The drawing's actions of the audio trace, named as Qt names its own, and their texts.
const QString kToggleTraceAction = QStringLiteral("ToggleAudioTrace");
// actionNames hands this string to readers, and doAction and the lookups below recognise it by
// plain comparison. It is an identifier and stays untranslated; only the name and description
// shown for it go through the catalogues.
const QString kHearGraphAction = QStringLiteral("HearGraph");
// QT_TRANSLATE_NOOP marks the literal for the catalogues and leaves it unchanged. These constants
// are set before main runs, when no translator is installed yet, so the translation waits until
// Translated is called.
const char* const kToggleTraceName = QT_TRANSLATE_NOOP("Accessibility", "Звуковой след");
const char* const kToggleTraceDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Включить или выключить звуковой след графика");
const char* const kHearGraphName = QT_TRANSLATE_NOOP("Accessibility", "Прослушать график");
const char* const kHearGraphDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Проиграть весь график слева направо за три секунды");

QString Translated(const char* source) {
  return QCoreApplication::translate("Accessibility", source);
}

}  // namespace

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// Windows of their own (the list's drop-down) are children of the application instead.
QList<QWidget*> WindowAccessible::ShownChildren() const {
  // Built anew at each call, so hiding or showing a control changes the count and the indices at
  // once. isHidden is true only for a widget hidden itself, so controls are listed even while the
  // window is not yet shown.
  QList<QWidget*> shown;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child && !child->isWindow() && !child->isHidden()) shown << child;
  }
  return shown;
}

int WindowAccessible::childCount() const {
  return static_cast<int>(ShownChildren().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
  const QList<QWidget*> shown = ShownChildren();
  // Indices run over the listed controls alone: with A, a hidden B and C, child(1) is C and
  // child(2) is null.
  if (index < 0 || index >= shown.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(shown[index]);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // An object that is no widget casts to null, which the list never holds, so it gets -1, as a
  // hidden control does.
  return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

ReadoutAccessible::ReadoutAccessible(QLabel* label, int minimum, int maximum,
                                     std::function<qint64()> value)
    : QAccessibleWidget(label, QAccessible::StaticText),
      minimum_(minimum),
      maximum_(maximum),
      value_(std::move(value)) {}

// The name carries the number too, so that a reader's review of the screen and a braille display,
// which show names, reach it: "Абсцисса точки касания: 106".
QString ReadoutAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return QString::number(value_());
  // Both parts go in with one arg call, so a "%2" inside the name itself would stay as text.
  if (kind == QAccessible::Name)
    return QCoreApplication::translate("Accessibility", "%1: %2")
        .arg(QAccessibleWidget::text(kind), QString::number(value_()));
  return QAccessibleWidget::text(kind);
}

void* ReadoutAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The result travels as void*, so it must already be the address of the value interface's part
  // of this object, which is not that of the first base. Returning plain `this` would make the
  // caller use the wrong virtual table.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QVariant ReadoutAccessible::currentValue() const {
  return value_();
}

ClickButtonAccessible::ClickButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* ClickButtonAccessible::Button() const {
  return static_cast<QAbstractButton*>(widget());
}

QAccessible::State ClickButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (Button()->isCheckable()) {
    state.checkable = true;
    // For a button that stays down, pressed follows the lasting checked state; for the others,
    // below, it holds only while the button is held down.
    state.checked = state.pressed = Button()->isChecked();
  } else {
    state.pressed = Button()->isDown();
  }
  return state;
}

QStringList ClickButtonAccessible::actionNames() const {
  return {pressAction()};
}

void ClickButtonAccessible::doAction(const QString& action) {
  // click() runs the directly connected handlers before it returns, so a state asked for next
  // already shows the outcome.
  if (action == pressAction() && Button()->isEnabled()) Button()->click();
}

SpeedSpinAccessible::SpeedSpinAccessible(SpinButton* spin, int minimum, int maximum,
                                         std::function<qint64()> value)
    : QAccessibleWidget(spin, QAccessible::SpinBox),
      minimum_(minimum),
      maximum_(maximum),
      value_(std::move(value)) {}

SpinButton* SpeedSpinAccessible::Spin() const {
  return static_cast<SpinButton*>(widget());
}

void* SpeedSpinAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString SpeedSpinAccessible::text(QAccessible::Text kind) const {
  // The number is given only as the value; the name stays as the base has it, unlike the
  // readout's.
  if (kind == QAccessible::Value) return QString::number(value_());
  return QAccessibleWidget::text(kind);
}

QVariant SpeedSpinAccessible::currentValue() const {
  return value_();
}

// Each step is one click of an arrow, which runs the arrow's handler; a click that changes
// nothing ends the walk.
void SpeedSpinAccessible::setCurrentValue(const QVariant& value) {
  // Rounded to the nearest whole number, then held within the limits: with limits 1 and 9, 4.6
  // becomes 5 and 20 becomes 9.
  const auto wanted = static_cast<qint64>(
      std::clamp(std::llround(value.toDouble()), qint64{minimum_}, qint64{maximum_}));
  // From 3 to 5 this makes two clicks up. Each click's effect must be visible through value_ when
  // click() returns: a handler that ran later would leave `next` equal to `now` and end the walk
  // after one click. A click must also move the value by one, since the walk otherwise ends only
  // on an exact match.
  for (qint64 now = value_(); now != wanted;) {
    (wanted > now ? Spin()->UpButton() : Spin()->DownButton())->click();
    const qint64 next = value_();
    if (next == now) break;
    now = next;
  }
}

DrawingAccessible::DrawingAccessible(ImageView* image, std::function<QString()> describe,
                                     std::function<qint64()> originColumn)
    : QAccessibleWidget(image, QAccessible::Graphic),
      describe_(std::move(describe)),
      originColumn_(std::move(originColumn)) {}

ImageView* DrawingAccessible::Image() const {
  return static_cast<ImageView*>(widget());
}

QString DrawingAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description) return describe_();
  // Taken from currentValue, so the text and the number always agree.
  if (kind == QAccessible::Value) return QString::number(currentValue().toLongLong());
  return QAccessibleWidget::text(kind);
}

void* DrawingAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QStringList DrawingAccessible::actionNames() const {
  // Setting the focus is offered here but carried out by the base class, through the last branch
  // of doAction.
  return {pressAction(), showMenuAction(), setFocusAction(), kToggleTraceAction, kHearGraphAction};
}

void DrawingAccessible::doAction(const QString& action) {
  if (action == pressAction()) {
    // The click lands where the keyboard point stands, so to click elsewhere a reader first sets
    // the value, which moves the point.
    Image()->ClickKeyboardPoint(Qt::LeftButton);
  } else if (action == showMenuAction()) {
    Image()->ClickKeyboardPoint(Qt::RightButton);
  } else if (action == kToggleTraceAction) {
    // Only the drawing's signal is emitted here; what follows is up to the handlers connected to
    // it.
    emit Image()->TraceKey();
  } else if (action == kHearGraphAction) {
    emit Image()->HearKey();
  } else {
    QAccessibleWidget::doAction(action);
  }
}

QStringList DrawingAccessible::keyBindingsForAction(const QString& action) const {
  // These strings only tell a reader which keys to name. Nothing is bound here, so they have to be
  // kept in step with the drawing's own key handling.
  if (action == pressAction()) return {QStringLiteral("Return")};
  if (action == showMenuAction()) return {QStringLiteral("Shift+F10")};
  if (action == kToggleTraceAction) return {QStringLiteral("T")};
  if (action == kHearGraphAction) return {QStringLiteral("H")};
  return QAccessibleWidget::keyBindingsForAction(action);
}

QString DrawingAccessible::localizedActionName(const QString& action) const {
  if (action == kToggleTraceAction) return Translated(kToggleTraceName);
  if (action == kHearGraphAction) return Translated(kHearGraphName);
  return QAccessibleWidget::localizedActionName(action);
}

QString DrawingAccessible::localizedActionDescription(const QString& action) const {
  if (action == kToggleTraceAction) return Translated(kToggleTraceDescription);
  if (action == kHearGraphAction) return Translated(kHearGraphDescription);
  return QAccessibleWidget::localizedActionDescription(action);
}

QVariant DrawingAccessible::currentValue() const {
  // With the origin at column 320, column 426 is abscissa 106 and column 300 is -20.
  return qint64{Image()->KeyboardColumn()} - originColumn_();
}

void DrawingAccessible::setCurrentValue(const QVariant& value) {
  // The inverse of currentValue. On a drawing 640 columns wide with the origin at 320, 106 goes to
  // column 426, while -400 gives -80 and is held at column 0. The upper bound is kept at 0 or more
  // because std::clamp requires that it not lie below the lower one.
  const qint64 column = value.toLongLong() + originColumn_();
  Image()->MoveKeyboardPoint(
      static_cast<int>(std::clamp<qint64>(column, 0, std::max(0, Image()->DeviceWidth() - 1))));
}

QVariant DrawingAccessible::minimumValue() const {
  // The abscissa of column 0, -320 for an origin at column 320. It is computed at each question,
  // since the origin can differ from one to the next.
  return -originColumn_();
}

QVariant DrawingAccessible::maximumValue() const {
  // The abscissa of the last column: 639 - 320 = 319 for a width of 640.
  return qint64{Image()->DeviceWidth() - 1} - originColumn_();
}

}  // namespace krivona
