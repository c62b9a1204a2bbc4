// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "access/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSlider>
#include <QWidget>
#include <limits>

#include "access/accessible_faces.h"
#include "access/announcer.h"
#include "access/spoken_texts.h"
#include "controls/image_view.h"
#include "controls/speed_button.h"
#include "controls/spin_button.h"
#include "kinds.h"
#include "motion.h"
#include "sound/audio_trace.h"
#include "tangent_rows.h"
#include "window/form1.h"

namespace krivona {

namespace {

// The names and descriptions a reader hears of the controls; the catalogues translate them in the
// context "Accessibility".
struct AccessibleText {
  QWidget* control;
  const char* name;  // nullptr: the control's own text is its name
  const char* description;
};

QList<AccessibleText> Texts(const TForm1::Components& c) {
  return {
      {c.functionPanel, QT_TRANSLATE_NOOP("Accessibility", "Функция и масштаб"),
       QT_TRANSLATE_NOOP("Accessibility", "Масштаб, выбор функции и абсцисса точки касания")},
      {c.motionPanel, QT_TRANSLATE_NOOP("Accessibility", "Движение точки касания"),
       QT_TRANSLATE_NOOP("Accessibility", "Направление и скорость движения, одна касательная")},
      {c.scale, QT_TRANSLATE_NOOP("Accessibility", "Масштаб"),
       QT_TRANSLATE_NOOP("Accessibility", "Масштаб графика, от 1 до 500")},
      {c.period, QT_TRANSLATE_NOOP("Accessibility", "Период"),
       QT_TRANSLATE_NOOP("Accessibility", "Делитель периода синуса и косинуса, от 25 до 150")},
      // A list's name is its current item; the description says what the list is for.
      {c.kinds, nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Выбор функции, график которой построен на чертеже")},
      {c.backward, QT_TRANSLATE_NOOP("Accessibility", "Назад"),
       QT_TRANSLATE_NOOP("Accessibility", "Точка касания движется по графику назад")},
      {c.pause, QT_TRANSLATE_NOOP("Accessibility", "Пауза"),
       QT_TRANSLATE_NOOP("Accessibility", "Остановить движение точки касания")},
      {c.forward, QT_TRANSLATE_NOOP("Accessibility", "Вперёд"),
       QT_TRANSLATE_NOOP("Accessibility", "Точка касания движется по графику вперёд")},
      {c.singleTangent, nullptr,
       QT_TRANSLATE_NOOP("Accessibility",
                         "Единственная касательная: новое нажатие сначала убирает прежние")},
      {c.abscissa, QT_TRANSLATE_NOOP("Accessibility", "Абсцисса точки касания"),
       QT_TRANSLATE_NOOP("Accessibility",
                         "Абсцисса последней точки касания, в пикселях от начала координат")},
      {c.speed, QT_TRANSLATE_NOOP("Accessibility", "Скорость"),
       QT_TRANSLATE_NOOP("Accessibility", "Скорость движения точки касания, от 1 до 9")},
      {c.speedArrows, QT_TRANSLATE_NOOP("Accessibility", "Скорость"),
       QT_TRANSLATE_NOOP("Accessibility", "Скорость движения точки касания, от 1 до 9")},
      // The drawing's description says what it shows (DrawingText).
      {c.drawing, QT_TRANSLATE_NOOP("Accessibility", "Чертёж"), ""},
  };
}
const char* const kFasterName = QT_TRANSLATE_NOOP("Accessibility", "Быстрее");
const char* const kFasterDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Увеличить скорость движения точки касания");
const char* const kSlowerName = QT_TRANSLATE_NOOP("Accessibility", "Медленнее");
const char* const kSlowerDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Уменьшить скорость движения точки касания");
// The function list's drop-down, whose items a reader selects.
const char* const kListName = QT_TRANSLATE_NOOP("Accessibility", "Функции");
// What the audio trace does now, and its keys.
const char* const kTraceOn = QT_TRANSLATE_NOOP(
    "Accessibility", "Звуковой след включён: T выключает его, H проигрывает весь график.");
const char* const kTraceOff = QT_TRANSLATE_NOOP(
    "Accessibility", "Звуковой след выключен: T включает его, H проигрывает весь график.");

// A text of the table in the window's language.
QString Text(const char* source) {
  return QCoreApplication::translate("Accessibility", source);
}

TForm1* FormOf(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget ? qobject_cast<TForm1*>(widget->window()) : nullptr;
}

QString DrawingDescription(const TForm1& form) {
  const auto kind = form.Kind();
  if (!kind) return {};
  const TForm1::Components c = form.Parts();
  const QString trace = Text(c.trace && c.trace->On() ? kTraceOn : kTraceOff);
  return DrawingText(*kind, form.Params(), c.drawing->KeyboardColumn(), c.drawing->DeviceHeight(),
                     form.State().HasTangent, form.State().LastX0) +
         QLatin1Char(' ') + trace;
}

Coord OriginColumn(const TForm1& form) {
  const auto kind = form.Kind();
  return kind ? FrameOrigin(*kind, form.Params()).x : form.Params().W / 2;
}

QAccessibleInterface* Face(const QString& className, QObject* object) {
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  TForm1* form = FormOf(object);
  if (!form) return nullptr;
  if (object == form) return new WindowAccessible(form);
  const TForm1::Components c = form->Parts();
  if (object == c.functionPanel || object == c.motionPanel)
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  if (object == c.abscissa)
    return new ReadoutAccessible(c.abscissa, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(),
                                 [form] { return qint64{form->State().LastX0}; });
  const auto speed = [form] { return qint64{form->State().Speed}; };
  if (object == c.speed) return new ReadoutAccessible(c.speed, kSlowestSpeed, kFastestSpeed, speed);
  if (object == c.speedArrows)
    return new SpeedSpinAccessible(c.speedArrows, kSlowestSpeed, kFastestSpeed, speed);
  if (object == c.backward || object == c.pause || object == c.forward ||
      (c.speedArrows &&
       (object == c.speedArrows->UpButton() || object == c.speedArrows->DownButton())))
    return new ClickButtonAccessible(static_cast<QAbstractButton*>(object));
  if (object == c.drawing)
    return new DrawingAccessible(
        c.drawing, [form] { return DrawingDescription(*form); },
        [form] { return OriginColumn(*form); });
  return nullptr;
}

void Notify(QObject* object, QAccessible::Event type) {
  QAccessibleEvent event(object, type);
  QAccessible::updateAccessibility(&event);
}

void NotifyValue(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  if (!face || !face->valueInterface()) return;
  QAccessibleValueChangeEvent event(object, face->valueInterface()->currentValue());
  QAccessible::updateAccessibility(&event);
  // A readout's name holds its number.
  if (face->role() == QAccessible::StaticText) Notify(object, QAccessible::NameChanged);
}

// The window's children that a reader is shown follow the hidden ones that Qt shows.
class ShownChildrenWatch : public QObject {
 public:
  explicit ShownChildrenWatch(QWidget& window) : QObject(&window), window_(window) {
    for (QObject* child : window.children())
      if (child->isWidgetType()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        QAccessible::isActive())
      Notify(&window_, QAccessible::ObjectReorder);
    return false;
  }

 private:
  QWidget& window_;
};

// Readers that listen are told what the drawing shows when it may have changed: when a key
// moved the keyboard point (not at every move of the pointer), at a press on the drawing, at a
// pick from the list and when the motion stops (not at each of its tangents, up to 100 a
// second); the readouts and the speed control when their numbers change.
void NotifyChanges(TForm1& form, const TForm1::Components& c) {
  ImageView* image = c.drawing;
  QLabel* readout = c.abscissa;
  const auto drawing = [image, readout] {
    if (!QAccessible::isActive()) return;
    Notify(image, QAccessible::DescriptionChanged);
    NotifyValue(image);
    NotifyValue(readout);
  };
  QObject::connect(image, &ImageView::KeyboardPointMoved, image, drawing);
  QObject::connect(image, &ImageView::MouseDown, image, drawing);
  QObject::connect(c.kinds, &QComboBox::currentIndexChanged, image, drawing);
  // The description says whether the audio trace is on.
  QObject::connect(c.trace, &AudioTrace::Announce, image, drawing);
  // The pause button goes down whenever the motion stops.
  QObject::connect(c.pause, &QAbstractButton::toggled, image, [drawing](bool down) {
    if (down) drawing();
  });

  SpinButton* spin = c.speedArrows;
  QLabel* speed = c.speed;
  const auto speedChanged = [spin, speed] {
    if (!QAccessible::isActive()) return;
    NotifyValue(spin);
    NotifyValue(speed);
  };
  QObject::connect(spin, &SpinButton::UpClick, spin, speedChanged);
  QObject::connect(spin, &SpinButton::DownClick, spin, speedChanged);
  new ShownChildrenWatch(form);
}

// What a reader says at once of what shows only on the drawing: each handler has run before.
void AnnounceChanges(TForm1& form, const TForm1::Components& c, Announcer& announcer) {
  ImageView* image = c.drawing;
  Announcer* say = &announcer;
  // The audio trace's news: on, off, or that no sound can be played.
  QObject::connect(c.trace, &AudioTrace::Announce, say, &Announcer::Say);
  QObject::connect(image, &ImageView::KeyboardPointMoved, say, [&form, image, say] {
    if (const auto kind = form.Kind())
      say->Say(
          KeyboardPointText(*kind, form.Params(), image->KeyboardColumn(), image->DeviceHeight()));
  });
  // A click, Return and the end of a drag construct the tangent where they are released.
  QObject::connect(image, &ImageView::MouseUp, say,
                   [&form, say](Qt::MouseButton button, int x, int /*y*/) {
                     const auto kind = form.Kind();
                     if (button == Qt::RightButton || !kind) return;
                     if (TangentRowsFor(*kind, x, form.Params()))
                       say->Say(TangentText(*kind, form.Params(), form.State().LastX0));
                     else
                       say->Say(NoTangentText(*kind, form.Params(), x));
                   });
  // A clicked button is down before its handler sets the direction: the button tells it.
  const auto started = [&form, say](Direction direction) {
    return [&form, say, direction](bool down) {
      if (down) say->Say(MotionStartText(direction, form.State().Speed));
    };
  };
  QObject::connect(c.backward, &QAbstractButton::toggled, say, started(Direction::kBackward));
  QObject::connect(c.forward, &QAbstractButton::toggled, say, started(Direction::kForward));
  QObject::connect(c.pause, &QAbstractButton::toggled, say, [&form, say](bool down) {
    const auto kind = form.Kind();
    if (!down || !kind) return;
    say->Say(form.State().HasTangent ? MotionStopText(*kind, form.Params(), form.State().LastX0)
                                     : Text(QT_TRANSLATE_NOOP("Accessibility", "Остановка")));
  });
  // A focused spin button's value is read by the reader itself, as a slider's is.
  SpinButton* spin = c.speedArrows;
  const auto speedChanged = [&form, spin, say] {
    if (!spin->hasFocus()) say->Say(SpeedText(form.State().Speed));
  };
  QObject::connect(c.speedArrows, &SpinButton::UpClick, say, speedChanged);
  QObject::connect(c.speedArrows, &SpinButton::DownClick, say, speedChanged);
  // The list's own name is its new item, which Orca does not say for a closed list.
  QObject::connect(c.kinds, &QComboBox::activated, say, [&form, say] {
    if (const auto kind = form.Kind()) say->Say(FunctionText(*kind, form.Params()));
  });
  // A focused slider's value is read by the reader itself.
  QSlider* scale = c.scale;
  QObject::connect(scale, &QSlider::valueChanged, say, [scale, say](int k) {
    if (!scale->hasFocus()) say->Say(ScaleText(k));
  });
  QSlider* period = c.period;
  QObject::connect(period, &QSlider::valueChanged, say, [period, say](int s) {
    if (!period->hasFocus()) say->Say(PeriodText(s));
  });
}

// The list's items are selectable: the item that a reader selects while the drop-down is closed
// is picked, as a click on it in the drop-down picks it; the current item is the selected one.
void SelectableItems(QComboBox& kinds) {
  QAbstractItemView* view = kinds.view();
  view->setAccessibleName(Text(kListName));
  QItemSelectionModel* selection = view->selectionModel();
  const auto selectCurrent = [&kinds, view, selection] {
    const QModelIndex current = view->model()->index(kinds.currentIndex(), 0);
    if (!selection->isSelected(current))
      selection->select(current, QItemSelectionModel::ClearAndSelect);
  };
  QObject::connect(&kinds, &QComboBox::currentIndexChanged, &kinds, selectCurrent);
  QObject::connect(selection, &QItemSelectionModel::selectionChanged, &kinds,
                   [&kinds, view, selectCurrent](const QItemSelection& selected) {
                     if (view->isVisible()) return;
                     if (selected.isEmpty()) {
                       // A selection is cleared before another item is selected; the current item
                       // is selected again only when none follows.
                       QMetaObject::invokeMethod(&kinds, selectCurrent, Qt::QueuedConnection);
                       return;
                     }
                     const int row = selected.indexes().first().row();
                     if (row == kinds.currentIndex()) return;
                     kinds.setCurrentIndex(row);
                     emit kinds.activated(row);
                   });
  selectCurrent();
}

// A face that Qt made before the control had its object name (a label's text set in its
// constructor already asks for one) is made again, now by the factory.
void RenewFace(QWidget* control) {
  if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void Describe(QWidget* control, const AccessibleText& text) {
  if (!control) return;
  RenewFace(control);
  if (text.name) control->setAccessibleName(Text(text.name));
  control->setAccessibleDescription(Text(text.description));
}

}  // namespace

void InstallAccessibleFaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Face);
    return true;
  }();
  (void)installed;
}

void DescribeControls(TForm1& window) {
  InstallAccessibleFaces();
  const TForm1::Components c = window.Parts();
  for (const AccessibleText& text : Texts(c)) Describe(text.control, text);
  Describe(c.speedArrows->UpButton(), {nullptr, kFasterName, kFasterDescription});
  Describe(c.speedArrows->DownButton(), {nullptr, kSlowerName, kSlowerDescription});
  SelectableItems(*c.kinds);
  NotifyChanges(window, c);
  AnnounceChanges(window, c, *new Announcer(window));
}

}  // namespace krivona
