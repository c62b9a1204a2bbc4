// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "image_view.h"
#include "spin_button.h"

namespace krivona {

namespace {

// The context of the controls' accessible texts in the catalogues.
class Accessibility {
  Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

void Describe(QWidget* control, const QString& name, const QString& description) {
  if (!control) return;
  if (!name.isEmpty()) control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

QString DrawingDescription(const QComboBox& kinds, const QLabel& readout) {
  return Accessibility::tr(
             "Оси координат и график функции «%1». Абсцисса последней точки касания: %2.")
      .arg(kinds.currentText(), readout.text());
}

// The drawing's accessible face. Its description is put together when a reader asks for it, so
// the pointer's and the motion's handlers, which change the readout many times a second, do no
// work for it.
class DrawingAccessible : public QAccessibleWidget {
 public:
  explicit DrawingAccessible(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const QWidget* window = widget()->window();
    const auto* kinds = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    const auto* readout = window->findChild<QLabel*>(QStringLiteral("Label1"));
    return kinds && readout ? DrawingDescription(*kinds, *readout) : QString();
  }
};

QAccessibleInterface* DrawingAccessibleFactory(const QString& className, QObject* object) {
  auto* image = qobject_cast<ImageView*>(object);
  if (!image || className != QLatin1String(ImageView::staticMetaObject.className())) return nullptr;
  return new DrawingAccessible(image);
}

// Readers that listen are told when the function or the last tangent may have changed: at a pick
// from the list and at a press on the drawing.
void AnnounceDrawingChanges(QWidget& window, ImageView& image) {
  const auto announce = [&image] {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(&image, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  };
  if (auto* kinds = window.findChild<QComboBox*>(QStringLiteral("ComboBox1")))
    QObject::connect(kinds, &QComboBox::currentIndexChanged, &image, announce);
  QObject::connect(&image, &ImageView::MouseDown, &image, announce);
}

}  // namespace

void DescribeControls(QWidget& window) {
  const auto child = [&window](const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  };
  Describe(child("TrackBar1"), Accessibility::tr("Масштаб"),
           Accessibility::tr("Масштаб графика, от 1 до 500"));
  Describe(child("TrackBar2"), Accessibility::tr("Период"),
           Accessibility::tr("Делитель периода синуса и косинуса, от 25 до 150"));
  // A list's name is its current item; the description says what the list is for.
  Describe(child("ComboBox1"), {},
           Accessibility::tr("Выбор функции, график которой построен на чертеже"));
  Describe(child("SpeedButton1"), Accessibility::tr("Назад"),
           Accessibility::tr("Точка касания движется по графику назад"));
  Describe(child("SpeedButton2"), Accessibility::tr("Пауза"),
           Accessibility::tr("Остановить движение точки касания"));
  Describe(child("SpeedButton3"), Accessibility::tr("Вперёд"),
           Accessibility::tr("Точка касания движется по графику вперёд"));
  Describe(child("CheckBox2"), {},
           Accessibility::tr("Единственная касательная: новое нажатие сначала убирает прежние"));
  // The readouts keep their numbers as names; the descriptions say what the numbers are.
  Describe(child("Label1"), {},
           Accessibility::tr("Абсцисса последней точки касания, в пикселях от начала координат"));
  Describe(child("Label3"), {}, Accessibility::tr("Скорость движения точки касания, от 1 до 9"));

  if (auto* spin = window.findChild<SpinButton*>(QStringLiteral("SpinButton1"))) {
    Describe(spin, Accessibility::tr("Скорость"),
             Accessibility::tr("Две кнопки: верхняя увеличивает скорость, нижняя уменьшает"));
    Describe(spin->UpButton(), Accessibility::tr("Быстрее"),
             Accessibility::tr("Увеличить скорость движения точки касания"));
    Describe(spin->DownButton(), Accessibility::tr("Медленнее"),
             Accessibility::tr("Уменьшить скорость движения точки касания"));
  }

  if (auto* image = window.findChild<ImageView*>(QStringLiteral("Image1"))) {
    // Before anything asks for the drawing's interface, which Qt then keeps.
    static const bool installed = [] {
      QAccessible::installFactory(DrawingAccessibleFactory);
      return true;
    }();
    (void)installed;
    image->setAccessibleName(Accessibility::tr("Чертёж"));
    AnnounceDrawingChanges(window, *image);
  }
}

}  // namespace krivona
