// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "coord.h"

class QPrinter;
class QWidget;

namespace krivona {

// What a printed drawing's caption names: the function as the list shows it, the scale, the
// period's divisor where the function has one (sine and cosine), and the abscissa of the last
// point of tangency as the readout shows it.
struct DrawingFacts {
  QString function;
  int scale = 0;
  std::optional<int> period;
  std::optional<Coord> lastX0;  // absent before the first tangent
};

// The caption line, in the window's language ("Синус, масштаб 50, период 100, последняя точка
// касания x = 12"); before the first tangent it names none.
QString DrawingCaption(const DrawingFacts& facts);

// Paints the drawing on the printer's page, scaled to fit under the caption line with its
// proportions kept, and ends the print job. Returns false when the printer could not be started
// or the job failed.
bool PrintDrawing(QPrinter& printer, const QImage& drawing, const QString& caption);

// Ctrl+P: prints the drawing as the window shows it, with its caption, on a printer (or into a
// PDF file) chosen in Qt's print dialog. A failed print goes to the error box. Neither the
// picture nor any state of the window changes.
class DrawingPrint : public QObject {
  Q_OBJECT

 public:
  // `drawing` gives the picture as the window shows it, `facts` what the caption names, and
  // `documentName` the print job's name, which the dialog also offers for a PDF file.
  DrawingPrint(QWidget& window, std::function<QImage()> drawing,
               std::function<DrawingFacts()> facts, std::function<QString()> documentName);

  void Print() const;

 private:
  QWidget& window_;
  std::function<QImage()> drawing_;
  std::function<DrawingFacts()> facts_;
  std::function<QString()> documentName_;
};

}  // namespace krivona
