// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QSize>
#include <optional>
#include <vector>

#include "coord.h"
#include "extended.h"
#include "function_kind.h"
#include "plot_params.h"
#include "tangent_rows.h"

namespace krivona {

// What the audio trace sounds for one point of the drawing: a pitch for its row, a place between
// the speakers for its column and a timbre for its side of the horizontal axis, or silence.
struct Note {
  bool sounding = false;
  double frequency = 0;  // Hz
  double pan = 0.5;      // 0 the left speaker alone, 1 the right one
  bool belowAxis = false;
  friend bool operator==(const Note&, const Note&) = default;
};

// The pitches span two and a half octaves on a logarithmic scale: the bottom row of the drawing
// sounds kLowestPitch, the top row kHighestPitch (six times higher).
inline constexpr double kLowestPitch = 220;
inline constexpr double kHighestPitch = 1320;

// The pitch of a row of a drawing `height` rows high (rows count down from 0 at the top). Rows
// beyond the drawing get the pitch the scale would give them.
double PitchOfRow(double row, int height);
// Where a column of a drawing `width` columns wide sounds: 0 at the first, 1 at the last.
double PanOfColumn(double column, int width);

// The note of the point at (column, row) of `drawing`, below the axis where its row lies lower
// than `axisRow`; silence where there is no point or it lies off the drawing.
Note NoteAt(double column, std::optional<double> row, Coord axisRow, QSize drawing);

// The note of the graph of `kind` at a column of the drawing.
Note GraphNote(TFunctionKind kind, Coord column, const PlotParams& p, QSize drawing);

// The row of a constructed tangent's line at a column: the line that runs from its left end at
// column 1 to its right end at column W.
double TangentLineRow(const TangentRows& rows, double column, const PlotParams& p);

// The notes of a phrase, one for each column of the drawing from left to right: the graph of a
// kind, and the line of a constructed tangent. The notes go into `notes`, replacing its content.
void GraphPhrase(TFunctionKind kind, const PlotParams& p, QSize drawing, std::vector<Note>& notes);
void TangentPhrase(TFunctionKind kind, const TangentRows& rows, const PlotParams& p, QSize drawing,
                   std::vector<Note>& notes);

// How long the whole graph and a tangent's sweep take from the left edge to the right one.
inline constexpr double kGraphSeconds = 3.0;
inline constexpr double kSweepSeconds = 0.8;

}  // namespace krivona
