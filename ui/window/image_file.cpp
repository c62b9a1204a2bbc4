// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/image_file.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace krivona {

QByteArray ImageFormatOfName(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
  if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) return {};
  // Qt knows "jpg" and "jpeg" both; the one name keeps the two files the same.
  return suffix == "jpg" ? QByteArrayLiteral("jpeg") : suffix;
}

QString WriteImageFile(const QImage& image, const QString& path) {
  const QByteArray format = ImageFormatOfName(path);
  if (format.isEmpty())
    return QCoreApplication::translate(
               "krivona::ImageFile",
               "файлы «.%1» не пишутся; дайте файлу имя на «.png» (или «.jpg», «.bmp»)")
        .arg(QFileInfo(path).suffix());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QImageWriter writer(&file, format);
  // The drawing's thin lines stay sharp.
  if (format == "jpeg") writer.setQuality(95);
  if (!writer.write(image)) {
    // A write the device refused says why better than the writer does.
    const QString reason =
        file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    file.cancelWriting();
    return reason;
  }
  // QSaveFile::commit() overlooks a failure of the last flush and of the sync, which is where a
  // full disk shows: both are done and checked here first.
  if (!file.flush()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (::fsync(file.handle()) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    file.cancelWriting();
    return reason;
  }
  // Only now is the temporary file renamed over the old one.
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace krivona
