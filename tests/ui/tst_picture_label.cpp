// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The label that paints from a stored picture, on the panel that does the same, against Qt's
// own label on a plain QFrame: a readout whose text changes as it does in the window. And the
// same label over a drawing, as the credit line stands on the window's drawing, against Qt's
// label over the same drawing.
#include <QLabel>
#include <QScreen>

#include "image_view.h"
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

// A window whose drawing has a label over it, in the window's credit font.
class DrawingStage {
 public:
  DrawingStage(QLabel* label, QPoint place)
      : window_(std::make_unique<QWidget>()), view_(new ImageView(window_.get())), label_(label) {
    window_->resize(240, 80);
    window_->move(place);
    view_->setGeometry(0, 0, 240, 80);
    label_->setParent(window_.get());
    label_->setText(QStringLiteral("Кривона 1.0"));
    QFont font = label_->font();
    font.setPixelSize(11);
    label_->setFont(font);
    label_->move(10, 30);
    label_->adjustSize();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    Canvas& canvas = view_->GetCanvas();
    canvas.SetPenColor(clWhite);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, view_->DeviceWidth(), view_->DeviceHeight());
    // The label's first paint came before the drawing had pixels to stand on.
    label_->update();
  }

  // Draws a box of `color` from column `x` to `x + width` over the drawing's height.
  void Box(int x, int width, QRgb color) {
    Canvas& canvas = view_->GetCanvas();
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    const auto dpr = static_cast<int>(window_->devicePixelRatioF());
    canvas.Rectangle(x * dpr, 0, (x + width) * dpr, view_->DeviceHeight());
  }

  QLabel& Label() { return *label_; }

  // The window rendered into an image of `scale` device pixels to a pixel, as Qt paints it
  // into a backing store of that scale.
  QImage Rendered(int scale) {
    QImage image(window_->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    window_->render(&image);
    return image;
  }

  // What the screen shows of the window once Qt has painted what changed.
  QImage Shown() {
    SettlePaints();
    return window_->screen()
        ->grabWindow(window_->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  bool ScreenAtWidgetScale() {
    return Shown().size() == window_->size() * window_->devicePixelRatioF();
  }

 private:
  std::unique_ptr<QWidget> window_;
  ImageView* view_;
  QLabel* label_;
};

void Apply(const QString& step, DrawingStage& stage) {
  const QStringList words = step.split(QLatin1Char(' '));
  if (words[0] == QLatin1String("text")) {
    stage.Label().setText(words.mid(1).join(QLatin1Char(' ')));
    stage.Label().adjustSize();
  } else if (words[0] == QLatin1String("box")) {
    stage.Box(words[1].toInt(), words[2].toInt(), words[3].toUInt(nullptr, 16));
  } else if (words[0] == QLatin1String("move")) {
    stage.Label().move(words[1].toInt(), words[2].toInt());
  } else {
    QFAIL(qPrintable(step));
  }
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
    const QString differences = DifferencesOverSteps(pictured, plain, steps, Apply);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
  }

  void overTheDrawingShowsWhatQtDraws_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("at rest") << QStringList{};
    QTest::newRow("a box under part of the text") << QStringList{"box 20 9 2020f0"};
    QTest::newRow("boxes under all of it, then away")
        << QStringList{"box 0 30 ff0000", "box 30 30 00c000", "box 60 30 0000ff", "box 150 9 0"};
    QTest::newRow("new texts over a box")
        << QStringList{"box 12 40 808080", "text 123.456", "text 7", "box 0 200 ffffff"};
    QTest::newRow("moved to another part of the drawing")
        << QStringList{"box 100 60 c0c0ff", "move 110 40", "move 10 30"};
    QTest::newRow("partly beyond the drawing, painted as Qt does")
        << QStringList{"box 200 40 ffc0c0", "move 215 30", "text long credit line"};
  }

  void overTheDrawingShowsWhatQtDraws() {
    QFETCH(QStringList, steps);
    DrawingStage pictured(new PictureLabel(QString(), nullptr), {0, 0});
    DrawingStage plain(new QLabel, {300, 0});
    QCOMPARE(FirstDifference(pictured.Shown(), plain.Shown()), QString());
    for (const QString& step : steps) {
      for (auto* stage : {&pictured, &plain}) Apply(step, *stage);
      const QString differences = FirstDifference(pictured.Shown(), plain.Shown());
      QVERIFY2(differences.isEmpty(), qPrintable(step + QStringLiteral(": ") + differences));
    }
  }

  void renderedAtWholeScales_data() {
    QTest::addColumn<int>("times");
    QTest::newRow("the window's own scale") << 1;
    QTest::newRow("twice that, painted as Qt does") << 2;
  }

  // Rendered into images at a whole multiple of the window's scale factor, the window shows what
  // it shows with Qt's label, text after text; at its own factor, which the offscreen screen
  // does not show at 2, the label reads its ground in device pixels of that factor.
  void renderedAtWholeScales() {
    QFETCH(int, times);
    const int scale = times * static_cast<int>(TestDpr());
    DrawingStage pictured(new PictureLabel(QString(), nullptr), {0, 0});
    DrawingStage plain(new QLabel, {300, 0});
    auto& label = static_cast<PictureLabel&>(pictured.Label());
    const int renders = label.Renders();
    for (const QString& step :
         {QStringLiteral("box 20 9 2020f0"), QStringLiteral("text 123.456"),
          QStringLiteral("box 0 200 ffffff"), QStringLiteral("move 110 40")}) {
      for (auto* stage : {&pictured, &plain}) Apply(step, *stage);
      // A second render copies the picture that the first one painted.
      for (int render = 0; render < 2; ++render) {
        const QString differences =
            FirstDifference(pictured.Rendered(scale), plain.Rendered(scale));
        QVERIFY2(differences.isEmpty(), qPrintable(step + QStringLiteral(": ") + differences));
      }
    }
    if (times == 1) QVERIFY(label.Renders() > renders);
  }

  // Over the drawing the picture is painted again when the pixels under the label change, and
  // only then.
  void overTheDrawingFollowsThePixelsUnderIt() {
    DrawingStage stage(new PictureLabel(QString(), nullptr), {0, 0});
    if (!stage.ScreenAtWidgetScale()) QSKIP("the screen does not use pictures at this factor");
    auto& label = static_cast<PictureLabel&>(stage.Label());
    (void)stage.Shown();
    const int renders = label.Renders();
    QVERIFY(renders > 0);
    stage.Box(150, 20, qRgb(0, 0, 255));
    label.update();
    (void)stage.Shown();
    QCOMPARE(label.Renders(), renders);
    stage.Box(14, 3, qRgb(0, 0, 255));
    (void)stage.Shown();
    QCOMPARE(label.Renders(), renders + 1);
  }

  void sizesAsQtDoes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("readouts, back to an earlier one")
        << QStringList{"text 5", "text -1234", "text 88", "text 5", "text -1234"};
    QTest::newRow("another font, then an earlier text")
        << QStringList{"text 77", "text 1", "font 21", "text 77", "bold", "text 1"};
    QTest::newRow("contents margins, then an earlier text")
        << QStringList{"text 12", "text 3", "margins 3", "text 12"};
    QTest::newRow("word wrap and alignment")
        << QStringList{"text two words", "wrap", "text 4", "text two words", "right"};
    QTest::newRow("rich text, sized as Qt does") << QStringList{"text 9", "rich", "text 9"};
  }

  // A label sizes itself as Qt's own does, text after text.
  void sizesAsQtDoes() {
    QFETCH(QStringList, steps);
    PictureLabel pictured(QString(), nullptr);
    QLabel plain;
    for (QLabel* label : {static_cast<QLabel*>(&pictured), &plain}) SetUp(*label);
    for (const QString& step : steps) {
      for (QLabel* label : {static_cast<QLabel*>(&pictured), &plain}) {
        if (step.startsWith(QLatin1String("text "))) {
          label->setText(step.mid(5));
        } else if (step.startsWith(QLatin1String("font "))) {
          QFont font = label->font();
          font.setPixelSize(step.mid(5).toInt());
          label->setFont(font);
        } else if (step == QLatin1String("bold")) {
          QFont font = label->font();
          font.setBold(!font.bold());
          label->setFont(font);
        } else if (step == QLatin1String("margins 3")) {
          label->setContentsMargins(3, 3, 3, 3);
        } else if (step == QLatin1String("wrap")) {
          label->setWordWrap(true);
        } else if (step == QLatin1String("right")) {
          label->setAlignment(Qt::AlignRight);
        } else if (step == QLatin1String("rich")) {
          label->setText(QStringLiteral("<b>9</b>"));
        }
        label->adjustSize();
      }
      QVERIFY2(pictured.sizeHint() == plain.sizeHint(), qPrintable(step));
      QVERIFY2(pictured.minimumSizeHint() == plain.minimumSizeHint(), qPrintable(step));
      QVERIFY2(pictured.size() == plain.size(), qPrintable(step));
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
