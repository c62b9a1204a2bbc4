// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "sound_server.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "desktop.h"

namespace krivona::e2e {

namespace {

// The monitor of the sink that the server makes, and how often parec hands on what it records.
constexpr char kSinkName[] = "trace";
constexpr int kParecLatencyMs = 5;

}  // namespace

// Works in stages: look for the programs, make the private folders, launch pulseaudio, then
// question it with pactl until it answers. Each failure sets error and returns null; from the
// moment the object exists, its destructor ends whatever process was launched by then.
std::unique_ptr<SoundServer> SoundServer::Start(QDeadlineTimer deadline, QString& error) {
  // pactl and parec are looked for here too, so that a missing one is reported by name and not as
  // a server that never answers.
  for (const char* program : {"pulseaudio", "pactl", "parec"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
      error = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)")
                  .arg(QString::fromLatin1(program));
      return nullptr;
    }
  std::unique_ptr<SoundServer> server(new SoundServer);
  if (!server->scratch_.isValid()) {
    error = QStringLiteral("no scratch folder for the sound server");
    return nullptr;
  }
  const QDir scratch(server->scratch_.path());
  scratch.mkpath(QStringLiteral("runtime"));
  scratch.mkpath(QStringLiteral("home"));
  // A runtime folder has to be accessible to its owner alone, while mkpath leaves the permissions
  // to the umask.
  QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                     scratch.filePath(QStringLiteral("runtime")));
  environment.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
  for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "PULSE_SERVER"})
    environment.remove(QString::fromLatin1(name));
  server->server_.setProcessEnvironment(environment);
  server->server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Desktop::PrepareChild(server->server_);
  // -n: none of the system's start-up script, only the two modules named here.
  server->server_.start(
      QStringLiteral("pulseaudio"),
      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
       QStringLiteral("--system=no"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1")
           .arg(scratch.filePath(QStringLiteral("runtime/native"))),
       QStringLiteral("-L"),
       QStringLiteral("module-null-sink sink_name=%1 rate=%2")
           .arg(QLatin1String(kSinkName))
           .arg(kRate)});
  // This only tells that the process was launched. Its socket and sink may come later, hence the
  // loop below.
  if (!server->server_.waitForStarted(int(deadline.remainingTime()))) {
    error = QStringLiteral("pulseaudio did not start: %1").arg(server->server_.errorString());
    return nullptr;
  }
  // Up once a client gets its answer.
  QProcessEnvironment clientEnvironment = environment;
  clientEnvironment.insert(QStringLiteral("PULSE_SERVER"), server->Address());
  // Each round runs a fresh pactl; one that has not finished is killed when `info` goes out of
  // scope. The wait is at least 1 ms, because a negative time would mean no limit. Looking for the
  // default sink's name as well as a zero exit code shows that the null sink is loaded, not just
  // that the socket answers.
  while (true) {
    QProcess info;
    info.setProcessEnvironment(clientEnvironment);
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    if (info.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime()))) &&
        info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0 &&
        info.readAllStandardOutput().contains(QByteArray("Default Sink: ") + kSinkName))
      return server;
    // Looked at before the deadline, so that a server that died is reported with its exit code and
    // not as a timeout.
    if (server->server_.state() == QProcess::NotRunning) {
      error =
          QStringLiteral("pulseaudio ended at once with status %1").arg(server->server_.exitCode());
      return nullptr;
    }
    if (deadline.hasExpired()) {
      error = QStringLiteral("pulseaudio did not answer in time");
      return nullptr;
    }
    QTest::qWait(50);
  }
}

SoundServer::~SoundServer() {
  Desktop::End(server_);
}

// Must name the same socket path that Start passes to module-native-protocol-unix.
QString SoundServer::Address() const {
  return QStringLiteral("unix:") + QDir(scratch_.path()).filePath(QStringLiteral("runtime/native"));
}

QStringList SoundServer::ClientSettings() const {
  return {QStringLiteral("PULSE_SERVER=") + Address(),
          QStringLiteral("HOME=") + QDir(scratch_.path()).filePath(QStringLiteral("home"))};
}

