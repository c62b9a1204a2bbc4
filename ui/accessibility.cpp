#include "accessibility.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "image_view.h"
#include "spin_button.h"
#include "timer.h"

namespace krivona {

namespace {

void Describe(QWidget* control, const QString& name, const QString& description) {
  if (!control) return;
  if (!name.isEmpty()) control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

QString DrawingDescription(const QComboBox& kinds, const QLabel& readout) {
  return QStringLiteral(
             "Оси координат и график функции «%1». Абсцисса последней точки касания: %2.")
      .arg(kinds.currentText(), readout.text());
}

// The drawing shows the chosen function and the last tangent: the list's choice and the readout
// change only in the list's handler, the pointer's handlers and the motion's ticks, and these
// connections run after them.
void KeepDrawingDescribed(QWidget& window, ImageView& image) {
  auto* kinds = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  auto* readout = window.findChild<QLabel*>(QStringLiteral("Label1"));
  auto* motion = window.findChild<Timer*>(QStringLiteral("Timer1"));
  if (!kinds || !readout || !motion) return;
  const auto refresh = [&image, kinds, readout] {
    const QString description = DrawingDescription(*kinds, *readout);
    if (image.accessibleDescription() != description) image.setAccessibleDescription(description);
  };
  refresh();
  QObject::connect(kinds, &QComboBox::currentIndexChanged, &image, refresh);
  QObject::connect(&image, &ImageView::MouseDown, &image, refresh);
  QObject::connect(&image, &ImageView::MouseMove, &image, refresh);
  QObject::connect(motion, &Timer::OnTimer, &image, refresh);
}

}  // namespace

void DescribeControls(QWidget& window) {
  const auto child = [&window](const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  };
  Describe(child("TrackBar1"), QStringLiteral("Масштаб"),
           QStringLiteral("Масштаб графика, от 1 до 500"));
  Describe(child("TrackBar2"), QStringLiteral("Период"),
           QStringLiteral("Делитель периода синуса и косинуса, от 25 до 150"));
  // A list's name is its current item; the description says what the list is for.
  Describe(child("ComboBox1"), {},
           QStringLiteral("Выбор функции, график которой построен на чертеже"));
  Describe(child("SpeedButton1"), QStringLiteral("Назад"),
           QStringLiteral("Точка касания движется по графику назад"));
  Describe(child("SpeedButton2"), QStringLiteral("Пауза"),
           QStringLiteral("Остановить движение точки касания"));
  Describe(child("SpeedButton3"), QStringLiteral("Вперёд"),
           QStringLiteral("Точка касания движется по графику вперёд"));
  Describe(child("CheckBox2"), {},
           QStringLiteral("Единственная касательная: новое нажатие сначала убирает прежние"));
  // The readouts keep their numbers as names; the descriptions say what the numbers are.
  Describe(child("Label1"), {},
           QStringLiteral("Абсцисса последней точки касания, в пикселях от начала координат"));
  Describe(child("Label3"), {}, QStringLiteral("Скорость движения точки касания, от 1 до 9"));

  if (auto* spin = window.findChild<SpinButton*>(QStringLiteral("SpinButton1"))) {
    Describe(spin, QStringLiteral("Скорость"),
             QStringLiteral("Две кнопки: верхняя увеличивает скорость, нижняя уменьшает"));
    Describe(spin->UpButton(), QStringLiteral("Быстрее"),
             QStringLiteral("Увеличить скорость движения точки касания"));
    Describe(spin->DownButton(), QStringLiteral("Медленнее"),
             QStringLiteral("Уменьшить скорость движения точки касания"));
  }

  if (auto* image = window.findChild<ImageView*>(QStringLiteral("Image1"))) {
    image->setAccessibleName(QStringLiteral("Чертёж"));
    KeepDrawingDescribed(window, *image);
  }
}

}  // namespace krivona
