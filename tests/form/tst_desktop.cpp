// The window on a desktop: a frame that the window manager delivers or changes after the window
// is shown.
#include <QWindow>

#include "form_fixture.h"
#include "offscreen_main.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// What the offscreen platform does when a window manager changes a window's frame: Qt learns the
// frame at the next geometry change of the window, here a one-pixel move.
void ChangeFrame(TForm1& form, bool framed) {
  QWindow* handle = form.windowHandle();
  handle->setFlag(Qt::FramelessWindowHint, !framed);
  handle->setPosition(handle->position() + QPoint(1, 0));
}

// The window's outer rectangle as the platform knows it now.
QRect Outer(const TForm1& form) {
  return form.windowHandle()->frameGeometry();
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // Every row of the picture, of the first tangent and of the first guides comes from the outer
  // size that the sizing set, whatever frame the window manager puts around the window later.
  // Compared with a window that had its frame from the start.
  void frameChangedAfterShowKeepsTheOuterSize_data() {
    QTest::addColumn<bool>("framed");
    QTest::newRow("frame taken away") << false;
    QTest::newRow("frame delivered after the window was shown") << true;
  }
  void frameChangedAfterShowKeepsTheOuterSize() {
    QFETCH(bool, framed);
    ShownForm late;
    if (framed) {
      ChangeFrame(*late.form, false);
      QTRY_COMPARE(Outer(*late.form), QRect(0, 0, kW, kH));
      QCOMPARE(late.form->size(), QSize(kW, kH));
    }
    ChangeFrame(*late.form, framed);
    QTRY_COMPARE(Outer(*late.form), QRect(0, 0, kW, kH));
    QCOMPARE(late.form->size(), framed ? QSize(kW - 4, kH - 4) : QSize(kW, kH));

    ShownForm reference;
    QCOMPARE(Outer(*reference.form), QRect(0, 0, kW, kH));
    const auto same = [&] {
      return FirstDifference(late.Surface().Image(), reference.Surface().Image());
    };
    QCOMPARE(late.Pixel(700, kH - 100), clGreen);
    QCOMPARE(same(), QString());
    for (ShownForm* shown : {&late, &reference})
      QTest::mouseClick(shown->Image1(), Qt::LeftButton, {}, QPoint(600, 300));
    QCOMPARE(late.Label("Label1")->text(), QStringLiteral("88"));
    QCOMPARE(same(), QString());
    // Straight to each window: both stand at the same place on the screen.
    for (ShownForm* shown : {&late, &reference})
      QTest::mouseMove(shown->form->windowHandle(), QPoint(450, 200));
    QCOMPARE(same(), QString());
  }

  // Once the user has resized the window, a new frame leaves that size alone.
  void frameChangedAfterAUserResizeKeepsTheUsersSize() {
    ShownForm shown;
    shown.form->resize(700, 500);
    QTRY_COMPARE(shown.form->size(), QSize(700, 500));
    ChangeFrame(*shown.form, false);
    QTRY_COMPARE(Outer(*shown.form).size(), QSize(700, 500));
    QTest::qWait(20);
    QCOMPARE(shown.form->size(), QSize(700, 500));
  }
};

KRIVONA_OFFSCREEN_TEST_MAIN(DesktopTest, kScreenWidth, kScreenHeight)

#include "tst_desktop.moc"
