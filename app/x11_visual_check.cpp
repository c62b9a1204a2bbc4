// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "x11_visual_check.h"

#include "argument_text.h"

namespace krivona {

std::optional<quint32> RequestedVisual(const QByteArray& value) {
  bool ok = false;
  // Base 0 lets the prefix choose the base. A negative number or one beyond 32 bits also clears
  // `ok`.
  const uint id = value.toUInt(&ok, 0);
  return ok ? std::optional<quint32>(id) : std::nullopt;
}

std::optional<QString> VisualRefusal(const QString& program, const QByteArray& value,
                                     const QList<quint32>& screenVisuals) {
  const std::optional<quint32> id = RequestedVisual(value);
  // An empty list of visuals refuses every number.
  if (!id || screenVisuals.contains(*id)) return std::nullopt;
  // The id is shown in hexadecimal beside the user's own text, so -visual 33 is reported as 0x21,
  // the form in which xdpyinfo prints it.
  return QStringLiteral(
             "%1: cannot start: the X screen has no visual %2 (-visual %3); xdpyinfo lists "
             "its visuals")
      .arg(program, QStringLiteral("0x%1").arg(*id, 0, 16),
           EscapedText(QString::fromLocal8Bit(value)));
}

}  // namespace krivona
