// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "sound/tone_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <atomic>
#include <cstdio>

namespace krivona {

namespace {

constexpr int kBytesPerFrame = ToneSynth::kChannels * 2;
// The device's buffer: what is written ahead of the speakers, and so the delay of a change.
constexpr int kBufferMilliseconds = 20;
// How often the feeder tops the buffer up; well under the buffer's length, so it never runs dry.
constexpr int kFeedMilliseconds = 4;

// Qt Multimedia's own warnings while the device opens on the output's thread, which the one line
// of AudioTrace replaces when the device does not open; the other threads' messages go on to
// the handler before.
std::atomic<QtMessageHandler> handlerBefore{nullptr};
std::atomic<QThread*> quietThread{nullptr};

void QuietWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (QThread::currentThread() == quietThread.load()) return;
  if (const QtMessageHandler before = handlerBefore.load()) {
    before(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

class QuietOpening {
 public:
  QuietOpening() {
    quietThread = QThread::currentThread();
    handlerBefore = qInstallMessageHandler(&QuietWhileOpening);
  }
  ~QuietOpening() {
    qInstallMessageHandler(handlerBefore.load());
    quietThread = nullptr;
  }
  QuietOpening(const QuietOpening&) = delete;
  QuietOpening& operator=(const QuietOpening&) = delete;
};

}  // namespace

// Lives on the output's thread: opens the sink there and writes the rendered tone into it.
class ToneFeeder : public QObject {
 public:
  explicit ToneFeeder(std::shared_ptr<ToneOutput::Shared> shared, ToneOutput& output)
      : shared_(std::move(shared)), output_(output) {}

  void Open() {
    if (opened_) return;
    opened_ = true;
    const QuietOpening quiet;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return Fail(QStringLiteral("there is no sound output device"));
    QAudioFormat format;
    format.setSampleRate(ToneOutput::kSampleRate);
    format.setChannelCount(ToneSynth::kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
      return Fail(QStringLiteral("the sound output device %1 takes no 16-bit stereo at 48 kHz")
                      .arg(device.description()));
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(ToneOutput::kSampleRate * kBufferMilliseconds / 1000 * kBytesPerFrame);
    connect(sink_, &QAudioSink::stateChanged, this, [this] {
      if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError)
        Fail(QStringLiteral("the sound output device stopped"));
    });
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError)
      return Fail(
          QStringLiteral("the sound output device %1 cannot be opened").arg(device.description()));
    samples_.resize(static_cast<std::size_t>(sink_->bufferSize() / 2));
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ToneFeeder::Feed);
    timer_->start(kFeedMilliseconds);
    Feed();
  }

 private:
  void Feed() {
    const qsizetype room =
        std::min<qsizetype>(sink_->bytesFree(), static_cast<qsizetype>(samples_.size() * 2));
    const int frames = static_cast<int>(room / kBytesPerFrame);
    if (frames <= 0) return;
    {
      std::lock_guard lock(shared_->mutex);
      shared_->synth.Render(samples_.data(), frames);
    }
    device_->write(reinterpret_cast<const char*>(samples_.data()), qint64{frames} * kBytesPerFrame);
  }

  void Fail(const QString& reason) {
    if (failed_) return;
    failed_ = true;
    if (timer_) timer_->stop();
    if (sink_) sink_->stop();
    emit output_.Unavailable(reason);
  }

  std::shared_ptr<ToneOutput::Shared> shared_;
  ToneOutput& output_;
  bool opened_ = false;
  bool failed_ = false;
  QAudioSink* sink_ = nullptr;
  QIODevice* device_ = nullptr;
  QTimer* timer_ = nullptr;
  std::vector<std::int16_t> samples_;
};

ToneOutput::ToneOutput(QObject* parent) : QObject(parent) {
  thread_.setObjectName(QStringLiteral("Tone"));
}

ToneOutput::~ToneOutput() {
  if (!feeder_) return;
  QMetaObject::invokeMethod(
      feeder_, [feeder = feeder_] { delete feeder; }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void ToneOutput::Open() {
  if (feeder_) return;
  feeder_ = new ToneFeeder(shared_, *this);
  feeder_->moveToThread(&thread_);
  thread_.start();
  QMetaObject::invokeMethod(feeder_, &ToneFeeder::Open);
}

void ToneOutput::Follow(const Note& note) {
  std::lock_guard lock(shared_->mutex);
  shared_->synth.Follow(note);
}

void ToneOutput::Play(const std::vector<Note>& notes, double seconds) {
  std::lock_guard lock(shared_->mutex);
  shared_->synth.Play(notes, seconds);
}

void ToneOutput::StopPhrase() {
  std::lock_guard lock(shared_->mutex);
  shared_->synth.StopPhrase();
}

}  // namespace krivona
