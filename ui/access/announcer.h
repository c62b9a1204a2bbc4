// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace krivona {

// Says a short text to a screen reader at once, whichever control has the focus: news that
// shows only on the drawing (a tangent, the motion and its speed, the keyboard point's move).
// To AT-SPI it is a notification of the window that is shown anew with each text; Orca speaks
// it as "notification" and the text, and keeps it in its list of notifications. Nothing is sent
// while no reader listens.
class Announcer : public QObject {
  Q_OBJECT

 public:
  // `window` is the program's window, the notification's parent for a reader.
  explicit Announcer(QWidget& window);

  void Say(const QString& text);
  // The text said last, which a reader reads as the notification's name.
  const QString& LastText() const { return text_; }
  QWidget& Window() const { return window_; }

 private:
  QWidget& window_;
  QString text_;
};

}  // namespace krivona
