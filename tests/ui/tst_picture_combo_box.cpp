// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The pick list that paints from a stored picture against Qt's own, set up as the window's list
// of functions, in the states a closed list can be put in, on the panel alone and over another
// control.
#include <QComboBox>
#include <QCursor>

#include "panel.h"
#include "picture_combo_box.h"
#include "side_by_side.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

void SetUp(QComboBox& list) {
  list.resize(150, 26);
  QFont font = list.font();
  font.setPixelSize(15);
  font.setBold(true);
  list.setFont(font);
  for (const char* item : {"Парабола", "Кубическая парабола", "Гипербола", "Синусоида"})
    list.addItem(QString::fromUtf8(item));
  list.setCurrentIndex(0);
}

void Apply(const QString& step, Stage<QComboBox>& stage) {
  QComboBox& list = stage.Widget();
  if (step.startsWith(QLatin1String("pick "))) {
    list.setCurrentIndex(step.mid(5).toInt());
  } else if (step.startsWith(QLatin1String("placeholder "))) {
    list.setPlaceholderText(step.mid(12));
    list.setCurrentIndex(-1);
  } else if (step == QLatin1String("overlapped")) {
    // A control below the list whose lower edge the list covers, as the scale slider's is.
    auto* below = new QFrame(&stage.Panel());
    below->setAutoFillBackground(true);
    below->setPalette(QPalette(QColor(0x30, 0x60, 0xc0)));
    below->setGeometry(4, 2, 120, 9);
    below->lower();
    below->show();
  } else if (step == QLatin1String("wheel")) {
    // A step of the wheel over the list picks the next item without opening it.
    QTest::mouseMove(&list, QPoint(20, 10));
    QWheelEvent wheel(QPointF(20, 10), list.mapToGlobal(QPointF(20, 10)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&list, &wheel);
  } else {
    QVERIFY2(ApplyCommonStep(step, stage), qPrintable(step));
    // QComboBox repaints on hover only the part whose hover look changed, and nothing when the
    // pointer enters or leaves without a move over it; both lists are repainted whole to show
    // their look of the moment.
    if (step.startsWith(QLatin1String("hover")) || step == QLatin1String("leave")) list.update();
  }
}

Stage<QComboBox> Pictured() {
  return Stage<QComboBox>(new Panel(nullptr),
                          [](QWidget* panel) { return new PictureComboBox(panel); }, {0, 0});
}

}  // namespace

class PictureComboBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatQtDraws_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("at rest") << QStringList{};
    QTest::newRow("other items, longer than the list") << QStringList{"pick 1", "pick 3"};
    QTest::newRow("wheel") << QStringList{"wheel", "wheel", "leave"};
    QTest::newRow("hover and leave") << QStringList{"hover 20 10", "leave", "hover 140 10"};
    QTest::newRow("keyboard focus") << QStringList{"focus", "pick 2", "unfocus"};
    QTest::newRow("disabled and enabled") << QStringList{"disable", "pick 1", "enable"};
    QTest::newRow("other palette") << QStringList{"palette", "pick 2"};
    QTest::newRow("other size and font") << QStringList{"resize 90 22", "font 11"};
    QTest::newRow("over a control below it")
        << QStringList{"overlapped", "pick 1", "hover 20 10", "leave", "palette"};
    QTest::newRow("placeholder") << QStringList{"placeholder Выбор", "pick 0"};
  }

  void showsWhatQtDraws() {
    QFETCH(QStringList, steps);
    // Fusion draws a list lighter under the pointer; a window shown under it takes the pointer
    // to be over the list until a move has entered the list itself.
    QCursor::setPos(750, 550);
    Stage<QComboBox> pictured = Pictured();
    Stage<QComboBox> plain(new QFrame, [](QWidget* panel) { return new QComboBox(panel); },
                           {300, 0});
    for (auto* stage : {&pictured, &plain}) SetUp(stage->Widget());
    const QString differences = DifferencesOverSteps(pictured, plain, steps, Apply);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }

  void repaintKeepsThePicture_data() {
    QTest::addColumn<bool>("overlapped");
    QTest::newRow("on the panel") << false;
    QTest::newRow("over a control below it") << true;
  }

  // A repaint of the same look copies the picture; a new item paints it again.
  void repaintKeepsThePicture() {
    QFETCH(bool, overlapped);
    Stage<QComboBox> stage = Pictured();
    if (!stage.ScreenAtWidgetScale()) QSKIP("the screen does not use pictures at this factor");
    auto& list = static_cast<PictureComboBox&>(stage.Widget());
    SetUp(list);
    if (overlapped) Apply("overlapped", stage);
    (void)stage.After([](Stage<QComboBox>&) {}, false);
    const int renders = list.Renders();
    QVERIFY(renders > 0);
    (void)stage.After([](Stage<QComboBox>& s) { s.Widget().update(); }, false);
    QCOMPARE(list.Renders(), renders);
    (void)stage.After([](Stage<QComboBox>& s) { s.Widget().setCurrentIndex(2); }, false);
    QCOMPARE(list.Renders(), renders + 1);
  }

  // An editable list has a line edit of its own and paints as Qt does.
  void editablePaintsAsQtDoes() {
    Stage<QComboBox> stage = Pictured();
    if (!stage.ScreenAtWidgetScale()) QSKIP("the screen does not use pictures at this factor");
    auto& list = static_cast<PictureComboBox&>(stage.Widget());
    SetUp(list);
    (void)stage.After([](Stage<QComboBox>&) {}, false);
    const int renders = list.Renders();
    (void)stage.After([](Stage<QComboBox>& s) { s.Widget().setEditable(true); }, false);
    QCOMPARE(list.Renders(), renders);
  }
};

int main(int argc, char* argv[]) {
  return RunOffscreen<PictureComboBoxTest>(argc, argv, {800, 600}, TestDpr());
}

#include "tst_picture_combo_box.moc"
