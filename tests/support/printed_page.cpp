// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "printed_page.h"

#include <QProcess>
#include <QRect>
#include <cmath>

namespace krivona::testing {

namespace {

// A pixel at least half covered by a stroke of any colour but white; the faint edges that
// anti-aliasing gives a stroke are not.
bool IsInk(QRgb pixel) {
  return qRed(pixel) < 128 || qGreen(pixel) < 128 || qBlue(pixel) < 128;
}

// The smallest rectangle that holds every pixel of ink below row `top`.
QRect InkBelow(const QImage& page, int top) {
  QRect ink;
  for (int y = top; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (IsInk(page.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The first row under the caption's ink that is white across the page.
int BelowCaption(const QImage& page) {
  int y = 0;
  while (y < page.height() && InkBelow(page.copy(0, y, page.width(), 1), 0).isEmpty()) ++y;
  while (y < page.height() && !InkBelow(page.copy(0, y, page.width(), 1), 0).isEmpty()) ++y;
  return y;
}

// Whether two pixels differ by more than a quarter of the range in some channel.
bool Differ(QRgb p, QRgb q) {
  return std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
         std::abs(qBlue(p) - qBlue(q)) > 64;
}

// The share of pixels of `a` that no pixel of `b` next to the same place (a pixel's rounding of
// the scaling either way) is like.
double UnmatchedShare(const QImage& a, const QImage& b) {
  qint64 unmatched = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy)
        for (int dx = -1; dx <= 1 && !matched; ++dx)
          matched =
              b.rect().contains(x + dx, y + dy) && !Differ(a.pixel(x, y), b.pixel(x + dx, y + dy));
      unmatched += !matched;
    }
  return double(unmatched) / (double(a.width()) * a.height());
}

}  // namespace

// The page of a PDF file as poppler draws it at `dpi`, or a null image.
QImage RasterisedPage(const QString& pdf, int dpi) {
  const QString png = pdf + QStringLiteral(".page");
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, png});
  return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString PageText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QString PageShows(const QString& pdf, const QImage& drawing) {
  // First at 72 dpi, one pixel a point, to find the drawing's size on the page, then at the
  // density that gives the drawing its own pixels.
  const QImage coarse = RasterisedPage(pdf, 72);
  if (coarse.isNull()) return QStringLiteral("pdftoppm drew nothing");
  const QRect inkPoints = InkBelow(coarse, BelowCaption(coarse));
  if (inkPoints.isEmpty()) return QStringLiteral("nothing under the caption");
  const int dpi = int(std::lround(72.0 * drawing.width() / inkPoints.width()));
  const QImage page = RasterisedPage(pdf, dpi);
  const QRect ink = InkBelow(page, BelowCaption(page));
  // The proportions, to a pixel of rounding at each edge.
  const double ratio = double(ink.width()) / ink.height();
  const double wanted = double(drawing.width()) / drawing.height();
  if (std::abs(ratio - wanted) > 2.0 / ink.height())
    return QStringLiteral("the drawing is %1 x %2 on the page, the window's %3 x %4")
        .arg(ink.width())
        .arg(ink.height())
        .arg(drawing.width())
        .arg(drawing.height());
  // It fills the printable width (A4 less Qt's default margins) or the height below the
  // caption: at least 80% of the page's width or 75% of its height.
  if (inkPoints.width() < 0.8 * coarse.width() && inkPoints.height() < 0.75 * coarse.height())
    return QStringLiteral("the drawing takes %1 x %2 points of a %3 x %4 page")
        .arg(inkPoints.width())
        .arg(inkPoints.height())
        .arg(coarse.width())
        .arg(coarse.height());
  const QImage printed =
      page.copy(ink).scaled(drawing.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double share = std::max(UnmatchedShare(printed, drawing), UnmatchedShare(drawing, printed));
  qInfo("the printed drawing: %.2f%% of its pixels unmatched", share * 100);
  if (share > 0.01)
    return QStringLiteral("%1% of the printed drawing's pixels differ").arg(share * 100);
  return {};
}

}  // namespace krivona::testing
