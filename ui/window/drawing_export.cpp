// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/drawing_export.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

#include "bitmap.h"
#include "controls/image_view.h"
#include "window/error_box.h"
#include "window/image_file.h"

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
  const QString path = ChosenPath();
  if (path.isEmpty()) return;
  if (const QString reason = WriteImageFile(drawing, path); !reason.isEmpty())
    ShowErrorBox(tr("Не удалось сохранить чертёж в файл «%1»: %2.")
                     .arg(QDir::toNativeSeparators(path), reason));
}

QString DrawingExport::ChosenPath() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QFileDialog dialog(&window_, tr("Сохранить чертёж"), folder, tr("Изображения PNG (*.png)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog adds the suffix before it asks whether to replace the file.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(suggestedName_());
  if (dialog.exec() != QDialog::Accepted) return {};
  QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  // A dialog of the desktop's may ignore the default suffix: the file it asked about is not the
  // one to be written, so the question is asked again for that one.
  path += QStringLiteral(".png");
  if (QFileInfo::exists(path) &&
      QMessageBox::question(
          &window_, tr("Сохранить чертёж"),
          tr("Файл «%1» уже есть. Заменить его?").arg(QDir::toNativeSeparators(path))) !=
          QMessageBox::Yes)
    return {};
  return path;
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
