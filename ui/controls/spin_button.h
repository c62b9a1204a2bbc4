// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QWidget>

class QAbstractButton;

namespace krivona {

// An up arrow button above a down arrow button. A click fires on release over the arrow;
// holding an arrow repeats the click after 400 ms and then every 100 ms.
class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent);

  QAbstractButton* UpButton() const { return up_; }
  QAbstractButton* DownButton() const { return down_; }

 signals:
  void UpClick();
  void DownClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAbstractButton* up_ = nullptr;
  QAbstractButton* down_ = nullptr;
};

}  // namespace krivona
