// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QLabel>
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether QLabel would only draw its text: no frame, margin, indent, picture or text control.
  bool PlainTextOnly() const;
  // The text's place, alignment and drawing flags, and what it draws with.
  using State =
      std::tuple<QString, QRect, int, int, bool, QPalette::ColorRole, Qt::LayoutDirection>;
  State CurrentState() const;

  PaintedPicture<State> picture_;
};

}  // namespace krivona
