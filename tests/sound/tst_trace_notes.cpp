// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QTest>

#include "trace_notes.h"

using namespace krivona;

Q_DECLARE_METATYPE(krivona::TFunctionKind)

// The notes of the drawing's points; every expected pitch is 220 * 6^((h - 1 - row) / (h - 1))
// worked out by hand for the row, and every row from the kind's formula by hand.
class TestTraceNotes : public QObject {
  Q_OBJECT

 private slots:
  void pitchOfRow_data();
  void pitchOfRow();
  void panOfColumn_data();
  void panOfColumn();
  void graphNote_data();
  void graphNote();
  void graphPhraseSoundsWhereTheParabolaIsOnTheDrawing();
  void tangentPhraseFollowsTheLine();
};

namespace {

// A window of 660 by 544 whose drawing is 660 by 520: the bottom frame's origin is (330, 444),
// the centre frame's (330, 272), the left frame's (100, 272).
constexpr PlotParams kWindow{660, 544, 50, 100};
constexpr QSize kDrawing{660, 520};

}  // namespace

void TestTraceNotes::pitchOfRow_data() {
  QTest::addColumn<double>("row");
  QTest::addColumn<int>("height");
  QTest::addColumn<double>("pitch");
  QTest::newRow("bottom row") << 500.0 << 501 << 220.0;
  QTest::newRow("top row") << 0.0 << 501 << 1320.0;
  QTest::newRow("middle: the geometric mean") << 250.0 << 501 << 538.8877434;
  QTest::newRow("a fifth of the way up") << 400.0 << 501 << 314.8131978;
  QTest::newRow("a drawing one row high") << 0.0 << 1 << 220.0;
  QTest::newRow("above the top: higher still") << -500.0 << 501 << 7920.0;
}

void TestTraceNotes::pitchOfRow() {
  QFETCH(double, row);
  QFETCH(int, height);
  QFETCH(double, pitch);
  QVERIFY2(qAbs(PitchOfRow(row, height) - pitch) < 1e-6,
           qPrintable(QString::number(PitchOfRow(row, height), 'f', 7)));
}

void TestTraceNotes::panOfColumn_data() {
  QTest::addColumn<double>("column");
  QTest::addColumn<int>("width");
  QTest::addColumn<double>("pan");
  QTest::newRow("first column: left") << 0.0 << 101 << 0.0;
  QTest::newRow("last column: right") << 100.0 << 101 << 1.0;
  QTest::newRow("middle") << 50.0 << 101 << 0.5;
  QTest::newRow("a quarter") << 25.0 << 101 << 0.25;
  QTest::newRow("a drawing one column wide") << 0.0 << 1 << 0.5;
}

void TestTraceNotes::panOfColumn() {
  QFETCH(double, column);
  QFETCH(int, width);
  QFETCH(double, pan);
  QCOMPARE(PanOfColumn(column, width), pan);
}

void TestTraceNotes::graphNote_data() {
  QTest::addColumn<TFunctionKind>("kind");
  QTest::addColumn<int>("k");
  QTest::addColumn<qint64>("column");
  QTest::addColumn<bool>("sounding");
  QTest::addColumn<double>("pitch");
  QTest::addColumn<double>("pan");
  QTest::addColumn<bool>("below");
  using K = TFunctionKind;
  // Parabola, y = x^2 / 50 from row 444.
  QTest::newRow("parabola's vertex: on the axis")
      << K::fkParabola << 50 << qint64{330} << true << 285.0179969 << 330.0 / 659 << false;
  QTest::newRow("parabola at x = 50: row 394")
      << K::fkParabola << 50 << qint64{380} << true << 338.7183189 << 380.0 / 659 << false;
  QTest::newRow("parabola at the left edge: row -1734, off")
      << K::fkParabola << 50 << qint64{0} << false << 0.0 << 0.5 << false;
  QTest::newRow("parabola at x = 149: row 0, the top")
      << K::fkParabola << 50 << qint64{479} << true << 1320.0 << 479.0 / 659 << false;
  QTest::newRow("parabola at x = 150: row -6, off")
      << K::fkParabola << 50 << qint64{480} << false << 0.0 << 0.5 << false;
  // Cubic parabola, y = x^3 / 50 / 500 from row 272: x = -100 is 40 below the axis.
  QTest::newRow("cubic left of the origin: below the axis")
      << K::fkCubicParabola << 50 << qint64{230} << true << 449.5557783 << 230.0 / 659 << true;
  // Hyperbola, y = 100 * 50 / x from row 272.
  QTest::newRow("hyperbola at x = 100: row 222")
      << K::fkHyperbola << 50 << qint64{430} << true << 613.3708143 << 430.0 / 659 << false;
  QTest::newRow("hyperbola at x = -100: row 322, below")
      << K::fkHyperbola << 50 << qint64{230} << true << 434.3004744 << 230.0 / 659 << true;
  QTest::newRow("hyperbola's gap at the origin")
      << K::fkHyperbola << 50 << qint64{330} << false << 0.0 << 0.5 << false;
  QTest::newRow("hyperbola at x = 1: row -4728, off")
      << K::fkHyperbola << 50 << qint64{331} << false << 0.0 << 0.5 << false;
  // Logarithm from column 100: no point at x <= 0, and none at all with base 1 (k = 250).
  QTest::newRow("logarithm at its origin")
      << K::fkLogarithm << 50 << qint64{100} << false << 0.0 << 0.5 << false;
  QTest::newRow("logarithm left of its origin")
      << K::fkLogarithm << 50 << qint64{40} << false << 0.0 << 0.5 << false;
  // x = 100: log of 1 is 0 whatever the base, the axis row 272.
  QTest::newRow("logarithm at x = 100: on the axis")
      << K::fkLogarithm << 50 << qint64{200} << true << 516.1271507 << 200.0 / 659 << false;
  QTest::newRow("logarithm with base 1")
      << K::fkLogarithm << 250 << qint64{200} << false << 0.0 << 0.5 << false;
}

