// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

// Two windows, each a raised panel with one control on it: the program's panel and control that
// paint from stored pictures, and Qt's plain ones. Each change is made to both, one window at a
// time (hover and keyboard focus belong to one window at once), and the windows must then show
// the same pixels on the screen and in their grabs. The screen factor comes from KRIVONA_TEST_DPR
// (1 unless set), so that one executable covers whole factors 1 and 2.
#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <type_traits>

#include "image_diff.h"
#include "offscreen_main.h"

namespace krivona::testing {

inline qreal TestDpr() {
  bool ok = false;
  const qreal dpr = qEnvironmentVariable("KRIVONA_TEST_DPR").toDouble(&ok);
  return ok ? dpr : 1;
}

// Lets Qt deliver what is posted, the paints of the windows among it.
inline void SettlePaints() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The colours that a "palette" step gives a panel and so the control on it.
inline QPalette OtherPalette(QPalette palette) {
  palette.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
  palette.setColor(QPalette::Button, QColor(0xc0, 0xc8, 0xd8));
  palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  palette.setColor(QPalette::Highlight, QColor(0x20, 0x90, 0x30));
  palette.setColor(QPalette::Light, QColor(0xff, 0xf0, 0xf0));
  palette.setColor(QPalette::Dark, QColor(0x60, 0x50, 0x50));
  return palette;
}

// A window: a panel of 200 x 70 with a control at (8, 8).
template <typename Control>
class Stage {
 public:
  Stage(QFrame* panel, const std::function<Control*(QWidget*)>& make, QPoint place)
      : panel_(panel), control_(make(panel)) {
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    panel_->resize(200, 70);
    panel_->move(place);
    control_->move(8, 8);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
  }

  QFrame& Panel() { return *panel_; }
  Control& Widget() { return *control_; }

  // Makes this window the active one, applies `step`, lets Qt paint what it changed (and all of
  // it a second time when `whole`, the steady look of a plain control) and returns what the
  // screen shows of the window; keeps the window's grab of that moment.
  QImage After(const std::function<void(Stage&)>& step, bool whole) {
    panel_->activateWindow();
    QApplication::setActiveWindow(panel_.get());
    grab_ = {};
    if (!QTest::qWaitForWindowActive(panel_.get())) return {};
    step(*this);
    SettlePaints();
    if (whole) {
      for (int paint = 0; paint < 2; ++paint) {
        panel_->update();
        control_->update();
        SettlePaints();
      }
    }
    grab_ = panel_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return panel_->screen()
        ->grabWindow(panel_->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // Whether the screen holds the widgets' device pixels; the offscreen platform's own scale factor
  // paints widgets of factor 2 into a screen of factor 1, where no control uses pictures.
  bool ScreenAtWidgetScale() {
    return panel_->screen()->grabWindow(panel_->winId()).size() ==
           panel_->size() * panel_->devicePixelRatioF();
  }

  // The window's grab taken by the last After.
  const QImage& Grab() const { return grab_; }

 private:
  std::unique_ptr<QFrame> panel_;
  Control* control_ = nullptr;
  QImage grab_;
};

// Applies the same step to both windows and names the first pixel in which they differ, on the
// screen or in their grabs; empty when they agree.
template <typename Control>
QString Differences(Stage<Control>& pictured, Stage<Control>& plain,
                    const std::function<void(Stage<Control>&)>& step) {
  const QImage shown = pictured.After(step, false);
  const QImage reference = plain.After(step, true);
  if (shown.isNull() || reference.isNull()) return QStringLiteral("a window did not activate");
  const QString onScreen =
      pictured.ScreenAtWidgetScale() ? FirstDifference(shown, reference) : QString();
  if (!onScreen.isEmpty()) return QStringLiteral("on the screen: ") + onScreen;
  const QString grabbed = FirstDifference(pictured.Grab(), plain.Grab());
  if (!grabbed.isEmpty()) return QStringLiteral("in the grab: ") + grabbed;
  return {};
}

// Compares the two windows as they are, then after each of `steps`, applied to both by `apply`;
// names the first step after which they differ ("at rest" before any step), empty when they
// agree throughout.
template <typename Control>
QString DifferencesOverSteps(
    Stage<Control>& pictured, Stage<Control>& plain, const QStringList& steps,
    std::type_identity_t<void (*)(const QString&, Stage<Control>&)> apply) {
  QString differences = Differences<Control>(pictured, plain, [](Stage<Control>&) {});
  if (!differences.isEmpty()) return QStringLiteral("at rest: ") + differences;
  for (const QString& step : steps) {
    differences = Differences<Control>(
        pictured, plain, [&step, apply](Stage<Control>& stage) { apply(step, stage); });
    if (!differences.isEmpty()) return step + QStringLiteral(": ") + differences;
  }
  return {};
}

// The steps that every control takes the same way; false when `step` is none of them.
template <typename Control>
bool ApplyCommonStep(const QString& step, Stage<Control>& stage) {
  const QStringList words = step.split(QLatin1Char(' '));
  Control& control = stage.Widget();
  const auto number = [&words](int index) { return words.value(index).toInt(); };
  if (words[0] == QLatin1String("hover")) {
    QTest::mouseMove(&control, QPoint(number(1), number(2)));
  } else if (words[0] == QLatin1String("leave")) {
    QTest::mouseMove(&stage.Panel(), QPoint(190, 60));
  } else if (words[0] == QLatin1String("press")) {
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(number(1), number(2)));
  } else if (words[0] == QLatin1String("release")) {
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(number(1), number(2)));
  } else if (words[0] == QLatin1String("focus")) {
    control.setFocus(Qt::TabFocusReason);
  } else if (words[0] == QLatin1String("unfocus")) {
    control.clearFocus();
  } else if (words[0] == QLatin1String("disable")) {
    control.setEnabled(false);
  } else if (words[0] == QLatin1String("enable")) {
    control.setEnabled(true);
  } else if (words[0] == QLatin1String("palette")) {
    stage.Panel().setPalette(OtherPalette(stage.Panel().palette()));
  } else if (words[0] == QLatin1String("resize")) {
    control.resize(number(1), number(2));
  } else if (words[0] == QLatin1String("font")) {
    QFont font = control.font();
    font.setPixelSize(number(1));
    control.setFont(font);
  } else {
    return false;
  }
  return true;
}

}  // namespace krivona::testing
