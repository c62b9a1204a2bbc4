// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "trace_notes.h"

#include <cmath>

#include "curve_rows.h"
#include "kinds.h"

namespace krivona {

// Turns points of the drawing into notes: the row sets the pitch, the column the place between the
// speakers. NoteAt does this for graph and tangent alike, with rows from CurveRow or
// TangentLineRow. The phrase functions refill the caller's vector from left to right.
double PitchOfRow(double row, int height) {
  if (height <= 1) return kLowestPitch;
  // The share is 1 at row 0 and 0 at the bottom row, and equal row steps give equal pitch ratios:
  // row 50 of 101 gives 0.5, the geometric mean of both pitches.
  const double up = (height - 1 - row) / (height - 1);
  return kLowestPitch * std::pow(kHighestPitch / kLowestPitch, up);
}

double PanOfColumn(double column, int width) {
  if (width <= 1) return 0.5;
  return column / (width - 1);
}

Note NoteAt(double column, std::optional<double> row, Coord axisRow, QSize drawing) {
  // The row is tested for presence first, so an empty one is not read.
  const bool onDrawing = row && column >= 0 && column <= drawing.width() - 1 && *row >= 0 &&
                         *row <= drawing.height() - 1;
  if (!onDrawing) return {};
  return Note{
      .sounding = true,
      .frequency = PitchOfRow(*row, drawing.height()),
      .pan = PanOfColumn(column, drawing.width()),
      .belowAxis = *row > static_cast<double>(axisRow),
  };
}

Note GraphNote(TFunctionKind kind, Coord column, const PlotParams& p, QSize drawing) {
  const std::optional<Row> row = CurveRow(kind, column, p);
  return NoteAt(static_cast<double>(column),
                row ? std::optional<double>(static_cast<double>(*row)) : std::nullopt,
                FrameOrigin(kind, p).y, drawing);
}

double TangentLineRow(const TangentRows& rows, double column, const PlotParams& p) {
  const double left = static_cast<double>(rows.left);
  const double right = static_cast<double>(rows.right);
  if (p.W <= 1) return left;
  // Column 1 gives left and column W gives right, so column 0 is extrapolated; with W = 101, left
  // 200 and right 100, column 51 gives 150.
  return left + (right - left) * (column - 1) / (p.W - 1);
}

void GraphPhrase(TFunctionKind kind, const PlotParams& p, QSize drawing, std::vector<Note>& notes) {
  notes.clear();
  // Columns without a visible point still add a note, so a note's index stays its column.
  for (Coord column = 0; column < drawing.width(); ++column)
    notes.push_back(GraphNote(kind, column, p, drawing));
}

void TangentPhrase(TFunctionKind kind, const TangentRows& rows, const PlotParams& p, QSize drawing,
                   std::vector<Note>& notes) {
  notes.clear();
  const Coord axisRow = FrameOrigin(kind, p).y;
  for (int column = 0; column < drawing.width(); ++column)
    notes.push_back(NoteAt(column, TangentLineRow(rows, column, p), axisRow, drawing));
}

}  // namespace krivona
