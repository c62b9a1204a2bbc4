// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/drawing_export.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

#include "bitmap.h"
#include "controls/image_view.h"
#include "window/error_box.h"

namespace krivona {

DrawingExport::DrawingExport(QWidget& window, const ImageView& image,
                             std::function<QString()> suggestedName)
    : QObject(&window), window_(window), image_(image), suggestedName_(std::move(suggestedName)) {
  setObjectName(QStringLiteral("DrawingExport"));
  auto* copy = new QShortcut(QKeySequence::Copy, &window);
  connect(copy, &QShortcut::activated, this, &DrawingExport::CopyToClipboard);
  auto* save = new QShortcut(QKeySequence::Save, &window);
  connect(save, &QShortcut::activated, this, &DrawingExport::SaveToFile);
}

QImage DrawingExport::ShownDrawing() const {
  const Bitmap* picture = image_.Picture();
  if (!picture) return {};
  // A copy of its own: sharing the surface's pixels would make the next drawing on the surface
  // copy all of it first.
  return picture->Image().copy(QRect(0, 0, image_.DeviceWidth(), image_.DeviceHeight())
                                   .intersected(picture->Image().rect()));
}

void DrawingExport::CopyToClipboard() const {
  const QImage drawing = ShownDrawing();
  if (!drawing.isNull()) QGuiApplication::clipboard()->setImage(drawing);
}

void DrawingExport::SaveToFile() const {
  const QImage drawing = ShownDrawing();
  if (drawing.isNull()) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QString path = QFileDialog::getSaveFileName(&window_, tr("Сохранить чертёж"),
                                              QDir(folder).filePath(suggestedName_()),
                                              tr("Изображения PNG (*.png)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  QImageWriter writer(path, "png");
  if (!writer.write(drawing))
    ShowErrorBox(tr("Не удалось сохранить чертёж в файл «%1»: %2.")
                     .arg(QDir::toNativeSeparators(path), writer.errorString()));
}

QString DrawingFileName(const QString& functionName, int scale, std::optional<int> period) {
  QString stem;
  for (const QChar c : functionName.toLower()) {
    if (c.isLetterOrNumber())
      stem += c;
    else if (!stem.isEmpty() && !stem.endsWith(u'-'))
      stem += u'-';
  }
  if (!stem.isEmpty() && !stem.endsWith(u'-')) stem += u'-';
  stem += QString::number(scale);
  if (period) stem += u'-' + QString::number(*period);
  return stem + QStringLiteral(".png");
}

}  // namespace krivona
