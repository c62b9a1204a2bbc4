// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <mutex>
#include <vector>

#include "tone_synth.h"

namespace krivona {

class ToneFeeder;

// The audio trace's tone on the speakers: the default output device of Qt Multimedia, opened on
// the first Open() and fed on a thread of its own, a few milliseconds at a time, so that a busy
// window neither delays the tone nor breaks it. The calls that change the tone only take a lock
// for a moment and allocate nothing, except Play() with a longer phrase than any before.
class ToneOutput : public QObject {
  Q_OBJECT

 public:
  explicit ToneOutput(QObject* parent = nullptr);
  ~ToneOutput() override;

  // Opens the output device; later calls do nothing. Returns at once: whether the device opens
  // is told by Unavailable().
  void Open();
  void Follow(const Note& note);
  void Play(const std::vector<Note>& notes, double seconds);
  void StopPhrase();

  // The sample rate the tone is made at.
  static constexpr int kSampleRate = 48000;

 signals:
  // No sound can be played: there is no output device, or it cannot be opened or fails. Sent
  // once at most.
  void Unavailable(const QString& reason);

 private:
  // The tone and the lock that the window's thread and the feeder share.
  struct Shared {
    std::mutex mutex;
    ToneSynth synth{kSampleRate};
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  QThread thread_;
  ToneFeeder* feeder_ = nullptr;
  friend class ToneFeeder;
};

}  // namespace krivona
