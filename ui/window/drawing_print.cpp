// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/drawing_print.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QWidget>

#include "window/error_box.h"

namespace krivona {

namespace {

// The caption's size in points, and the gap between it and the drawing.
constexpr qreal kCaptionPoints = 11;
constexpr qreal kGapPoints = 6;

}  // namespace

QString DrawingCaption(const DrawingFacts& facts) {
  QString caption = DrawingPrint::tr("%1, масштаб %2").arg(facts.function).arg(facts.scale);
  if (facts.period) caption += DrawingPrint::tr(", период %1").arg(*facts.period);
  if (facts.lastX0)
    caption += DrawingPrint::tr(", последняя точка касания x = %1").arg(*facts.lastX0);
  return caption;
}

bool PrintDrawing(QPrinter& printer, const QImage& drawing, const QString& caption) {
  QPainter painter;
  if (drawing.isNull() || !painter.begin(&printer)) return false;
  // The painter's origin is the printable area's top-left corner.
  const QRectF page(QPointF(), printer.pageRect(QPrinter::DevicePixel).size());
  const qreal pixelsPerPoint = printer.resolution() / 72.0;
  QFont font = painter.font();
  font.setPointSizeF(kCaptionPoints);
  painter.setFont(font);
  const qreal captionHeight = painter.fontMetrics().height();
  painter.drawText(QRectF(page.left(), page.top(), page.width(), captionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  // The drawing under the caption, as large as the rest of the page allows.
  const QRectF room = page.adjusted(0, captionHeight + kGapPoints * pixelsPerPoint, 0, 0);
  const QSizeF size = QSizeF(drawing.size()).scaled(room.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(room.topLeft(), size), drawing);
  return painter.end();
}

DrawingPrint::DrawingPrint(QWidget& window, std::function<QImage()> drawing,
                           std::function<DrawingFacts()> facts,
                           std::function<QString()> documentName)
    : QObject(&window),
      window_(window),
      drawing_(std::move(drawing)),
      facts_(std::move(facts)),
      documentName_(std::move(documentName)) {
  setObjectName(QStringLiteral("DrawingPrint"));
  auto* print = new QShortcut(QKeySequence::Print, &window);
  connect(print, &QShortcut::activated, this, &DrawingPrint::Print);
}

void DrawingPrint::Print() const {
  // Taken before the dialog opens: what the user asked to print is what the window showed.
  const QImage drawing = drawing_();
  if (drawing.isNull()) return;
  const QString caption = DrawingCaption(facts_());
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName_());
  QPrintDialog dialog(&printer, &window_);
  dialog.setWindowTitle(tr("Печать чертежа"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintDrawing(printer, drawing, caption)) {
    const QString where = printer.outputFileName().isEmpty()
                              ? printer.printerName()
                              : QDir::toNativeSeparators(printer.outputFileName());
    ShowErrorBox(tr("Не удалось напечатать чертёж на «%1».").arg(where));
  }
}

}  // namespace krivona
