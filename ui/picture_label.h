// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QHash>
#include <QLabel>
#include <QMargins>
#include <optional>
#include <tuple>

#include "painted_picture.h"

namespace krivona {

// A label of plain text that paints itself from a stored picture while its text, its look and
// what shows under it have not changed. Other labels (rich text, pictures, a buddy, margins,
// selectable text) paint as QLabel does.
class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  PictureLabel(const QString& text, QWidget* parent);

  int Renders() const { return picture_.Renders(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether QLabel would only draw its text: no frame, margin, indent, picture or text control.
  bool PlainTextOnly() const;
  // The text's place, alignment and drawing flags, and what it draws with.
  using State =
      std::tuple<QString, QRect, int, int, bool, QPalette::ColorRole, Qt::LayoutDirection>;
  State CurrentState() const;

  // What QLabel's size hints for plain text depend on besides the text.
  using SizeKey = std::tuple<QFont, const QStyle*, int, int, int, bool, QMargins, int>;
  SizeKey CurrentSizeKey() const;
  struct Hints {
    QSize size;
    QSize minimum;
  };
  // QLabel's size hints for the current text, laid out once for each text shown since anything
  // else they depend on last changed: a readout that returns to an earlier value is not laid out
  // again to size it.
  const Hints& CurrentHints() const;

  PaintedPicture<State> picture_;
  mutable std::optional<SizeKey> sizeKey_;
  mutable QHash<QString, Hints> hints_;
};

}  // namespace krivona
