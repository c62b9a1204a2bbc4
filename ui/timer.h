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
  // Identifies the current schedule: it changes exactly when the timer is (re)armed.
  int ScheduleId() const { return schedule_; }

 signals:
  void OnTimer();

 private:
  QTimer timer_;
  // Counts armings. QTimer's own id cannot serve: a restarted timer often gets its old id back.
  int schedule_ = 0;
};

}  // namespace krivona
