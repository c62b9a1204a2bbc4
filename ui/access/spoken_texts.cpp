// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "access/spoken_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "curve_rows.h"
#include "graph_value.h"
#include "kinds.h"

namespace krivona {

namespace {

// Builds the sentences a screen reader speaks about the graph, from the function's kind, its
// parameters and a position. Longer texts wrap shorter ones: the stop of the motion contains the
// tangent's text, which contains the point's, which formats its numbers with SpokenNumber.
// Positions come either as columns of the drawing or as abscissas from the origin, and the
// functions that take a column subtract the origin's column before they speak it. Nothing is
// stored between calls, so each text reflects the arguments and the language of the moment.
QString Tr(const char* source) {
  return QCoreApplication::translate("Accessibility", source);
}

// The locale whose decimal sign the spoken numbers take: the window's language.
const char* const kNumberLocale = QT_TRANSLATE_NOOP("Accessibility", "ru_RU");

// Function names and formulas are translated under a context of their own, so looking them up
// through Tr would miss them.
QString KindText(const char* source) {
  return QCoreApplication::translate(kItemTextContext, source);
}

Coord OriginColumn(TFunctionKind kind, const PlotParams& p) {
  return FrameOrigin(kind, p).x;
}

}  // namespace

QString SpokenNumber(Extended value) {
  // Rounded before formatting so that the zero test below sees the final value: -0.004 becomes
  // -0.0, which equals 0.0 and is replaced by it.
  const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
  QLocale locale(Tr(kNumberLocale));
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // No "-0" for what rounds to zero.
  QString text = locale.toString(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // The decimal sign is what stops the loop above, so zeros of the whole part survive: "100,00"
  // shrinks to "100," and then to "100", and "4,20" to "4,2".
  if (text.endsWith(locale.decimalPoint())) text.chop(locale.decimalPoint().size());
  return text;
}

QString PointText(TFunctionKind kind, const PlotParams& p, Coord x) {
  // Empty where the function has no value at x; y and the slope are then left out of the text.
  const auto value = GraphValueFor(kind, x, p);
  if (!value) return Tr(QT_TRANSLATE_NOOP("Accessibility", "x = %1, функция не определена")).arg(x);
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "x = %1, y = %2, наклон %3"))
      .arg(x)
      .arg(SpokenNumber(value->y), SpokenNumber(value->slope));
}

QString KeyboardPointText(TFunctionKind kind, const PlotParams& p, Coord column,
                          int surfaceHeight) {
  const QString point = PointText(kind, p, column - OriginColumn(kind, p));
  const auto row = CurveRow(kind, column, p);
  // CurveRow takes the column itself, not the abscissa. With 400 rows, 0 to 399 are on the
  // drawing, and -1 or 400 adds the remark. Without a row there is nothing to place, so the
  // point's text stands alone.
  if (!row || (*row >= 0 && *row < surfaceHeight)) return point;
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "%1, вне чертежа")).arg(point);
}

QString TangentText(TFunctionKind kind, const PlotParams& p, Coord x0) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Касательная при %1")).arg(PointText(kind, p, x0));
}

QString NoTangentText(TFunctionKind kind, const PlotParams& p, Coord column) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "При x = %1 касательная не строится"))
      .arg(column - OriginColumn(kind, p));
}

QString MotionStartText(Direction direction, std::uint8_t speed) {
  const char* text = direction == Direction::kBackward
                         ? QT_TRANSLATE_NOOP("Accessibility", "Движение назад, скорость %1")
                         : QT_TRANSLATE_NOOP("Accessibility", "Движение вперёд, скорость %1");
  // The speed's 8-bit type promotes to int, so arg writes it as digits and not as a character.
  return Tr(text).arg(speed);
}

QString SpeedText(std::uint8_t speed) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Скорость %1")).arg(speed);
}

QString MotionStopText(TFunctionKind kind, const PlotParams& p, Coord x0) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Остановка. %1")).arg(TangentText(kind, p, x0));
}

QString FormulaText(TFunctionKind kind, const PlotParams& p) {
  QLocale locale(Tr(kNumberLocale));
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString formula = KindText(TraitsOf(kind).formula);
  // The braces keep the placeholders distinct, so "{k}" cannot match inside "{100k}". For k = 2
  // they become 1000, 200 and 2; the base is written with up to six significant digits.
  formula.replace(QLatin1String("{500k}"), QString::number(500 * p.k))
      .replace(QLatin1String("{100k}"), QString::number(100 * p.k))
      .replace(QLatin1String("{k}"), QString::number(p.k))
      .replace(QLatin1String("{s}"), QString::number(p.s))
      .replace(QLatin1String("{b}"), locale.toString(static_cast<double>(Base(p.k)), 'g', 6));
  return formula;
}

QString FunctionText(TFunctionKind kind, const PlotParams& p) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "%1: %2"))
      .arg(KindText(TraitsOf(kind).fullName), FormulaText(kind, p));
}

QString ScaleText(int k) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Масштаб %1")).arg(k);
}

QString PeriodText(int s) {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Период %1")).arg(s);
}

QString DrawingText(TFunctionKind kind, const PlotParams& p, Coord keyboardColumn,
                    int surfaceHeight, bool hasTangent, Coord lastX0) {
  // lastX0 is used only when there is a tangent. Its y and slope are worked out from the current
  // kind and parameters, not remembered from when the tangent was drawn.
  const QString tangent =
      hasTangent ? Tr(QT_TRANSLATE_NOOP("Accessibility", "Последняя точка касания: %1."))
                       .arg(PointText(kind, p, lastX0))
                 : Tr(QT_TRANSLATE_NOOP("Accessibility", "Касательная ещё не построена."));
  return Tr(QT_TRANSLATE_NOOP("Accessibility",
                              "График функции «%1», %2. Точка клавиатуры: %3. %4 Координаты в "
                              "пикселях от начала координат."))
      .arg(KindText(TraitsOf(kind).fullName), FormulaText(kind, p),
           KeyboardPointText(kind, p, keyboardColumn, surfaceHeight), tangent);
}

}  // namespace krivona
