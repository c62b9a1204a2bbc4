// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QCheckBox>
#include <QIcon>
#include <tuple>

#include "painted_picture.h"

namespace krivona {

// A check box on a plain ground that paints itself from a stored picture while its look has not
// changed.
class PictureCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  PictureCheckBox(const QString& text, QWidget* parent);

  int Renders() const { return picture_.Renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The fields of the style option that QCheckBox fills; the icon by its key.
  using State = std::tuple<QRect, int, Qt::LayoutDirection, int, QString, qint64, QSize>;

  PaintedPicture<State> picture_;
};

}  // namespace krivona
