// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace krivona {

// The image format that a file name asks for by its suffix ("png", "jpeg" for "a.JPG"), or an
// empty one when Qt cannot write images of that kind.
QByteArray ImageFormatOfName(const QString& path);

// Writes the image into the file in the format its name asks for, through a temporary file in
// the same folder that replaces the file only once all of it is written and on the disk: a file
// already there stays exactly as it was unless the whole new one took its place. Gives an empty
// string on success, else the reason for the user (no space left, no permission, no such
// folder, a kind of file that cannot be written).
QString WriteImageFile(const QImage& image, const QString& path);

}  // namespace krivona
