// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QString>
#include <cstdint>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "motion.h"
#include "plot_params.h"

namespace krivona {

// What a screen reader says of the drawing, in the window's language (the context
// "Accessibility" of the catalogues). Abscissas and values are pixels from the frame's origin.

// A number rounded to two decimals, without trailing zeros, with the window's decimal sign.
QString SpokenNumber(Extended value);

// The graph at abscissa x: "x = 106, y = 224,72, наклон 4,24", or where the function has no
// value "x = 0, функция не определена".
QString PointText(TFunctionKind kind, const PlotParams& p, Coord x);

// The keyboard point at a column of the drawing, `surfaceHeight` rows high: the point's text,
// and whether the graph's point there lies off the drawing.
QString KeyboardPointText(TFunctionKind kind, const PlotParams& p, Coord column, int surfaceHeight);

// A tangent constructed at abscissa x0.
QString TangentText(TFunctionKind kind, const PlotParams& p, Coord x0);
// A press where the kind's guard lets no tangent be constructed.
QString NoTangentText(TFunctionKind kind, const PlotParams& p, Coord column);

// The motion: its start, a change of its speed, and its stop with the last tangent.
QString MotionStartText(Direction direction, std::uint8_t speed);
QString SpeedText(std::uint8_t speed);
QString MotionStopText(TFunctionKind kind, const PlotParams& p, Coord x0);

// The function's formula for the scale and period of `p` ("y = x² / 50"), and the function by
// its full name and formula.
QString FormulaText(TFunctionKind kind, const PlotParams& p);
QString FunctionText(TFunctionKind kind, const PlotParams& p);
QString ScaleText(int k);
QString PeriodText(int s);

// The drawing's description: the function, the keyboard point and the last point of tangency,
// if a tangent has been constructed.
QString DrawingText(TFunctionKind kind, const PlotParams& p, Coord keyboardColumn,
                    int surfaceHeight, bool hasTangent, Coord lastX0);

}  // namespace krivona
