// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/tooltips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include "controls/spin_button.h"

namespace krivona {

namespace {

// Gives the window's controls their tooltips. A table pairs object names with source texts, which
// are only marked for translation and are translated when SetToolTips() runs. It therefore has to
// run after the controls exist and carry their names; a name that is not found is skipped.
struct ToolTip {
  const char* object;
  const char* text;
};

const ToolTip kToolTips[] = {
    {"TrackBar1", QT_TRANSLATE_NOOP("ToolTips", "Масштаб графика, от 1 до 500")},
    {"TrackBar2", QT_TRANSLATE_NOOP("ToolTips", "Период синуса и косинуса: делитель от 25 до 150")},
    {"SpeedButton1",
     QT_TRANSLATE_NOOP("ToolTips", "Назад: точка касания движется по графику влево")},
    {"SpeedButton2", QT_TRANSLATE_NOOP("ToolTips", "Пауза: точка касания стоит на месте")},
    {"SpeedButton3",
     QT_TRANSLATE_NOOP("ToolTips", "Вперёд: точка касания движется по графику вправо")},
    {"CheckBox2",
     QT_TRANSLATE_NOOP("ToolTips", "Одна касательная: каждое нажатие сначала убирает прежние")},
};
const char* const kFaster =
    QT_TRANSLATE_NOOP("ToolTips", "Быстрее: точка касания движется быстрее");
const char* const kSlower =
    QT_TRANSLATE_NOOP("ToolTips", "Медленнее: точка касания движется медленнее");

// The context must match the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup misses and
// returns the source text.
QString Text(const char* source) {
  return QCoreApplication::translate("ToolTips", source);
}

}  // namespace

void SetToolTips(QWidget& window) {
  for (const ToolTip& tip : kToolTips)
    if (auto* widget = window.findChild<QWidget*>(QString::fromLatin1(tip.object)))
      widget->setToolTip(Text(tip.text));
  // The arrows are reached through their owner, not by name, so their two texts stand outside the
  // table.
  if (auto* speed = window.findChild<SpinButton*>(QStringLiteral("SpinButton1"))) {
    speed->UpButton()->setToolTip(Text(kFaster));
    speed->DownButton()->setToolTip(Text(kSlower));
  }
}

}  // namespace krivona
