// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "access/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QWidget>
#include <limits>

#include "access/accessible_faces.h"
#include "controls/image_view.h"
#include "controls/spin_button.h"
#include "curve_rows.h"
#include "kinds.h"
#include "motion.h"
#include "sound/audio_trace.h"
#include "window/form1.h"

namespace krivona {

namespace {

// Every text a reader hears, in one place; the catalogues translate them in the context
// "Accessibility".
struct AccessibleText {
  const char* object;
  const char* name;  // nullptr: the control's own text is its name
  const char* description;
};

const AccessibleText kTexts[] = {
    {"Panel1", QT_TRANSLATE_NOOP("Accessibility", "Функция и масштаб"),
     QT_TRANSLATE_NOOP("Accessibility", "Масштаб, выбор функции и абсцисса точки касания")},
    {"Panel2", QT_TRANSLATE_NOOP("Accessibility", "Движение точки касания"),
     QT_TRANSLATE_NOOP("Accessibility", "Направление и скорость движения, одна касательная")},
    {"TrackBar1", QT_TRANSLATE_NOOP("Accessibility", "Масштаб"),
     QT_TRANSLATE_NOOP("Accessibility", "Масштаб графика, от 1 до 500")},
    {"TrackBar2", QT_TRANSLATE_NOOP("Accessibility", "Период"),
     QT_TRANSLATE_NOOP("Accessibility", "Делитель периода синуса и косинуса, от 25 до 150")},
    // A list's name is its current item; the description says what the list is for.
    {"ComboBox1", nullptr,
     QT_TRANSLATE_NOOP("Accessibility", "Выбор функции, график которой построен на чертеже")},
    {"SpeedButton1", QT_TRANSLATE_NOOP("Accessibility", "Назад"),
     QT_TRANSLATE_NOOP("Accessibility", "Точка касания движется по графику назад")},
    {"SpeedButton2", QT_TRANSLATE_NOOP("Accessibility", "Пауза"),
     QT_TRANSLATE_NOOP("Accessibility", "Остановить движение точки касания")},
    {"SpeedButton3", QT_TRANSLATE_NOOP("Accessibility", "Вперёд"),
     QT_TRANSLATE_NOOP("Accessibility", "Точка касания движется по графику вперёд")},
    {"CheckBox2", nullptr,
     QT_TRANSLATE_NOOP("Accessibility",
                       "Единственная касательная: новое нажатие сначала убирает прежние")},
    {"Label1", QT_TRANSLATE_NOOP("Accessibility", "Абсцисса точки касания"),
     QT_TRANSLATE_NOOP("Accessibility",
                       "Абсцисса последней точки касания, в пикселях от начала координат")},
    {"Label3", QT_TRANSLATE_NOOP("Accessibility", "Скорость"),
     QT_TRANSLATE_NOOP("Accessibility", "Скорость движения точки касания, от 1 до 9")},
    {"SpinButton1", QT_TRANSLATE_NOOP("Accessibility", "Скорость"),
     QT_TRANSLATE_NOOP("Accessibility", "Скорость движения точки касания, от 1 до 9")},
    // The drawing's description says what it shows (kDrawingState).
    {"Image1", QT_TRANSLATE_NOOP("Accessibility", "Чертёж"), ""},
};
const char* const kFasterName = QT_TRANSLATE_NOOP("Accessibility", "Быстрее");
const char* const kFasterDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Увеличить скорость движения точки касания");
const char* const kSlowerName = QT_TRANSLATE_NOOP("Accessibility", "Медленнее");
const char* const kSlowerDescription =
    QT_TRANSLATE_NOOP("Accessibility", "Уменьшить скорость движения точки касания");
// The function list's drop-down, whose items a reader selects.
const char* const kListName = QT_TRANSLATE_NOOP("Accessibility", "Функции");
// The drawing's description: the function, the keyboard point and the last point of tangency.
const char* const kDrawingState =
    QT_TRANSLATE_NOOP("Accessibility",
                      "График функции «%1». Точка клавиатуры: x = %2, %3. Последняя точка "
                      "касания: x = %4, %5. Координаты в пикселях от начала координат.");
// What the audio trace does now, and its keys.
const char* const kTraceOn = QT_TRANSLATE_NOOP(
    "Accessibility", "Звуковой след включён: T выключает его, H проигрывает весь график.");
const char* const kTraceOff = QT_TRANSLATE_NOOP(
    "Accessibility", "Звуковой след выключен: T включает его, H проигрывает весь график.");
const char* const kValueAt = "y = %1";
const char* const kNoValue = QT_TRANSLATE_NOOP("Accessibility", "функция не определена");

// A text of the table in the window's language.
QString Text(const char* source) {
  return QCoreApplication::translate("Accessibility", source);
}

TForm1* FormOf(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget ? qobject_cast<TForm1*>(widget->window()) : nullptr;
}

QString ValueAt(const TForm1& form, TFunctionKind kind, Coord column) {
  const auto row = CurveRow(kind, column, form.Params());
  if (!row) return Text(kNoValue);
  return Text(kValueAt).arg(FrameOrigin(kind, form.Params()).y - *row);
}

QString DrawingDescription(const TForm1& form, const ImageView& image) {
  const auto kind = form.Kind();
  const auto* kinds = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  if (!kind || !kinds) return {};
  const Coord origin = FrameOrigin(*kind, form.Params()).x;
  const Coord column = image.KeyboardColumn();
  const auto* trace = image.findChild<AudioTrace*>();
  const QString traceState = Text(trace && trace->On() ? kTraceOn : kTraceOff);
  return Text(kDrawingState)
             .arg(kinds->currentText())
             .arg(column - origin)
             .arg(ValueAt(form, *kind, column))
             .arg(form.State().LastX0)
             .arg(ValueAt(form, *kind, form.LastTangentColumn())) +
         QLatin1Char(' ') + traceState;
}

Coord OriginColumn(const TForm1& form) {
  const auto kind = form.Kind();
  return kind ? FrameOrigin(*kind, form.Params()).x : form.Params().W / 2;
}

QAccessibleInterface* Face(const QString& className, QObject* object) {
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  TForm1* form = FormOf(object);
  if (!form) return nullptr;
  const QString name = object->objectName();
  if (object == form) return new WindowAccessible(form);
  if (name == QLatin1String("Panel1") || name == QLatin1String("Panel2"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  if (name == QLatin1String("Label1"))
    return new ReadoutAccessible(static_cast<QLabel*>(object), std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
  if (name == QLatin1String("Label3"))
    return new ReadoutAccessible(static_cast<QLabel*>(object), kSlowestSpeed, kFastestSpeed);
  if (auto* spin = qobject_cast<SpinButton*>(object))
    return new SpeedSpinAccessible(spin, form->findChild<QLabel*>(QStringLiteral("Label3")),
                                   kSlowestSpeed, kFastestSpeed);
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button && (name.startsWith(QLatin1String("SpeedButton")) ||
                 qobject_cast<SpinButton*>(button->parent())))
    return new ClickButtonAccessible(button);
  if (auto* image = qobject_cast<ImageView*>(object))
    return new DrawingAccessible(
        image, [form, image] { return DrawingDescription(*form, *image); },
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
void AnnounceChanges(QWidget& window, ImageView& image) {
  auto* readout = window.findChild<QLabel*>(QStringLiteral("Label1"));
  const auto drawing = [&image, readout] {
    if (!QAccessible::isActive()) return;
    Notify(&image, QAccessible::DescriptionChanged);
    NotifyValue(&image);
    if (readout) NotifyValue(readout);
  };
  QObject::connect(&image, &ImageView::KeyboardPointMoved, &image, drawing);
  QObject::connect(&image, &ImageView::MouseDown, &image, drawing);
  // The trace's news: the description says whether it is on.
  if (auto* trace = image.findChild<AudioTrace*>())
    QObject::connect(trace, &AudioTrace::Announce, &image, drawing);
  if (auto* kinds = window.findChild<QComboBox*>(QStringLiteral("ComboBox1")))
    QObject::connect(kinds, &QComboBox::currentIndexChanged, &image, drawing);
  // The pause button goes down whenever the motion stops.
  if (auto* pause = window.findChild<QAbstractButton*>(QStringLiteral("SpeedButton2")))
    QObject::connect(pause, &QAbstractButton::toggled, &image, [drawing](bool down) {
      if (down) drawing();
    });

  auto* spin = window.findChild<SpinButton*>(QStringLiteral("SpinButton1"));
  auto* speed = window.findChild<QLabel*>(QStringLiteral("Label3"));
  if (spin && speed) {
    const auto speedChanged = [spin, speed] {
      if (!QAccessible::isActive()) return;
      NotifyValue(spin);
      NotifyValue(speed);
    };
    QObject::connect(spin, &SpinButton::UpClick, spin, speedChanged);
    QObject::connect(spin, &SpinButton::DownClick, spin, speedChanged);
  }
  new ShownChildrenWatch(window);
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

void DescribeControls(QWidget& window) {
  InstallAccessibleFaces();
  for (const AccessibleText& text : kTexts)
    Describe(window.findChild<QWidget*>(QString::fromLatin1(text.object)), text);
  if (auto* spin = window.findChild<SpinButton*>(QStringLiteral("SpinButton1"))) {
    Describe(spin->UpButton(), {"", kFasterName, kFasterDescription});
    Describe(spin->DownButton(), {"", kSlowerName, kSlowerDescription});
  }
  if (auto* kinds = window.findChild<QComboBox*>(QStringLiteral("ComboBox1")))
    SelectableItems(*kinds);
  if (auto* image = window.findChild<ImageView*>(QStringLiteral("Image1")))
    AnnounceChanges(window, *image);
}

}  // namespace krivona
