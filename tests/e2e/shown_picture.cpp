// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "shown_picture.h"

#include <QDir>
#include <QPainter>
#include <QTest>

#include "expected_picture.h"
#include "image_diff.h"
#include "window_layout.h"

namespace krivona::e2e {

// Compares what a window shows with a picture drawn independently, and puts the difference into
// words. ShownPictureFault reads the geometry and draws the wanted picture once, then grabs and
// compares until the two agree or the deadline passes. Only after that does it save the last grab
// and build the message, in which the Describe overloads format the rectangles.
QString Describe(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString Describe(QPoint p) {
  return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString ShownPictureFault(Desktop& desktop, xcb_window_t window, const QRect& looked,
                          const std::function<QList<QRect>(QSize client)>& controls,
                          const QString& when, const QString& keptAs, QDeadlineTimer deadline) {
  XDisplay& display = desktop.Display();
  const std::optional<QRect> outer = display.OuterGeometry(window);
  const std::optional<QRect> client = display.ClientGeometry(window);
  if (!outer || !client) return QStringLiteral("the window has no geometry");
  // The plot's parameters take the outer size, while the surface drawn on has the client area's
  // size.
  const PlotParams params{outer->width(), outer->height(), 50, 100};
  const ExpectedPicture expected(TFunctionKind::fkParabola, params, client->size());
  const QList<QRect> covered = controls(client->size());
  const QImage want = Masked(expected.Image(), covered);
  // What is seen of the client area, over the wanted picture.
  const QRect visible = client->intersected(looked);
  // From root to client coordinates: with the client area's left edge at -10 and `looked` starting
  // at 0, the visible part starts at column 10 of the picture.
  const QRect visibleInside = visible.translated(-client->topLeft());
  // Starting from a copy of the wanted picture makes the pixels outside the visible part equal by
  // construction, so only what was grabbed can differ.
  const auto over = [&](const QImage& part) {
    QImage shown = want.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.drawImage(visibleInside.topLeft(), part);
    return shown;
  };
  const auto own = [&] { return over(display.GrabWindow(window, visibleInside)); };
  const auto seen = [&] { return desktop.RootShowsScreen() ? over(display.Grab(visible)) : own(); };
  QString difference;
  QImage shown;
  // The test comes last, so one comparison is made even with a deadline that has already passed.
  do {
    shown = seen();
    difference = testing::FirstDifference(Masked(shown, covered), want);
    if (difference.isEmpty()) return {};
    QTest::qWait(25);
  } while (!deadline.hasExpired());
  QString name = keptAs;
  name.replace(u' ', u'-');
  const QString kept = QDir::current().filePath(name + QStringLiteral(".png"));
  shown.save(kept);
  // The window's own pixels tell a compositing window manager's stale copy of the window from a
  // wrong picture drawn by the program.
  QString ownPixels;
  // Without a readable root window, seen() has already compared the window's own pixels, and a
  // second grab would tell nothing new.
  if (desktop.RootShowsScreen()) {
    const QString ownDifference = testing::FirstDifference(Masked(own(), covered), want);
    ownPixels = ownDifference.isEmpty()
                    ? QString::fromLatin1(kOwnPixelsRight)
                    : QStringLiteral("; in the window's own pixels too: ") + ownDifference;
  }
  // ownPixels must stay at the very end: callers recognise a stale copy by the message ending in
  // kOwnPixelsRight.
  return QStringLiteral(
             "%1 picture in the client area %2 of outer %3: %4 (the picture is kept "
             "in %5)%6")
      .arg(when, Describe(*client), Describe(*outer), difference, kept, ownPixels);
}

}  // namespace krivona::e2e
