// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What a screen reader learns about the window's controls, read back through QAccessible.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <memory>

#include "access/announcer.h"
#include "controls/image_view.h"
#include "controls/spin_button.h"
#include "controls/timer.h"
#include "window/form1.h"

namespace {

QString AccessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(kind) : QStringLiteral("<no interface>");
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // As with a reader listening: Qt then asks for the controls' faces while it makes them.
  void initTestCase() { QAccessible::setActive(true); }
  void init() {
    form_ = std::make_unique<krivona::TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void everyControlHasNameAndDescription() {
    QList<QWidget*> controls;
    for (auto* slider : form_->findChildren<QAbstractSlider*>()) controls << slider;
    for (auto* button : form_->findChildren<QAbstractButton*>()) controls << button;
    for (auto* list : form_->findChildren<QComboBox*>()) controls << list;
    controls << Child<QWidget>("SpinButton1") << Child<QWidget>("Image1");
    for (QWidget* control : controls) {
      // The hidden window-sized flag is never shown, so nobody ever reads it out; the list's
      // drop-down is a window of its own.
      if (control->objectName() == QLatin1String("CheckBox1") || control->window() != form_.get())
        continue;
      const QString who =
          control->objectName() + QLatin1Char(' ') + control->metaObject()->className();
      QVERIFY2(!AccessibleText(control, QAccessible::Name).isEmpty(), qPrintable(who));
      QVERIFY2(!AccessibleText(control, QAccessible::Description).isEmpty(), qPrintable(who));
    }
  }

  void namesOfControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("scale slider") << "TrackBar1"
                                  << "Масштаб";
    QTest::newRow("period slider") << "TrackBar2"
                                   << "Период";
    // On Linux a list's name is its current item.
    QTest::newRow("function list") << "ComboBox1"
                                   << "Парабола";
    QTest::newRow("backward") << "SpeedButton1"
                              << "Назад";
    QTest::newRow("pause") << "SpeedButton2"
                           << "Пауза";
    QTest::newRow("forward") << "SpeedButton3"
                             << "Вперёд";
    QTest::newRow("spin button") << "SpinButton1"
                                 << "Скорость";
    QTest::newRow("drawing") << "Image1"
                             << "Чертёж";
    QTest::newRow("check box keeps its caption") << "CheckBox2"
                                                 << "Един. касат.";
    // A readout's name carries its number, for a review of the screen and braille.
    QTest::newRow("abscissa readout") << "Label1"
                                      << "Абсцисса точки касания: 0";
    QTest::newRow("speed readout") << "Label3"
                                   << "Скорость: 1";
  }
  void namesOfControls() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(AccessibleText(Child<QWidget>(control), QAccessible::Name), name);
  }

  // The spin button is one widget; its two arrows are its two accessible children, upper first.
  void spinButtonHalvesAreNamedChildren() {
    QAccessibleInterface* spin =
        QAccessible::queryAccessibleInterface(Child<QWidget>("SpinButton1"));
    QVERIFY(spin);
    QCOMPARE(spin->childCount(), 2);
    QAccessibleInterface* upper = spin->childAt(spin->rect().center().x(), spin->rect().top() + 2);
    QAccessibleInterface* lower =
        spin->childAt(spin->rect().center().x(), spin->rect().bottom() - 2);
    QVERIFY(upper && lower);
    QCOMPARE(upper->text(QAccessible::Name), QStringLiteral("Быстрее"));
    QCOMPARE(lower->text(QAccessible::Name), QStringLiteral("Медленнее"));
    QCOMPARE(upper->role(), QAccessible::Button);
    QVERIFY(upper->actionInterface() && upper->actionInterface()->actionNames().contains(
                                            QAccessibleActionInterface::pressAction()));
  }

  // The drawing's description follows the chosen function, the keyboard point and the last
  // point of tangency; its value is the keyboard point's abscissa.
  void drawingDescriptionFollowsKindAndPoints() {
    auto* image = Child<krivona::ImageView>("Image1");
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(image);
    const auto description = [drawing] { return drawing->text(QAccessible::Description); };
    QVERIFY2(description().contains(QStringLiteral("«Парабола», y = x² / 50.")),
             qPrintable(description()));
    // The readout's 0 is no point of tangency yet.
    QVERIFY2(description().contains(QStringLiteral("Касательная ещё не построена.")) &&
                 !description().contains(QStringLiteral("касания:")),
             qPrintable(description()));

    QTest::keyClick(Child<QComboBox>("ComboBox1"), Qt::Key_Down);
    QVERIFY2(description().contains(QStringLiteral("«Кубическая парабола», y = x³ / 25000.")),
             qPrintable(description()));

    // The cubic parabola at x = 40 and k = 50: 40³ / 50 / 500 = 2.56, its slope
    // 3 · 40² / 25000 = 0.192.
    drawing->valueInterface()->setCurrentValue(40);
    QCOMPARE(drawing->valueInterface()->currentValue().toInt(), 40);
    QVERIFY2(description().contains(QStringLiteral("клавиатуры: x = 40, y = 2,56, наклон 0,19.")),
             qPrintable(description()));
    drawing->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Child<QLabel>("Label1")->text(), QStringLiteral("40"));
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Child<QLabel>("Label1"));
    QVERIFY(readout->valueInterface());
    QCOMPARE(readout->valueInterface()->currentValue().toInt(), 40);
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Абсцисса точки касания: 40"));
    QVERIFY2(description().contains(QStringLiteral("касания: x = 40, y = 2,56, наклон 0,19.")),
             qPrintable(description()));
  }

  // What a reader is told at once, after steps on the drawing, the list and the scale slider,
  // from a new window (the parabola at k = 50, the keyboard point at the origin, speed 1).
  void announcements_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("said");
    // y = x² / 50, slope 2x / 50.
    QTest::newRow("a step right") << QStringList{"Right"} << "x = 1, y = 0,02, наклон 0,04";
    QTest::newRow("ten right, one left")
        << QStringList{"Ctrl+Right", "Left"} << "x = 9, y = 1,62, наклон 0,36";
    QTest::newRow("left of the vertex")
        << QStringList{"Left", "Left", "Left", "Left", "Left"} << "x = -5, y = 0,5, наклон -0,2";
    QTest::newRow("a tangent by Return")
        << QStringList{"Ctrl+Right", "Return"} << "Касательная при x = 10, y = 2, наклон 0,4";
    QTest::newRow("a tangent by a drag") << QStringList{"Space down", "Right", "Right", "Space up"}
                                         << "Касательная при x = 2, y = 0,08, наклон 0,08";
    QTest::newRow("the motion starts") << QStringList{"Shift+F10"} << "Движение вперёд, скорость 1";
    QTest::newRow("faster") << QStringList{"Shift+F10", "Plus"} << "Скорость 2";
    QTest::newRow("faster by =") << QStringList{"=", "="} << "Скорость 3";
    QTest::newRow("slower stays at 1") << QStringList{"Minus"} << "Скорость 1";
    QTest::newRow("the motion stops at its tangent")
        << QStringList{"Return", "Shift+F10", "Escape"}
        << "Остановка. Касательная при x = 0, y = 0, наклон 0";
    QTest::newRow("the cubic parabola from the closed list")
        << QStringList{"list Down"} << "Кубическая парабола: y = x³ / 25000";
    // y = 100 k / x: 5000 / x, no tangent on the asymptote.
    QTest::newRow("the hyperbola's asymptote")
        << QStringList{"list Down", "list Down", "Return"} << "При x = 0 касательная не строится";
    QTest::newRow("the hyperbola at x = 50")
        << QStringList{"list Down",  "list Down",  "Ctrl+Right", "Ctrl+Right",
                       "Ctrl+Right", "Ctrl+Right", "Ctrl+Right"}
        << "x = 50, y = 100, наклон -2";
    QTest::newRow("the scale set from outside") << QStringList{"scale 120"} << "Масштаб 120";
    const QString down = QStringLiteral("list Down");
    QTest::newRow("the hyperbola's formula")
        << QStringList{down, down} << "Гипербола: y = 5000 / x";
    // b = 50 · 0.00004 + 0.99 = 0.992.
    QTest::newRow("the exponential's formula")
        << QStringList{down, down, down} << "Показательная функция: y = 100 · 0,992 в степени x";
    QTest::newRow("the logarithm's formula")
        << QStringList{down, down, down, down}
        << "Логарифмическая функция: y = логарифм x / 100 по основанию 0,992";
    QTest::newRow("the sine's formula")
        << QStringList{down, down, down, down, down} << "Синус: y = 50 sin(x / 100)";
    QTest::newRow("the cosine at scale 120")
        << QStringList{"scale 120", down, down, down, down, down, down}
        << "Косинус: y = 120 cos(x / 100)";
    QTest::newRow("the period set from outside")
        << QStringList{down, down, down, down, down, "period 50"} << "Период 50";
    QTest::newRow("the backward button") << QStringList{"backward"} << "Движение назад, скорость 1";
  }
  void announcements() {
    QFETCH(QStringList, steps);
    QFETCH(QString, said);
    auto* image = Child<krivona::ImageView>("Image1");
    image->setFocus();
    for (const QString& step : steps) {
      if (step.startsWith(QLatin1String("list "))) {
        QTest::keyClick(Child<QComboBox>("ComboBox1"), Qt::Key_Down);
      } else if (step.startsWith(QLatin1String("scale "))) {
        Child<QAbstractSlider>("TrackBar1")->setValue(step.section(QLatin1Char(' '), 1).toInt());
      } else if (step.startsWith(QLatin1String("period "))) {
        Child<QAbstractSlider>("TrackBar2")->setValue(step.section(QLatin1Char(' '), 1).toInt());
      } else if (step == QLatin1String("backward")) {
        QTest::mouseClick(Child<QAbstractButton>("SpeedButton1"), Qt::LeftButton);
      } else if (step == QLatin1String("Space down")) {
        QTest::keyPress(image, Qt::Key_Space);
      } else if (step == QLatin1String("Space up")) {
        QTest::keyRelease(image, Qt::Key_Space);
      } else if (step == QLatin1String("Plus") || step == QLatin1String("Minus")) {
        QTest::keyClick(image, step == QLatin1String("Plus") ? Qt::Key_Plus : Qt::Key_Minus);
      } else {
        const QKeySequence key(step);
        QTest::keyClick(image, key[0].key(), key[0].keyboardModifiers());
      }
    }
    auto* announcer = form_->findChild<krivona::Announcer*>();
    QVERIFY(announcer);
    QCOMPARE(announcer->LastText(), said);
  }

  // Where the graph's point lies beyond the drawing's edge, the step says so.
  void offTheDrawing() {
    auto* image = Child<krivona::ImageView>("Image1");
    image->setFocus();
    QTest::keyClick(image, Qt::Key_End);
    const QString said = form_->findChild<krivona::Announcer*>()->LastText();
    QVERIFY2(said.endsWith(QStringLiteral(", вне чертежа")), qPrintable(said));
  }

  // Every Press of an arrow counts, however quickly they follow each other; the spin button's
  // value is the speed and is reached by the arrows' steps.
  void speedPressesAndValue() {
    auto* spin = Child<krivona::SpinButton>("SpinButton1");
    auto* speed = Child<QLabel>("Label3");
    QAccessibleInterface* up = QAccessible::queryAccessibleInterface(spin->UpButton());
    for (int i = 0; i < 3; ++i) {
      up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTest::qWait(60);
    }
    QTest::qWait(150);
    QCOMPARE(speed->text(), QStringLiteral("4"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->valueInterface()->currentValue().toInt(), 4);
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(speed);
    QVERIFY(readout->valueInterface());
    QCOMPARE(readout->valueInterface()->currentValue().toInt(), 4);
    face->valueInterface()->setCurrentValue(12);
    QCOMPARE(speed->text(), QStringLiteral("9"));
    face->valueInterface()->setCurrentValue(2);
    QCOMPARE(speed->text(), QStringLiteral("2"));
  }

  // The direction buttons are push buttons whose Press does what a click does: the backward
  // and forward buttons start the motion, the pause button stops it.
  void directionButtonsPress() {
    auto* timer = Child<krivona::Timer>("Timer1");
    const auto press = [this](const char* name) {
      QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Child<QWidget>(name));
      button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      return button->role() == QAccessible::Button && button->state().pressed;
    };
    for (const char* direction : {"SpeedButton1", "SpeedButton3"}) {
      QVERIFY(press(direction));
      QVERIFY(timer->Enabled());
      QVERIFY(press("SpeedButton2"));
      QVERIFY(!timer->Enabled());
    }
  }

  // The window is a frame whose children are what is shown: the hidden window-sized flag is
  // not among them, nor the period slider until the sine or the cosine shows it.
  void treeShowsOnlyShownControls() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    const auto children = [window] {
      QStringList names;
      for (int i = 0; i < window->childCount(); ++i) {
        names << window->child(i)->object()->objectName();
        if (window->indexOfChild(window->child(i)) != i) names << QStringLiteral("<bad index>");
      }
      return names;
    };
    QCOMPARE(children(), (QStringList{"Image1", "Label4", "Panel1", "Panel2"}));
    QVERIFY(!(Child<QWidget>("CheckBox1")->focusPolicy() & Qt::TabFocus));
    Child<QComboBox>("ComboBox1")->setCurrentIndex(5);
    emit Child<QComboBox>("ComboBox1")->activated(5);
    QCOMPARE(children(), (QStringList{"Image1", "Label4", "Panel1", "Panel2", "TrackBar2"}));
  }

 private:
  template <typename T>
  T* Child(const QString& name) const {
    T* child = form_->findChild<T*>(name);
    if (!child) qFatal("no child %s", qPrintable(name));
    return child;
  }

  std::unique_ptr<krivona::TForm1> form_;
};

QTEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
