// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "controls/timer.h"

namespace krivona {

Timer::Timer(QObject* parent) : QObject(parent) {
  // The speed table promises intervals down to 10 ms; a coarse timer would blur them.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::OnTimer);
}

void Timer::SetEnabled(bool enabled) {
  if (!enabled) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == timer_.interval()) return;
  // QTimer restarts an active timer with the new interval.
  timer_.setInterval(milliseconds);
}

}  // namespace krivona
