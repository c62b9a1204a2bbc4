// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Ctrl+C and Ctrl+S on the real window: the clipboard and the saved file hold the surface as it
// is shown, and neither key changes the picture or what the window's behaviour depends on.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <tuple>

#include "form_fixture.h"
#include "modal_dialog.h"
#include "offscreen_main.h"
#include "window/drawing_export.h"
#include "window_state.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// What the window's behaviour reads: its state, the controls and layers, and the picture.
struct SeenState {
  WindowState window;
  QString readout, speed, kind;
  int scale = 0, period = 0;
  bool periodShown = false, timerOn = false, backward = false, paused = false, forward = false;
  QSize background, snapshot;
  QImage picture;
  // The control that has the focus whenever the window is active.
  const QWidget* focus = nullptr;

  // The braces fill the members by position, so this list must keep the order of the declarations
  // above. Two neighbouring strings or bools swapped here would still compile and only make
  // Difference name the wrong thing.
  static SeenState Of(const ShownForm& shown) {
    return {shown.form->State(),
            shown.Label("Label1")->text(),
            shown.Label("Label3")->text(),
            shown.ComboBox1()->currentText(),
            shown.TrackBar1()->value(),
            shown.TrackBar2()->value(),
            shown.TrackBar2()->isVisible(),
            shown.Timer1()->Enabled(),
            shown.Button("SpeedButton1")->Down(),
            shown.Button("SpeedButton2")->Down(),
            shown.Button("SpeedButton3")->Down(),
            shown.form->BackgroundSize(),
            shown.form->SnapshotSize(),
            shown.Picture(),
            shown.form->focusWidget()};
  }
  // Empty when both are the same; otherwise what differs.
  QString Difference(const SeenState& other) const {
    // std::tie builds tuples of references, so two states are compared member by member without a
    // copy. A member added to WindowState takes part in the comparison only once it is listed
    // here.
    const auto fields = [](const WindowState& w) {
      return std::tie(w.LastX0, w.AnimX, w.Dragging, w.Speed, w.direction, w.Sized, w.kind, w.k,
                      w.s);
    };
    // The checks run in a fixed order and the first mismatch returns, so the message names one
    // cause even when several things changed.
    if (fields(window) != fields(other.window)) return QStringLiteral("the window's state");
    const QString picture = FirstDifference(other.picture, this->picture);
    if (!picture.isEmpty()) return QStringLiteral("picture: ") + picture;
    if (std::tie(readout, speed, kind, scale, period) !=
        std::tie(other.readout, other.speed, other.kind, other.scale, other.period))
      return QStringLiteral("a readout, the list or a slider");
    if (std::tie(periodShown, timerOn, backward, paused, forward) !=
        std::tie(other.periodShown, other.timerOn, other.backward, other.paused, other.forward))
      return QStringLiteral("the period slider's visibility, the timer or the direction buttons");
    if (focus != other.focus) return QStringLiteral("the keyboard focus");
    // The layers are compared by their sizes alone, not by their pixels.
    if (background != other.background || snapshot != other.snapshot)
      return QStringLiteral("the layers");
    return {};
  }
};

// The window after the steps of a row: the picture that the keys must take out.
enum class Scene { kStartUp, kTangentAndGuides, kCubicAtScale7, kMoving, kWindowShrunk };

// Brings a freshly shown form into the scene's state through clicks, list and slider choices and
// ticks. A test calls it before SeenState::Of, so that only the key's own effect can show up as a
// difference.
void Prepare(ShownForm& shown, Scene scene) {
  switch (scene) {
    case Scene::kStartUp:
      break;
    case Scene::kTangentAndGuides:
      QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(400, 300));
      QTest::mouseMove(shown.Image1(), QPoint(600, 300));
      break;
    case Scene::kCubicAtScale7:
      shown.PickKind(1);
      shown.SetScale(7);
      break;
    case Scene::kMoving:
      QTest::mouseClick(shown.Image1(), Qt::RightButton, {}, QPoint(400, 300));
      // The ticks are emitted by hand, three in a row, so the scene does not have to wait for the
      // timer's interval.
      for (int tick = 0; tick < 3; ++tick) emit shown.Timer1()->OnTimer();
      break;
    case Scene::kWindowShrunk:
      // The surface keeps its size; the window shows its top-left part.
      shown.form->resize(600, 400);
      // The click has to lie inside the 600 by 400 window set just before; (300, 200) is its
      // middle.
      QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(300, 200));
      break;
  }
}

