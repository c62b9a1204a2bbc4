// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "scale_factor_check.h"

#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "argument_text.h"

namespace krivona {

std::optional<double> RequestedScaleFactor(const char* variable, const QByteArray& value) {
  bool ok = false;
  const double number = value.trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  // QT_FONT_DPI=192 gives 2, and QT_SCALE_FACTOR=2 gives the same.
  return std::strcmp(variable, "QT_FONT_DPI") == 0 ? number / 96 : number;
}

std::optional<QString> ScaleFactorRefusal(const QString& program, const char* variable,
                                          const QByteArray& value) {
  // qgetenv gives an empty value both for an unset variable and for one set to nothing, so neither
  // is refused; a value of blanks goes on and is refused as no number.
  if (value.isEmpty()) return std::nullopt;
  const std::optional<double> factor = RequestedScaleFactor(variable, value);
  // Both ends of the range are allowed: QT_FONT_DPI=3 gives exactly 1/32 and 3072 gives 32, while
  // 3073 is refused.
  if (factor && std::isfinite(*factor) && *factor >= kSmallestScaleFactor &&
      *factor <= kLargestScaleFactor)
    return std::nullopt;
  return QStringLiteral(
             "%1: %2=%3 is refused: the window is drawn at scale factors from 1/32 to "
             "32 only, and is drawn at factor 1")
      .arg(program, QLatin1String(variable), EscapedText(QString::fromLocal8Bit(value)));
}

void RefuseUnusableScaleFactors(const QString& program) {
  for (const char* variable : {"QT_SCALE_FACTOR", "QT_FONT_DPI"}) {
    const std::optional<QString> refusal = ScaleFactorRefusal(program, variable, qgetenv(variable));
    // Each variable is judged alone, so refusing one leaves a usable value of the other in place.
    if (!refusal) continue;
    std::fprintf(stderr, "%s\n", refusal->toLocal8Bit().constData());
    qunsetenv(variable);
  }
  std::fflush(stderr);
}

}  // namespace krivona
