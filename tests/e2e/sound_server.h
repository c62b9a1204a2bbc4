// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

namespace krivona::e2e {

// A PulseAudio server of its own, as a user's desktop runs one: Debian's pulseaudio in a private
// runtime folder and HOME, with no system daemon, no D-Bus and no other client, whose one sink
// is a null sink that plays nothing; its monitor is what the speakers would get. The server
// stays up while idle and is ended by its own id when this goes away.
class SoundServer {
 public:
  static constexpr int kRate = 48000;
  // Nothing, with the reason in error, when the server cannot be brought up in time.
  static std::unique_ptr<SoundServer> Start(QDeadlineTimer deadline, QString& error);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // The server's address, for PULSE_SERVER.
  QString Address() const;
  // What a client of this server is given ("NAME=value"): PULSE_SERVER, and a HOME of its own
  // where the client library may keep its files.
  QStringList ClientSettings() const;

 private:
  SoundServer() = default;
  QTemporaryDir scratch_;
  QProcess server_;
};

// What the null sink plays, recorded from its monitor by parec as 16-bit stereo at kRate, with
// the moment each piece of it arrived on the test's monotonic clock.
class Recording {
 public:
  // Nothing, with the reason in error, when parec cannot start.
  static std::unique_ptr<Recording> Start(const SoundServer& server, QString& error);
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Takes in what has arrived so far.
  void Take();
  // The frames so far, interleaved left and right.
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size() / 2); }
  // The frame that was arriving at `ms` on the clock, and the moment a frame arrived (between
  // the arrivals before and after it).
  std::int64_t FrameAt(qint64 ms) const;
  double ArrivalOf(std::int64_t frame) const;
  // The test's clock that the arrivals are read on, in milliseconds.
  const QElapsedTimer& Clock() const { return clock_; }

 private:
  Recording() = default;
  QProcess parec_;
  QByteArray pending_;
  std::vector<std::int16_t> samples_;
  // After each arrival: the frames so far, and when (ms on clock_, fractional).
  std::vector<std::pair<std::int64_t, double>> arrivals_;
  QElapsedTimer clock_;
};

}  // namespace krivona::e2e
