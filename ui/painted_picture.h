// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QSize>
#include <optional>
#include <utility>

#include "sliced_copy.h"

class QStyle;
class QWidget;

namespace krivona {

// What every picture of a widget's look depends on besides the widget's own state: its size in
// device pixels, the pixel format it is painted in, its style, palette (with the colour group of
// its current state) and font, and the plain colour of the ground it stands on.
class PictureGround {
 public:
  // For a picture that `target`, the widget's painter in its paint event, copies pixel for pixel:
  // nothing when its device pixels do not start on whole device pixels at the whole scale factor
  // of the widget, or when a style sheet paints the widget. `ground` is the plain colour under
  // the widget, or an invalid colour when what shows under it is read from the target.
  static std::optional<PictureGround> For(const QWidget& widget, const QPainter& target,
                                          QColor ground);

  bool operator==(const PictureGround& other) const = default;

  QSize DeviceSize() const { return deviceSize_; }
  qreal Dpr() const { return dpr_; }
  QImage::Format Format() const { return format_; }
  QColor Ground() const { return ground_; }

 private:
  PictureGround() = default;

  QSize deviceSize_;
  qreal dpr_ = 1;
  QImage::Format format_ = QImage::Format_Invalid;
  const QStyle* style_ = nullptr;
  QPalette palette_;
  QPalette::ColorGroup group_ = QPalette::Active;
  QFont font_;
  QColor ground_;
};

// The colour shown under `widget` when it paints nothing: its own filled background when that
// is of one opaque colour; otherwise that of its parent's own plain, opaque ground when the
// widget lies inside the parent's frame and no sibling below it overlaps it; nothing otherwise.
std::optional<QColor> PlainGround(const QWidget& widget);

// What Qt painted under a widget before the widget's own paint, read from the paint's target
// inside each paint region and kept to tell whether it has changed. Qt paints a widget that
// leaves its ground to others again wherever that ground changes, so the copy is whole and
// current from the first paint that covered all of the widget on.
class PaintedGround {
 public:
  enum class Read { kSame, kChanged, kIncomplete };

  // Reads the ground inside `region` (the paint event's) from the target of `painter`, whose
  // device pixels `ground` describes; whether it is what the copy held there, or whether the
  // copy does not yet hold all of the widget's ground.
  Read Take(const QPainter& painter, const QRegion& region, const PictureGround& ground);
  // Copies the ground into `picture`, of the ground's size and format.
  void CopyTo(QImage& picture) const;

 private:
  QImage pixels_;
  bool whole_ = false;
};

// Starts a painter on a picture in the state in which Qt starts one on `widget` in its paint
// event: the widget's foreground pen, background brush and font.
void BeginLikeWidget(QPainter& painter, QImage& picture, const QWidget& widget);

// A picture of a widget's look, or of a part of it, painted again only when something that it
// depends on has changed: the ground and `State`, a value with == that holds everything else the
// look depends on (for Qt's controls, the fields of the style option the widget fills).
template <typename State>
class PaintedPicture {
 public:
  // The picture for `ground` and `state`, painted first by `render(QPainter&)` over the ground's
  // colour unless the stored one was painted for the same.
  template <typename Render>
  const QImage& Update(const QWidget& widget, const PictureGround& ground, const State& state,
                       Render&& render) {
    return Refresh(
        widget, ground, state, [&ground](QImage& picture) { picture.fill(ground.Ground()); },
        std::forward<Render>(render));
  }

  // Copies the picture inside `region`, that of the paint event, to `painter`, the widget's own
  // painter of its paint event.
  template <typename Render>
  void Paint(QPainter& painter, const QRegion& region, const QWidget& widget,
             const PictureGround& ground, const State& state, Render&& render) {
    CopyInSlices(painter, Update(widget, ground, state, std::forward<Render>(render)), region);
  }

  // Paint when `ground` has a colour. Otherwise the picture is painted over a copy of what Qt
  // painted under the widget, and again whenever that has changed; false, with nothing painted,
  // while the copy does not yet hold all of it.
  template <typename Render>
  bool PaintOnGround(QPainter& painter, const QRegion& region, const QWidget& widget,
                     const PictureGround& ground, const State& state, Render&& render) {
    if (!ground.Ground().isValid())
      return PaintOverGround(painter, region, widget, ground, state, std::forward<Render>(render));
    Paint(painter, region, widget, ground, state, std::forward<Render>(render));
    return true;
  }

  // How many times the picture has been painted.
  int Renders() const { return renders_; }

 private:
  // The picture over what Qt painted under the widget, as PaintOnGround says.
  template <typename Render>
  bool PaintOverGround(QPainter& painter, const QRegion& region, const QWidget& widget,
                       const PictureGround& ground, const State& state, Render&& render) {
    switch (under_.Take(painter, region, ground)) {
      case PaintedGround::Read::kIncomplete:
        return false;
      case PaintedGround::Read::kChanged:
        key_.reset();
        break;
      case PaintedGround::Read::kSame:
        break;
    }
    const QImage& picture = Refresh(
        widget, ground, state, [this](QImage& target) { under_.CopyTo(target); },
        std::forward<Render>(render));
    CopyInSlices(painter, picture, region);
    return true;
  }

  // The stored picture, painted again by `paintGround(QImage&)` and `render` unless it was
  // painted for the same ground and state.
  template <typename PaintGround, typename Render>
  const QImage& Refresh(const QWidget& widget, const PictureGround& ground, const State& state,
                        PaintGround&& paintGround, Render&& render) {
    if (key_ && key_->first == ground && key_->second == state) return picture_;
    // A picture of the same size and format is painted over in place: a label whose text
    // changes at every tick of the motion allocates nothing for it.
    if (picture_.size() != ground.DeviceSize() || picture_.format() != ground.Format())
      picture_ = QImage(ground.DeviceSize(), ground.Format());
    picture_.setDevicePixelRatio(ground.Dpr());
    std::forward<PaintGround>(paintGround)(picture_);
    {
      QPainter painter;
      BeginLikeWidget(painter, picture_, widget);
      std::forward<Render>(render)(painter);
    }
    key_.emplace(ground, state);
    ++renders_;
    return picture_;
  }

  std::optional<std::pair<PictureGround, State>> key_;
  PaintedGround under_;
  QImage picture_;
  int renders_ = 0;
};

}  // namespace krivona
