// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/glyphs.h"
#include "controls/speed_button.h"
#include "image_diff.h"
#include "offscreen_main.h"

using namespace krivona;

using krivona::testing::FirstDifference;

namespace {

// grab() paints the widget into a pixmap even when it was never shown, so the face tests need no
// window on screen.
QImage Render(SpeedButton& button) {
  return button.grab().toImage();
}

// A glyph made only of its transparent colour: the button shows its bare face.
QImage BlankLike(const QImage& glyph) {
  QImage blank(glyph.size(), QImage::Format_RGB32);
  // The bottom left pixel names the transparent colour; filling the whole image with it, at the
  // glyph's own size, leaves nothing to draw.
  blank.fill(glyph.pixel(0, glyph.height() - 1));
  return blank;
}

// Test data carries these as int, and exclusiveGroup() casts them back.
enum Action { kClick, kSetDown, kSetUp };

}  // namespace

// The glyph on the button face, and the direction buttons' exclusive group.
class SpeedButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void glyphOnFace_data() {
    QTest::addColumn<QImage>("glyph");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("down");
    QTest::newRow("backward, raised") << BackwardGlyph() << QSize(30, 30) << false;
    QTest::newRow("pause, sunken") << PauseGlyph() << QSize(30, 30) << true;
    QTest::newRow("forward, raised") << ForwardGlyph() << QSize(30, 30) << false;
    QTest::newRow("forward, sunken, uneven margins") << ForwardGlyph() << QSize(33, 31) << true;
    QTest::newRow("up arrow on a spin half") << UpArrowGlyph() << QSize(15, 12) << false;
    QTest::newRow("down arrow on a spin half") << DownArrowGlyph() << QSize(15, 13) << true;
  }

  // Pixels of the glyph other than its transparent colour appear unchanged and centred; every
  // other pixel is what the same button shows without a symbol.
  void glyphOnFace() {
    QFETCH(QImage, glyph);
    QFETCH(QSize, size);
    QFETCH(bool, down);
    SpeedButton button(glyph, nullptr);
    SpeedButton bare(BlankLike(glyph), nullptr);
    // Size and state must match on both buttons, so that only the symbol can make their pictures
    // differ.
    for (SpeedButton* b : {&button, &bare}) {
      b->resize(size);
      b->SetDown(down);
    }
    const QImage shown = Render(button);
    const QImage face = Render(bare);
    // Holds only at a device pixel ratio of 1: at 2 the grabbed image would be twice as wide and
    // high.
    QCOMPARE(shown.size(), size);

    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    const QPoint centre(size.width() / 2, size.height() / 2);
    // The expected picture starts from the bare face. If the button painted the transparent
    // colour, both pictures would hold it and the comparison below would pass wrongly. The mask
    // drops alpha, which may differ between the image formats.
    QVERIFY2((face.pixel(centre) & 0xffffff) != (transparent & 0xffffff),
             "the face shows the glyph's transparent colour");

    // Integer division puts the odd pixel of an uneven margin on the right or bottom: a glyph 10
    // wide on a button 33 wide would start at 11 and leave 12 after it.
    const QPoint origin((size.width() - glyph.width()) / 2, (size.height() - glyph.height()) / 2);
    QImage expected = face.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < glyph.height(); ++y) {
      for (int x = 0; x < glyph.width(); ++x) {
        const QPoint at = origin + QPoint(x, y);
        // A glyph larger than the button gets a negative origin; its pixels beyond the edge are
        // skipped.
        if (glyph.pixel(x, y) != transparent && expected.rect().contains(at))
          expected.setPixel(at, glyph.pixel(x, y));
      }
    }
    QCOMPARE(FirstDifference(shown.convertToFormat(QImage::Format_RGB32), expected), QString());
  }

  void faceShowsState() {
    SpeedButton raised(BlankLike(PauseGlyph()), nullptr);
    SpeedButton sunken(BlankLike(PauseGlyph()), nullptr);
    raised.resize(30, 30);
    sunken.resize(30, 30);
    sunken.SetDown(true);
    // Neither button has a visible symbol, so the difference must come from the face itself.
    QVERIFY(Render(raised) != Render(sunken));
  }

  void exclusiveGroup_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("downAfter");
    // Indexed by button, like target and downAfter: 0 backward, 1 pause, 2 forward.
    QTest::addColumn<QList<int>>("clicks");
    // The pause button (1) is down before each row.
    QTest::newRow("click a raised button") << int(kClick) << 0 << 0 << QList<int>{1, 0, 0};
    QTest::newRow("click the other raised button") << int(kClick) << 2 << 2 << QList<int>{0, 0, 1};
    // The click is still signalled, though the exclusive group keeps the button down.
    QTest::newRow("click the down button") << int(kClick) << 1 << 1 << QList<int>{0, 1, 0};
    QTest::newRow("SetDown on a raised button") << int(kSetDown) << 2 << 2 << QList<int>{0, 0, 0};
    QTest::newRow("SetDown on the down button") << int(kSetDown) << 1 << 1 << QList<int>{0, 0, 0};
    // An exclusive group does not let its checked button be raised directly, so button 1 stays
    // down.
    QTest::newRow("raising the down button") << int(kSetUp) << 1 << 1 << QList<int>{0, 0, 0};
  }

  void exclusiveGroup() {
    QFETCH(int, action);
    QFETCH(int, target);
    QFETCH(int, downAfter);
    QFETCH(QList<int>, clicks);

    QWidget panel;
    QButtonGroup group;
    group.setExclusive(true);
    QList<SpeedButton*> buttons;
    // A QSignalSpy cannot be copied, so the list holds pointers.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QImage& glyph : {BackwardGlyph(), PauseGlyph(), ForwardGlyph()}) {
      auto* button = new SpeedButton(glyph, &panel);
      // The size before the append is the button's index: left edges at 5, 41 and 77, six pixels
      // apart.
      button->setGeometry(5 + 36 * int(buttons.size()), 8, 30, 30);
      group.addButton(button);
      buttons.push_back(button);
    }
    // Done before the spies exist, so that they count only what the tested action emits.
    buttons[1]->SetDown(true);
    for (SpeedButton* button : buttons)
      spies.push_back(std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    switch (Action(action)) {
      case kClick:
        QTest::mouseClick(buttons[target], Qt::LeftButton);
        break;
      case kSetDown:
        buttons[target]->SetDown(true);
        break;
      case kSetUp:
        buttons[target]->SetDown(false);
        break;
    }

    for (int i = 0; i < 3; ++i) {
      // Checking all three buttons also proves that exactly one is down.
      QCOMPARE(buttons[i]->Down(), i == downAfter);
      QCOMPARE(spies[i]->count(), clicks[i]);
    }
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<SpeedButtonTest>(argc, argv, {800, 600});
}

#include "tst_speed_button.moc"