void TestTraceNotes::graphNote() {
  QFETCH(TFunctionKind, kind);
  QFETCH(int, k);
  QFETCH(qint64, column);
  QFETCH(bool, sounding);
  QFETCH(double, pitch);
  QFETCH(double, pan);
  QFETCH(bool, below);
  PlotParams p = kWindow;
  p.k = k;
  const Note note = GraphNote(kind, column, p, kDrawing);
  QCOMPARE(note.sounding, sounding);
  if (!sounding) return;
  QVERIFY2(qAbs(note.frequency - pitch) < 1e-6,
           qPrintable(QString::number(note.frequency, 'f', 7)));
  QCOMPARE(note.pan, pan);
  QCOMPARE(note.belowAxis, below);
}

// y = x^2 / 50 from row 444 stays within rows 0 to 519 for |x| <= 149 (149^2 / 50 = 444 in
// integers), columns 181 to 479.
void TestTraceNotes::graphPhraseSoundsWhereTheParabolaIsOnTheDrawing() {
  std::vector<Note> notes(3);
  GraphPhrase(TFunctionKind::fkParabola, kWindow, kDrawing, notes);
  QCOMPARE(notes.size(), std::size_t{660});
  for (std::size_t column = 0; column < notes.size(); ++column)
    QVERIFY2(notes[column].sounding == (column >= 181 && column <= 479),
             qPrintable(QString::number(column)));
  // Falling to the vertex and rising after it.
  QVERIFY(notes[200].frequency > notes[300].frequency);
  QVERIFY(notes[330].frequency < notes[400].frequency);
}

// The parabola's tangent at x = 50 has slope 2: rows 1152 at column 1 and -166 at column 660,
// so row 1152 - 2 (c - 1) at column c, on the drawing from column 318 (row 518) to 577 (row 0).
void TestTraceNotes::tangentPhraseFollowsTheLine() {
  const TangentRows rows{.x0 = 50, .start = 0, .left = 1152, .right = -166, .marker = 394};
  QCOMPARE(TangentLineRow(rows, 380, kWindow), 394.0);
  std::vector<Note> notes;
  TangentPhrase(TFunctionKind::fkParabola, rows, kWindow, kDrawing, notes);
  QCOMPARE(notes.size(), std::size_t{660});
  for (std::size_t column = 0; column < notes.size(); ++column)
    QVERIFY2(notes[column].sounding == (column >= 318 && column <= 577),
             qPrintable(QString::number(column)));
  QVERIFY(qAbs(notes[318].frequency - 220.7608252) < 1e-6);
  QCOMPARE(notes[577].frequency, 1320.0);
  QCOMPARE(notes[577].pan, 577.0 / 659);
  // Below the axis row 444 left of column 355, where the line crosses it.
  QVERIFY(notes[354].belowAxis);
  QVERIFY(!notes[355].belowAxis);
}

QTEST_APPLESS_MAIN(TestTraceNotes)
#include "tst_trace_notes.moc"