// Launches parec on the sink's monitor and hooks its output to Take(), so samples come in while
// the test runs the event loop, or when it calls Take() itself.
std::unique_ptr<Recording> Recording::Start(const SoundServer& server, QString& error) {
  std::unique_ptr<Recording> recording(new Recording);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& setting : server.ClientSettings())
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  QProcess& parec = recording->parec_;
  parec.setProcessEnvironment(environment);
  parec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  Desktop::PrepareChild(parec);
  // Started before parec, so that time 0 lies before the first arrival; FrameAt and ArrivalOf
  // interpolate the first piece from there.
  recording->clock_.start();
  parec.start(QStringLiteral("parec"),
              {QStringLiteral("--device=%1.monitor").arg(QLatin1String(kSinkName)),
               QStringLiteral("--format=s16le"),
               QStringLiteral("--rate=%1").arg(SoundServer::kRate), QStringLiteral("--channels=2"),
               QStringLiteral("--raw"), QStringLiteral("--latency-msec=%1").arg(kParecLatencyMs)});
  if (!parec.waitForStarted(5000)) {
    error = QStringLiteral("parec did not start: %1").arg(parec.errorString());
    return nullptr;
  }
  // The raw pointer stays good when the unique_ptr is moved, as the object itself stays put, and
  // the connection ends with parec_, its own member. Output from before this line waits in the
  // process's buffer for the next Take().
  QObject::connect(&parec, &QProcess::readyReadStandardOutput, &parec,
                   [raw = recording.get()] { raw->Take(); });
  return recording;
}

Recording::~Recording() {
  Desktop::End(parec_);
}

void Recording::Take() {
  const QByteArray arrived = parec_.readAllStandardOutput();
  if (arrived.isEmpty()) return;
  const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
  pending_ += arrived;
  // A frame is 4 bytes, two channels of 2 bytes, and a read may cut one in half. With 10 bytes
  // pending, 8 are taken as 4 samples and 2 wait for the next read. The bytes are copied as they
  // are, so s16le matches a little-endian host.
  const qsizetype whole = pending_.size() / 4 * 4;
  const std::size_t before = samples_.size();
  samples_.resize(before + static_cast<std::size_t>(whole / 2));
  std::memcpy(samples_.data() + before, pending_.constData(), static_cast<std::size_t>(whole));
  pending_.remove(0, whole);
  // Frame counts and times both never decrease from entry to entry, which the binary searches
  // below depend on. A piece that completes no frame repeats the count before it.
  arrivals_.emplace_back(Frames(), now);
}

// Finds the first arrival at or after `ms` and interpolates from the one before. With arrivals of
// 480 frames at 10 ms and 960 at 20 ms, 15 ms gives a share of 0.5 and so frame 720; 25 ms, past
// the last arrival, gives 960.
std::int64_t Recording::FrameAt(qint64 ms) const {
  const auto after =
      std::lower_bound(arrivals_.begin(), arrivals_.end(), double(ms),
                       [](const auto& arrival, double t) { return arrival.second < t; });
  if (after == arrivals_.end()) return Frames();
  // The frames of one arrival are taken to have come in evenly since the arrival before.
  const std::int64_t framesBefore = after == arrivals_.begin() ? 0 : std::prev(after)->first;
  const double timeBefore = after == arrivals_.begin() ? 0 : std::prev(after)->second;
  // The tiny lower bound avoids a division by zero when two arrivals carry the same time.
  const double share = (double(ms) - timeBefore) / std::max(1e-9, after->second - timeBefore);
  return framesBefore + static_cast<std::int64_t>(share * double(after->first - framesBefore));
}

// The inverse of FrameAt, searching by frame count. With the same two arrivals, frame 600 gives 10
// + 10 * 120 / 480 = 12.5 ms. A frame beyond the last gets the last arrival's time, and an empty
// recording gives 0.
double Recording::ArrivalOf(std::int64_t frame) const {
  const auto at =
      std::lower_bound(arrivals_.begin(), arrivals_.end(), frame,
                       [](const auto& arrival, std::int64_t f) { return arrival.first < f; });
  if (at == arrivals_.end()) return arrivals_.empty() ? 0 : arrivals_.back().second;
  const std::int64_t framesBefore = at == arrivals_.begin() ? 0 : std::prev(at)->first;
  const double timeBefore = at == arrivals_.begin() ? 0 : std::prev(at)->second;
  // The divisor can only be zero at the first arrival, when that held no whole frame; later on,
  // the entry before has fewer frames than `frame`.
  return timeBefore + (at->second - timeBefore) * double(frame - framesBefore) /
                          double(std::max<std::int64_t>(1, at->first - framesBefore));
}

}  // namespace krivona::e2e
