// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QImage>
#include <QString>

namespace krivona::testing {

// A printed PDF file read back with poppler's tools (poppler-utils), which share nothing with
// Qt's PDF writer.

// Its first page as pdftoppm draws it at `dpi`, or a null image.
QImage RasterisedPage(const QString& pdf, int dpi);
// Its text as pdftotext reads it, with runs of white space made one space.
QString PageText(const QString& pdf);
// Empty when the page shows `drawing` under a line of caption, scaled to fill the printable
// width or height with its proportions, the same as the drawing in all but 1% of its pixels;
// otherwise what is wrong.
QString PageShows(const QString& pdf, const QImage& drawing);

}  // namespace krivona::testing
