// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The label that paints from a stored picture, on the panel that does the same, against Qt's
// own label on a plain QFrame: a readout whose text changes as it does in the window.
#include <QLabel>

#include "panel.h"
#include "picture_label.h"
#include "side_by_side.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

void SetUp(QLabel& label) {
  QFont font = label.font();
  font.setPixelSize(15);
  font.setBold(true);
  label.setFont(font);
  label.setText(QStringLiteral("0"));
  label.adjustSize();
}

void Apply(const QString& step, Stage<QLabel>& stage) {
  QLabel& label = stage.Widget();
  if (step.startsWith(QLatin1String("text "))) {
    label.setText(step.mid(5));
    label.adjustSize();
  } else if (step.startsWith(QLatin1String("fixed "))) {
    label.setText(step.mid(6));
  } else if (step == QLatin1String("right")) {
    label.resize(120, label.height());
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  } else if (step == QLatin1String("margin")) {
    label.setMargin(3);
    label.adjustSize();
  } else if (step == QLatin1String("rich")) {
    label.setText(QStringLiteral("<b>1</b>.5"));
    label.adjustSize();
  } else {
    QVERIFY2(ApplyCommonStep(step, stage), qPrintable(step));
  }
}

Stage<QLabel> Pictured() {
  return Stage<QLabel>(new Panel(nullptr),
                       [](QWidget* panel) { return new PictureLabel(QString(), panel); }, {0, 0});
}

}  // namespace

class PictureLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatQtDraws_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("at rest") << QStringList{};
    QTest::newRow("readouts, longer and shorter")
        << QStringList{"text 123.456", "text -7.5", "text 1", "text 3.14159265"};
    QTest::newRow("same length, other digits") << QStringList{"fixed 9", "fixed 4", "fixed 7"};
    QTest::newRow("right to left") << QStringList{"text שלום", "text 12"};
    QTest::newRow("aligned right") << QStringList{"right", "fixed 2.5", "fixed 10.25"};
    QTest::newRow("disabled and enabled") << QStringList{"disable", "text 2.5", "enable"};
    QTest::newRow("other palette") << QStringList{"palette", "text 8.75"};
    QTest::newRow("other font") << QStringList{"font 21", "text 1.5", "font 11"};
    QTest::newRow("hover") << QStringList{"hover 2 2", "text 6", "leave"};
    QTest::newRow("a margin, painted as Qt does") << QStringList{"margin", "text 42"};
    QTest::newRow("rich text, painted as Qt does") << QStringList{"rich", "text 5"};
  }

  void showsWhatQtDraws() {
    QFETCH(QStringList, steps);
    Stage<QLabel> pictured = Pictured();
    Stage<QLabel> plain(new QFrame, [](QWidget* panel) { return new QLabel(panel); }, {300, 0});
    for (auto* stage : {&pictured, &plain}) SetUp(stage->Widget());
    QCOMPARE(Differences<QLabel>(pictured, plain, [](Stage<QLabel>&) {}), QString());
    for (const QString& step : steps) {
      const QString differences = Differences<QLabel>(
          pictured, plain, [&step](Stage<QLabel>& stage) { Apply(step, stage); });
      QVERIFY2(differences.isEmpty(), qPrintable(step + QStringLiteral(": ") + differences));
    }
  }

  // A new text paints the label's picture again and leaves the panel's as it is.
  void newTextLeavesThePanel() {
    Stage<QLabel> stage = Pictured();
    if (!stage.ScreenAtWidgetScale()) QSKIP("the screen does not use pictures at this factor");
    auto& label = static_cast<PictureLabel&>(stage.Widget());
    auto& panel = static_cast<Panel&>(stage.Panel());
    SetUp(label);
    (void)stage.After([](Stage<QLabel>&) {}, false);
    const int labels = label.Renders(), panels = panel.Renders();
    QVERIFY(labels > 0 && panels > 0);
    (void)stage.After([](Stage<QLabel>& s) { s.Widget().setText(QStringLiteral("1")); }, false);
    QCOMPARE(label.Renders(), labels + 1);
    QCOMPARE(panel.Renders(), panels);
    (void)stage.After([](Stage<QLabel>& s) { s.Widget().update(); }, false);
    QCOMPARE(label.Renders(), labels + 1);
  }
};

int main(int argc, char* argv[]) {
  return RunOffscreen<PictureLabelTest>(argc, argv, {800, 600}, TestDpr());
}

#include "tst_picture_label.moc"
