#pragma once

#include <QAbstractButton>
#include <QImage>

namespace krivona {

// A flat toggle button that shows a glyph pixel for pixel, centred, its transparent colour being
// the glyph's bottom-left pixel. Buttons of one exclusive group keep exactly one down.
class SpeedButton : public QAbstractButton {
  Q_OBJECT

 public:
  SpeedButton(const QImage& glyph, QWidget* parent);

  bool Down() const { return isChecked(); }
  // Puts this button down and raises the others of its group; runs no click handler.
  void SetDown(bool down) { setChecked(down); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage glyph_;
};

}  // namespace krivona
