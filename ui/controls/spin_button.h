// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QWidget>

class QAbstractButton;

namespace krivona {

// An up arrow button above a down arrow button. A click fires on release over the arrow;
// holding an arrow repeats the click after 400 ms and then every 100 ms. The spin button is one
// stop of the Tab cycle, as a spin box is: Up and Right (and Plus, "=") click the upper arrow,
// Down and Left (and Minus) the lower one; the arrows take no focus of their own. The focus
// ring is drawn around both arrows.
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
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QAbstractButton* up_ = nullptr;
  QAbstractButton* down_ = nullptr;
};

}  // namespace krivona
