// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The check box that paints from a stored picture against Qt's own, set up as the window's
// "unit tangent" box, in every state it can be put in.
#include <QCheckBox>

#include "panel.h"
#include "picture_check_box.h"
#include "side_by_side.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// Run on both boxes, so that they start from the same text, size, font and state.
void SetUp(QCheckBox& box) {
  box.setText(QStringLiteral("Един. касат."));
  box.resize(97, 17);
  QFont font = box.font();
  font.setPixelSize(13);
  box.setFont(font);
  box.setChecked(true);
}

// Carries out one named step on one stage. Steps not handled here go to ApplyCommonStep(), and one
// it does not accept fails the test with the step's text.
void Apply(const QString& step, Stage<QCheckBox>& stage) {
  QCheckBox& box = stage.Widget();
  if (step == QLatin1String("click")) {
    // Near the left edge and about halfway down the 17 pixel height, over the indicator.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 8));
  } else if (step == QLatin1String("uncheck")) {
    box.setChecked(false);
  } else if (step == QLatin1String("partly")) {
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
  } else if (step.startsWith(QLatin1String("text "))) {
    // Skips the five characters of "text ", so "text Другой" sets "Другой".
    box.setText(step.mid(5));
  } else {
    QVERIFY2(ApplyCommonStep(step, stage), qPrintable(step));
  }
}

}  // namespace

class PictureCheckBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatQtDraws_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("at rest") << QStringList{};
    // Steps build on each other: "partly" leaves tristate on, so the click then takes the box from
    // partly checked to checked, not to unchecked.
    QTest::newRow("checked, unchecked, partly") << QStringList{"uncheck", "partly", "click"};
    QTest::newRow("clicked twice") << QStringList{"click", "click", "leave"};
    QTest::newRow("press and release") << QStringList{"press 6 8", "release 6 8", "leave"};
    QTest::newRow("hover and leave") << QStringList{"hover 6 8", "leave", "hover 60 8", "leave"};
    QTest::newRow("keyboard focus") << QStringList{"focus", "uncheck", "unfocus"};
    QTest::newRow("disabled and enabled") << QStringList{"disable", "uncheck", "enable"};
    QTest::newRow("other palette") << QStringList{"palette", "uncheck"};
    QTest::newRow("other text and size") << QStringList{"text Другой", "resize 60 20", "font 9"};
  }

  void showsWhatQtDraws() {
    QFETCH(QStringList, steps);
    // Made with no text of its own; SetUp() gives it the same text as the plain box.
    Stage<QCheckBox> pictured(new Panel(nullptr),
                              [](QWidget* panel) { return new PictureCheckBox(QString(), panel); },
                              {0, 0});
    Stage<QCheckBox> plain(new QFrame, [](QWidget* panel) { return new QCheckBox(panel); },
                           {300, 0});
    for (auto* stage : {&pictured, &plain}) SetUp(stage->Widget());
    // An empty result means that the two boxes matched; otherwise its text becomes the failure
    // message.
    const QString differences = DifferencesOverSteps(pictured, plain, steps, Apply);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }
};

int main(int argc, char* argv[]) {
  return RunOffscreen<PictureCheckBoxTest>(argc, argv, {800, 600}, TestDpr());
}

#include "tst_picture_check_box.moc"
