// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// What a screen reader learns about the window's controls, read back through QAccessible.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "form1.h"
#include "image_view.h"
#include "spin_button.h"

namespace {

QString AccessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(kind) : QStringLiteral("<no interface>");
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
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
    QTest::newRow("readout keeps its number") << "Label1"
                                              << "0";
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

  // The drawing's description follows the chosen function and the last point of tangency.
  void drawingDescriptionFollowsKindAndTangent() {
    auto* image = Child<krivona::ImageView>("Image1");
    auto* readout = Child<QLabel>("Label1");
    const auto description = [image] { return AccessibleText(image, QAccessible::Description); };
    QVERIFY(description().contains(QStringLiteral("«Парабола»")));

    QTest::keyClick(Child<QComboBox>("ComboBox1"), Qt::Key_Down);
    QVERIFY2(description().contains(QStringLiteral("«Кубич. парабола»")),
             qPrintable(description()));

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(image->width() / 2 + 40, 10));
    QVERIFY(readout->text() != QLatin1String("0"));
    QVERIFY2(description().endsWith(QStringLiteral(": ") + readout->text() + QLatin1Char('.')),
             qPrintable(description()));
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
