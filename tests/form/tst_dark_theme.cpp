// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The direction glyphs, the speed's arrows and the credit line in the theme's text colours:
// under dark palettes their contrast with what they stand on, measured from the rendered pixels,
// is at least 4.5:1; in the default theme the glyphs stay black and the credit line lies on the
// drawing itself.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <optional>

#include "contrast.h"
#include "controls/glyphs.h"
#include "controls/spin_button.h"
#include "form_fixture.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

QPalette Dark(QColor window, QColor text, QColor button, QColor buttonText) {
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, window.darker(120));
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Button, button);
    palette.setColor(group, QPalette::ButtonText, buttonText);
    palette.setColor(group, QPalette::Light, button.lighter(150));
    palette.setColor(group, QPalette::Midlight, button.lighter(125));
    palette.setColor(group, QPalette::Mid, button.darker(120));
    palette.setColor(group, QPalette::Dark, button.darker(150));
    palette.setColor(group, QPalette::Shadow, Qt::black);
  }
  return palette;
}

// What a piece of the screen shows: its ground (the colour of the pixel at `groundAt`, or
// the colour most of its pixels have), and how many of its pixels stand out from that ground by
// at least 4.5:1, with the best contrast.
struct Ink {
  QRgb ground = 0;
  int readable = 0;
  double best = 1;
};
Ink InkOf(const QImage& picture, std::optional<QPoint> groundAt = std::nullopt) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  Ink ink;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) std::tie(ink.ground, most) = std::pair(it.key(), it.value());
  if (groundAt) ink.ground = image.pixel(*groundAt);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double contrast = Contrast(image.pixel(x, y), ink.ground);
      ink.best = std::max(ink.best, contrast);
      ink.readable += contrast >= 4.5;
    }
  return ink;
}

int BlackPixels(const QImage& glyph) {
  int count = 0;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x) count += (glyph.pixel(x, y) & 0xffffff) == 0;
  return count;
}

// The glyph's place on a button, centred; the bevel around it is left out.
QImage GlyphArea(QWidget& button, QSize glyph) {
  const QPoint origin((button.width() - glyph.width()) / 2, (button.height() - glyph.height()) / 2);
  return button.grab().toImage().copy(QRect(origin, glyph));
}

}  // namespace

class DarkThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void contrast_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("default theme") << QPalette() << false;
    QTest::newRow("dark Fusion") << Dark(QColor(53, 53, 53), Qt::white, QColor(53, 53, 53),
                                         Qt::white)
                                 << true;
    QTest::newRow("Adwaita-dark's colours")
        << Dark(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
                QColor(0xee, 0xee, 0xec))
        << true;
  }
  void contrast() {
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QApplication::setPalette(palette);
    ShownForm shown;

    // Every pixel of a glyph's symbol and frame stands out from the face, and nothing else; the
    // glyph's corner is of its transparent colour, where the face shows.
    const struct {
      QWidget* button;
      QImage glyph;
    } glyphs[] = {
        {shown.Button("SpeedButton1"), BackwardGlyph()},
        {shown.Button("SpeedButton2"), PauseGlyph()},
        {shown.Button("SpeedButton3"), ForwardGlyph()},
        {shown.Get<SpinButton>("SpinButton1")->UpButton(), UpArrowGlyph()},
        {shown.Get<SpinButton>("SpinButton1")->DownButton(), DownArrowGlyph()},
    };
    for (const auto& [button, glyph] : glyphs) {
      const QImage area = GlyphArea(*button, glyph.size());
      const Ink ink = InkOf(area, QPoint(0, 0));
      const QString where = button->objectName() + QStringLiteral(" / ") +
                            button->parentWidget()->objectName() +
                            QStringLiteral(": best contrast %1").arg(ink.best);
      QVERIFY2(ink.best >= 4.5, qPrintable(where));
      QVERIFY2(ink.readable == BlackPixels(glyph), qPrintable(where));
      if (!dark) {
        for (int y = 0; y < glyph.height(); ++y)
          for (int x = 0; x < glyph.width(); ++x)
            if ((glyph.pixel(x, y) & 0xffffff) == 0) QCOMPARE(area.pixel(x, y) & 0xffffff, 0u);
      }
    }

    // The credit line as the window shows it, over whatever lies under it.
    const QLabel* credit = shown.Label("Label4");
    const Ink ink = InkOf(shown.form->grab(credit->geometry()).toImage());
    QVERIFY2(ink.best >= 4.5, qPrintable(QStringLiteral("best contrast %1").arg(ink.best)));
    QVERIFY2(ink.readable >= 40, qPrintable(QString::number(ink.readable)));
    // In the default theme it lies on the white drawing; in a dark one on the window's colour.
    QCOMPARE(ink.ground & 0xffffff,
             (dark ? palette.color(QPalette::Window).rgb() : qRgb(255, 255, 255)) & 0xffffff);
  }

  // A theme changed while the program runs reaches the glyphs and the credit line at once.
  void followsAPaletteChange() {
    ShownForm shown;
    const auto changeTheme = [](const QPalette& palette) { QApplication::setPalette(palette); };
    changeTheme(Dark(QColor(53, 53, 53), Qt::white, QColor(53, 53, 53), QColor(230, 230, 230)));
    QWidget* pause = shown.Button("SpeedButton2");
    QCOMPARE(InkOf(GlyphArea(*pause, PauseGlyph().size()), QPoint(0, 0)).readable,
             BlackPixels(PauseGlyph()));
    const QLabel* credit = shown.Label("Label4");
    QCOMPARE(InkOf(shown.form->grab(credit->geometry()).toImage()).ground & 0xffffff,
             qRgb(53, 53, 53) & 0xffffff);
    changeTheme(QPalette());
    QCOMPARE(InkOf(shown.form->grab(credit->geometry()).toImage()).ground & 0xffffff,
             qRgb(255, 255, 255) & 0xffffff);
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<DarkThemeTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_dark_theme.moc"
