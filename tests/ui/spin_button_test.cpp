/*
 * Drives a spin button with synthetic mouse input and counts the signals it sends back. One host
 * window holds the button for the whole run; it must be shown before the first test, since the
 * mouse tests send their events to its native window, which exists only from then on. Data
 * functions supply positions relative to the button, and the tests add the button's origin to get
 * window coordinates.
 */
#include "spin_button.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "glyphs.h"
#include "speed_button.h"
#include "widget_tests.h"

using namespace krivona;

// The two halves of the spin button: their arrows, their clicks and their auto-repeat.
class SpinButtonTest : public QObject {
  Q_OBJECT

 public:
  // host_ becomes the parent and deletes the button. The height of 25 is odd, and the click rows
  // expect it to split into 12 rows for the upper half (0 to 11) and 13 for the lower (12 to 24).
  SpinButtonTest() {
    spin_ = new SpinButton(&host_);
    spin_->setGeometry(kOrigin.x(), kOrigin.y(), 15, 25);
    host_.resize(120, 80);
  }

 private slots:
  void initTestCase() {
    host_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host_));
  }

  void halves_data() {
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QImage>("glyph");
    QTest::newRow("upper half") << true << UpArrowGlyph();
    QTest::newRow("lower half") << false << DownArrowGlyph();
  }

  void halves() {
    QFETCH(bool, upper);
    QFETCH(QImage, glyph);
    // Gives null when a half is not a SpeedButton, and the check after it then ends the test
    // before the pointer is used.
    auto* half = qobject_cast<SpeedButton*>(upper ? spin_->UpButton() : spin_->DownButton());
    QVERIFY(half);
    QCOMPARE(half->Glyph(), glyph);
    QVERIFY(!half->isCheckable());
    QVERIFY(half->autoRepeat());
    QCOMPARE(half->autoRepeatDelay(), 400);
    QCOMPARE(half->autoRepeatInterval(), 100);
  }

  // Clicks go through the window, so the halves' layout decides which arrow is hit.
  void clickByPosition_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::newRow("top row of the upper half") << QPoint(7, 0) << QPoint(7, 0) << 1 << 0;
    QTest::newRow("last row of the upper half") << QPoint(1, 11) << QPoint(1, 11) << 1 << 0;
    QTest::newRow("first row of the lower half") << QPoint(13, 12) << QPoint(13, 12) << 0 << 1;
    QTest::newRow("bottom row of the lower half") << QPoint(7, 24) << QPoint(7, 24) << 0 << 1;
    QTest::newRow("moved within the arrow") << QPoint(3, 3) << QPoint(12, 9) << 1 << 0;
    QTest::newRow("released over the other arrow") << QPoint(7, 5) << QPoint(7, 18) << 0 << 0;
    QTest::newRow("released beside the button") << QPoint(7, 18) << QPoint(40, 18) << 0 << 0;
  }

  void clickByPosition() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QSignalSpy upSpy(spin_, &SpinButton::UpClick);
    QSignalSpy downSpy(spin_, &SpinButton::DownClick);
    QWindow* window = host_.windowHandle();
    // The release follows at once, well inside the 400 ms repeat delay, so a click counts once.
    QTest::mousePress(window, Qt::LeftButton, {}, kOrigin + press);
    QTest::mouseMove(window, kOrigin + release);
    QTest::mouseRelease(window, Qt::LeftButton, {}, kOrigin + release);
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
  }

  // Holding an arrow keeps clicking it; only the held arrow's signal fires.
  void holdingRepeats_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("upper");
    QTest::newRow("up arrow held") << QPoint(7, 6) << true;
    QTest::newRow("down arrow held") << QPoint(7, 18) << false;
  }

  void holdingRepeats() {
    QFETCH(QPoint, point);
    QFETCH(bool, upper);
    QSignalSpy upSpy(spin_, &SpinButton::UpClick);
    QSignalSpy downSpy(spin_, &SpinButton::DownClick);
    QSignalSpy& held = upper ? upSpy : downSpy;
    QSignalSpy& other = upper ? downSpy : upSpy;
    QWindow* window = host_.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, kOrigin + point);
    // The wait runs the event loop, which the repeat timer needs. With a 400 ms delay and 100 ms
    // steps the third click is due about 600 ms after the press.
    QTRY_VERIFY_WITH_TIMEOUT(held.count() >= 3, 20000);
    QTest::mouseRelease(window, Qt::LeftButton, {}, kOrigin + point);
    QCOMPARE(other.count(), 0);
  }

 private:
  static constexpr QPoint kOrigin{30, 20};
  QWidget host_;
  SpinButton* spin_ = nullptr;
};

// The test object holds a widget, so the application object must exist before this call.
int RunSpinButtonTest(int argc, char* argv[]) {
  SpinButtonTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "spin_button_test.moc"