// The part of the surface that the drawing's widget shows.
QImage ShownPart(const ShownForm& shown) {
  const QImage& surface = shown.Surface().Image();
  const QRect shownRect(0, 0, shown.Image1()->DeviceWidth(), shown.Image1()->DeviceHeight());
  // QImage::copy pads whatever lies outside the image, so the rectangle is first cut to the
  // surface. The result has pixels of its own and stays as it is when the surface is drawn on
  // later.
  return surface.copy(shownRect.intersected(surface.rect()));
}

void SceneRows() {
  QTest::addColumn<Scene>("scene");
  QTest::newRow("start-up") << Scene::kStartUp;
  QTest::newRow("tangent and guides") << Scene::kTangentAndGuides;
  QTest::newRow("cubic parabola at scale 7") << Scene::kCubicAtScale7;
  QTest::newRow("moving") << Scene::kMoving;
  QTest::newRow("window smaller than the surface") << Scene::kWindowShrunk;
}

// The key goes to the control that has the focus, as a user's key press would, and not straight to
// the form. The shortcut therefore has to work from there.
void PressCtrl(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
}

}  // namespace

// The test table stores Scene in a QVariant, which addColumn and QFETCH need this for. The macro
// specializes a Qt template and so has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Scene)

class DrawingExportTest : public QObject {
  Q_OBJECT

