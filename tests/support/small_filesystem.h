// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace krivona::testing {

// A tmpfs of the test's own, where saving can go wrong: mounted (which takes root) on a new
// folder whose name has only lower-case letters, which XTest types without Shift; unmounted and
// removed when it goes.
class SmallFilesystem {
 public:
  SmallFilesystem() = default;
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;
  ~SmallFilesystem() {
    if (mounted_) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path_});
    if (made_) QDir().rmdir(path_);
  }

  // Empty when it is mounted with room for `kilobytes`, else why not.
  QString Mount(int kilobytes) {
    QString name = QStringLiteral("krivona");
    for (int i = 0; i < 8; ++i) name += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    path_ = QDir::temp().filePath(name);
    if (!QDir().mkdir(path_)) return QStringLiteral("cannot make ") + path_;
    made_ = true;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), path_});
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
      return QStringLiteral("a tmpfs cannot be mounted here (%1%2)")
          .arg(mount.errorString(), QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
    mounted_ = true;
    return {};
  }

  QString FilePath(const QString& name) const { return QDir(path_).filePath(name); }
  QStringList Names() const {
    return QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // Fills the filesystem with one file, then leaves `spare` bytes of it free again.
  bool Fill(qint64 spare = 0) {
    const QByteArray path = QFile::encodeName(FilePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const QByteArray chunk(4096, 'x');
    off_t written = 0;
    for (;;) {
      const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
      if (n <= 0) break;
      written += n;
    }
    const bool full = errno == ENOSPC;
    const bool shrunk = ::ftruncate(fd, std::max<off_t>(0, written - spare)) == 0;
    ::close(fd);
    return full && shrunk;
  }

  bool MakeReadOnly() {
    return QProcess::execute(QStringLiteral("mount"),
                             {QStringLiteral("-o"), QStringLiteral("remount,ro"), path_}) == 0;
  }

 private:
  QString path_;
  bool made_ = false;
  bool mounted_ = false;
};

}  // namespace krivona::testing
