// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QTimer>

namespace krivona {

// A repeating timer whose Enabled property is its running state. Enabling a running timer
// keeps its schedule; a new interval re-arms a running timer at once.
class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* parent);

  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool enabled);
  int Interval() const { return timer_.interval(); }
  void SetInterval(int milliseconds);

 signals:
  void OnTimer();

 private:
  QTimer timer_;
};

}  // namespace krivona
