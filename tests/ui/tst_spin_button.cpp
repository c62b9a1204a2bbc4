// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "controls/glyphs.h"
#include "controls/speed_button.h"
#include "controls/spin_button.h"

using namespace krivona;

// The two halves of the spin button: their arrows, their clicks and their auto-repeat.
class SpinButtonTest : public QObject {
  Q_OBJECT

 public:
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
    auto* half = qobject_cast<SpeedButton*>(upper ? spin_->UpButton() : spin_->DownButton());
    QVERIFY(half);
    QCOMPARE(half->Glyph(), glyph);
    QVERIFY(!half->isCheckable());
  }

  // One stop for both arrows: the arrow keys click them, the arrows take no focus, and the focus
  // shows as a ring.
  void keysAndFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::newRow("Up") << int(Qt::Key_Up) << 1 << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 1 << 0;
    QTest::newRow("=") << int(Qt::Key_Equal) << 1 << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 1;
    QTest::newRow("Minus") << int(Qt::Key_Minus) << 0 << 1;
    QTest::newRow("Space does nothing") << int(Qt::Key_Space) << 0 << 0;
  }
  void keysAndFocus() {
    QFETCH(int, key);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QVERIFY(spin_->focusPolicy() & Qt::TabFocus);
    QCOMPARE(spin_->UpButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(spin_->DownButton()->focusPolicy(), Qt::NoFocus);
    spin_->clearFocus();
    const QImage unfocused = host_.grab().toImage();
    host_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host_));
    spin_->setFocus(Qt::TabFocusReason);
    QVERIFY(spin_->hasFocus());
    // As after a Tab: the style draws the ring only then.
    host_.setAttribute(Qt::WA_KeyboardFocusChange);
    QVERIFY(host_.grab().toImage() != unfocused);
    QSignalSpy upSpy(spin_, &SpinButton::UpClick);
    QSignalSpy downSpy(spin_, &SpinButton::DownClick);
    QTest::keyClick(spin_, Qt::Key(key));
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
    spin_->clearFocus();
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
    QTest::mousePress(window, Qt::LeftButton, {}, kOrigin + press);
    QTest::mouseMove(window, kOrigin + release);
    QTest::mouseRelease(window, Qt::LeftButton, {}, kOrigin + release);
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
  }

  // Holding an arrow clicks it 400 ms after the press and then every 100 ms; only the held
  // arrow's signal fires. Each arrival time is checked from below, since a click is at most a few
  // milliseconds early while a loaded machine may make it late by any amount; the repeats'
  // typical spacing is also checked from above, with room for lateness.
  void holdingRepeats_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("upper");
    QTest::newRow("up arrow held") << QPoint(7, 6) << true;
    QTest::newRow("down arrow held") << QPoint(7, 18) << false;
  }

  void holdingRepeats() {
    QFETCH(QPoint, point);
    QFETCH(bool, upper);
    QElapsedTimer clock;
    QList<qint64> clicks;
    QObject recording;  // ends the recording when the test function returns, even early
    connect(spin_, upper ? &SpinButton::UpClick : &SpinButton::DownClick, &recording,
            [&] { clicks << clock.elapsed(); });
    QSignalSpy other(spin_, upper ? &SpinButton::DownClick : &SpinButton::UpClick);
    QWindow* window = host_.windowHandle();
    clock.start();
    QTest::mousePress(window, Qt::LeftButton, {}, kOrigin + point);
    QTRY_VERIFY_WITH_TIMEOUT(clicks.size() >= 5, 20000);
    const QList<qint64> repeats = clicks;
    QTest::mouseRelease(window, Qt::LeftButton, {}, kOrigin + point);
    QCOMPARE(other.count(), 0);

    QStringList texts;
    QList<qint64> gaps;
    for (qsizetype i = 0; i < repeats.size(); ++i) {
      texts << QString::number(repeats[i]);
      if (i > 0) gaps << repeats[i] - repeats[i - 1];
    }
    const QByteArray times = ("clicks at " + texts.join(", ") + " ms after the press").toUtf8();
    QVERIFY2(repeats.first() >= kDelayMs - kEarlyMs, times.constData());
    for (const qint64 gap : gaps) QVERIFY2(gap >= kIntervalMs - kEarlyMs, times.constData());
    std::sort(gaps.begin(), gaps.end());
    QVERIFY2(gaps[gaps.size() / 2] < 2 * kIntervalMs, times.constData());
  }

 private:
  static constexpr QPoint kOrigin{30, 20};
  static constexpr qint64 kDelayMs = 400;
  static constexpr qint64 kIntervalMs = 100;
  // Qt's coarse timers, which repeat the clicks, may fire up to 5% early; this is more than that.
  static constexpr qint64 kEarlyMs = 40;
  QWidget host_;
  SpinButton* spin_ = nullptr;
};

QTEST_MAIN(SpinButtonTest)

#include "tst_spin_button.moc"