 private slots:
  void copyPutsTheShownPictureOnTheClipboard_data() { SceneRows(); }
  void copyPutsTheShownPictureOnTheClipboard() {
    QFETCH(Scene, scene);
    ShownForm shown;
    Prepare(shown, scene);
    // Empties the clipboard, so that a picture left by an earlier row cannot pass for this row's
    // copy.
    QGuiApplication::clipboard()->clear();
    const SeenState before = SeenState::Of(shown);
    // Taken before the key press, as the reference for both the copy and the later check that the
    // clipboard kept it.
    const QImage shownPart = ShownPart(shown);

    PressCtrl(Qt::Key_C);
    const QImage copied = QGuiApplication::clipboard()->image();
    QString difference = FirstDifference(copied, shownPart);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = before.Difference(SeenState::Of(shown));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The clipboard keeps the picture of the moment of the copy while the user draws on, and
    // the surface keeps its pixels where they are: it shares none with the clipboard, which
    // would make the next drawing copy all of it first.
    const uchar* const pixels = shown.Surface().Image().constBits();
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(700, 200));
    // Makes sure that the click really changed the picture; without a change the two checks below
    // would prove nothing.
    QVERIFY(!FirstDifference(shown.Picture(), before.picture).isEmpty());
    // Drawing on an image that shares its pixels makes Qt detach it to a new buffer, so an
    // unchanged address shows there was no sharing. constBits reads the address without causing a
    // detach itself.
    QCOMPARE(shown.Surface().Image().constBits(), pixels);
    difference = FirstDifference(QGuiApplication::clipboard()->image(), shownPart);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void saveWritesTheShownPictureAsPng_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The dialog's own entry adds no suffix; the program makes the file a PNG by name too.
    QTest::newRow("start-up") << Scene::kStartUp << QStringLiteral("парабола-50.png")
                              << QStringLiteral("a.png") << QStringLiteral("a.png");
    QTest::newRow("tangent and guides")
        << Scene::kTangentAndGuides << QStringLiteral("парабола-50.png")
        << QStringLiteral("worksheet") << QStringLiteral("worksheet.png");
    QTest::newRow("cubic parabola at scale 7")
        << Scene::kCubicAtScale7 << QStringLiteral("кубич-парабола-7.png")
        << QStringLiteral("b.png") << QStringLiteral("b.png");
    QTest::newRow("window smaller than the surface")
        << Scene::kWindowShrunk << QStringLiteral("парабола-50.png") << QStringLiteral("c.png")
        << QStringLiteral("c.png");
  }
  void saveWritesTheShownPictureAsPng() {
    QFETCH(Scene, scene);
    QFETCH(QString, suggested);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ShownForm shown;
    Prepare(shown, scene);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const SeenState before = SeenState::Of(shown);

    QString offered;
    // Set up before the key press, because the dialog is handled while PressCtrl is still running;
    // the next line after it already asks for the result.
    WhenModal<QFileDialog> chooser([&](QFileDialog& dialog) {
      // value(0) gives an empty string when nothing is selected, so a dialog without a suggestion
      // fails the comparison below instead of reading past the list's end.
      offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
      TypeNameAndEnter(dialog, folder.path(), typed);
    });
    PressCtrl(Qt::Key_S);
    QVERIFY(chooser.Handled());
    QCOMPARE(offered, suggested);

    // The image is null both when no file has the expected name and when the file there cannot be
    // read as an image.
    const QImage saved(folder.filePath(written), "PNG");
    QVERIFY2(!saved.isNull(), qPrintable(folder.filePath(written)));
    const QString difference = FirstDifference(saved, ShownPart(shown));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Compared after the dialog has closed, so this also covers the keyboard focus being back on
    // the control that had it.
    const QString changed = before.Difference(SeenState::Of(shown));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }

  // A file that cannot be written is reported in the error box; a cancelled dialog writes
  // nothing and says nothing. Either way the window stays as it was.
  void failedOrCancelledSaveLeavesTheWindowAsItWas_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("folder missing") << false;
    QTest::newRow("cancelled") << true;
  }
  void failedOrCancelledSaveLeavesTheWindowAsItWas() {
    QFETCH(bool, cancel);
    ShownForm shown;
    Prepare(shown, Scene::kTangentAndGuides);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The subfolder is never created in the temporary folder, so opening the file for writing has
    // to fail.
    const QString typed = QStringLiteral("missing/a.png");
    const QString path = folder.filePath(typed);
    const SeenState before = SeenState::Of(shown);

    // Stays empty in the cancelled row, where no error box is expected. It is declared outside the
    // chooser's handler because it must live on after that handler returns.
    std::optional<WhenModal<QMessageBox>> errorBox;
    QString reported;
    WhenModal<QFileDialog> chooser([&](QFileDialog& dialog) {
      if (cancel) return dialog.reject();
      // Armed before the name is entered, since entering it starts the save that brings up the
      // box.
      errorBox.emplace([&](QMessageBox& box) {
        reported = box.text();
        // Closing the box lets the key press return; until then the test would be held up in it.
        box.button(QMessageBox::Ok)->click();
      });
      TypeNameAndEnter(dialog, folder.path(), typed);
    });
    PressCtrl(Qt::Key_S);
    QVERIFY(chooser.Handled());
    // With cancel true the optional is empty, so the left side is false and equals !cancel. With
    // cancel false the box must have been both awaited and handled. The && keeps an empty optional
    // from being dereferenced.
    QCOMPARE(errorBox.has_value() && errorBox->Handled(), !cancel);
    if (!cancel) QVERIFY2(reported.contains(path), qPrintable(reported));
    // Neither a file nor a newly made subfolder may be left behind, in both rows.
    QVERIFY(QDir(folder.path()).isEmpty());
    const QString changed = before.Difference(SeenState::Of(shown));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }

  void fileNameOfTheFunctionAndScale_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("period");  // -1: none
    QTest::addColumn<QString>("name");
    QTest::newRow("one word") << QStringLiteral("Парабола") << 50 << -1
                              << QStringLiteral("парабола-50.png");
    // The capital becomes small, the full stop and the space together become one hyphen, and the
    // scale follows: "кубич-парабола", then "-500".
    QTest::newRow("abbreviation and space") << QStringLiteral("Кубич. парабола") << 500 << -1
                                            << QStringLiteral("кубич-парабола-500.png");
    QTest::newRow("English") << QStringLiteral("Cubic parabola") << 1 << -1
                             << QStringLiteral("cubic-parabola-1.png");
    // No character of this name is kept, and then the hyphen before the scale goes too: "3.png",
    // not "-3.png".
    QTest::newRow("nothing to keep")
        << QStringLiteral(" ./ ") << 3 << -1 << QStringLiteral("3.png");
    // The period comes after the scale: 50, then 100.
    QTest::newRow("sine with its period")
        << QStringLiteral("Синус") << 50 << 100 << QStringLiteral("синус-50-100.png");
    QTest::newRow("cosine in English")
        << QStringLiteral("Cosine") << 500 << 25 << QStringLiteral("cosine-500-25.png");
  }
  void fileNameOfTheFunctionAndScale() {
    QFETCH(QString, function);
    QFETCH(int, scale);
    QFETCH(int, period);
    QFETCH(QString, name);
    // The table holds plain ints, so any negative period is turned into an empty optional here;
    // 100 is passed on as a period of 100.
    QCOMPARE(DrawingFileName(function, scale, period < 0 ? std::nullopt : std::optional(period)),
             name);
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<DrawingExportTest>(argc, argv,
                                                           {kScreenWidth, kScreenHeight});
}

#include "tst_drawing_export.moc"
