// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace krivona {

class ImageView;

// The drawing taken out of the window for a worksheet: Ctrl+C puts it on the clipboard as an
// image, Ctrl+S saves it in a file chosen in the standard file dialog (a PNG file unless its name
// asks for another kind that Qt writes, such as JPEG). Both take the part of
// the surface that the window shows, in device pixels, and change neither the picture nor any
// state of the window.
class DrawingExport : public QObject {
  Q_OBJECT

 public:
  // `suggestedName` gives the file name that the save dialog offers, at the moment it opens.
  DrawingExport(QWidget& window, const ImageView& image, std::function<QString()> suggestedName);

  void CopyToClipboard() const;
  void SaveToFile() const;
  // The surface where the drawing's widget shows it, or a null image before the first drawing.
  QImage ShownDrawing() const;
  // The file the user chose in the save dialog, its suffix settled before any question about
  // replacing it; empty when the user cancelled.
  QString ChosenPath() const;

 private:
  QWidget& window_;
  const ImageView& image_;
  std::function<QString()> suggestedName_;
};

// The file name offered for the drawing of a function at a scale, and with the period's divisor
// for a function that has one: the function's name in lower case with every run of other
// characters made one hyphen, then the scale and the period ("кубич-парабола-50.png",
// "синус-50-100.png").
QString DrawingFileName(const QString& functionName, int scale,
                        std::optional<int> period = std::nullopt);

}  // namespace krivona
