// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QComboBox>
#include <QIcon>
#include <tuple>

#include "painted_picture.h"

class QStyleOptionComboBox;

namespace krivona {

// A pick list that cannot be edited and paints its closed look from a stored picture while that
// look and what shows under it have not changed. An editable list paints as QComboBox does.
class PictureComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit PictureComboBox(QWidget* parent);

  int Renders() const { return picture_.Renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The fields of the style option that QComboBox fills, the icon by its key, and whether the
  // placeholder text is shown in its own colour.
  using State = std::tuple<QRect, int, Qt::LayoutDirection, int, int, bool, QString, qint64, QSize,
                           int, bool>;
  static State StateOf(const QStyleOptionComboBox& option, bool placeholder);

  PaintedPicture<State> picture_;
};

}  // namespace krivona
