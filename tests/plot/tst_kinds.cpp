// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QSet>
#include <QTest>

#include "curve_rows.h"
#include "curves.h"
#include "kinds.h"
#include "recording_canvas.h"
#include "tangent_rows.h"
#include "tangents.h"

using namespace krivona;
using krivona::testing::RecordingCanvas;

Q_DECLARE_METATYPE(std::optional<krivona::TangentRows>)

namespace {

// A kind that only this test defines: y = 100 |x| div k in the left frame, with no tangent at
// the corner. The kinds' table does not list it, and it carries the parabola's enumerator, whose
// frame and rows differ: a routine that looked a kind up by its enumerator would draw the
// parabola instead.
Row VeeRow(Coord x, Coord originRow, const PlotParams& p) {
  return originRow - (x < 0 ? -x : x) * 100 / p.k;
}

Row VeeLineRow(Coord x0, Coord u, Coord originRow, const PlotParams& p) {
  return originRow - (x0 < 0 ? -u : u) * 100 / p.k;
}

std::optional<TangentRows> VeeTangentRows(Coord x0, Point origin, const PlotParams& p) {
  if (x0 == 0) return std::nullopt;
  return TangentRows{x0, VeeLineRow(x0, -p.W - origin.x, origin.y, p),
                     VeeLineRow(x0, 1 - origin.x, origin.y, p),
                     VeeLineRow(x0, p.W - origin.x, origin.y, p), VeeRow(x0, origin.y, p)};
}

void DrawVee(Canvas& canvas, const PlotParams& p);

constinit const KindTraits kVee{
    .kind = TFunctionKind::fkParabola,
    .itemText = "|x|",
    .name = "vee",
    .frame = &kLeftFrame,
    .hasPoint = &EveryAbscissa,
    .curveRow = &VeeRow,
    .drawCurve = &DrawVee,
    .tangentRows = &VeeTangentRows,
};

void DrawVee(Canvas& canvas, const PlotParams& p) {
  const Point o = BeginCurve(canvas, kVee, p);
  TracePass(canvas, p, kVee, o, o, 0, p.W);
}

// Left frame origin (100, 400).
constexpr PlotParams kScreen{1000, 800, 50, 100};

QString Line(Point from, Point to) {
  return QStringLiteral("line (%1,%2)-(%3,%4) pen=#000000/6")
      .arg(from.x)
      .arg(from.y)
      .arg(to.x)
      .arg(to.y);
}

}  // namespace

// The kinds' table, and the routines that serve every kind taking what they know of one from its
// traits alone.
class TestKinds : public QObject {
  Q_OBJECT

 private slots:
  // Each item of the pick list selects the kind whose row stands there, and the items and the
  // benchmarks' names tell the kinds apart.
  void tableInKindOrder() {
    QSet<QString> items, names;
    for (int index = 0; index < KindCount(); ++index) {
      const std::optional<TFunctionKind> kind = KindFromIndex(index);
      QVERIFY(kind.has_value());
      const KindTraits& traits = TraitsOf(*kind);
      QCOMPARE(static_cast<int>(traits.kind), index);
      items.insert(QString::fromUtf8(traits.itemText));
      const QString name = QString::fromLatin1(traits.name);
      QVERIFY2(!name.isEmpty() && name == name.toLower() && !name.contains(u' '), qPrintable(name));
      names.insert(name);
    }
    QCOMPARE(items.size(), KindCount());
    QCOMPARE(names.size(), KindCount());
    QVERIFY(!KindFromIndex(-1).has_value());
    QVERIFY(!KindFromIndex(KindCount()).has_value());
  }

  // Rows worked out by hand: x0 = 250 gives the line 400 - 2u, x0 = -40 the line 400 + 2u,
  // at u = -1100 (column -W), -99 (column 1) and 900 (column W).
  void kindOfItsOwn_data() {
    QTest::addColumn<Coord>("X");
    QTest::addColumn<Row>("curve");
    QTest::addColumn<std::optional<TangentRows>>("rows");
    QTest::newRow("right of the corner")
        << Coord{350} << Row{-100} << std::optional(TangentRows{250, 2600, 598, -1400, -100});
    QTest::newRow("left of the corner")
        << Coord{60} << Row{320} << std::optional(TangentRows{-40, -1800, 202, 2200, 320});
    QTest::newRow("the corner, guarded") << Coord{100} << Row{400} << std::optional<TangentRows>();
  }
  void kindOfItsOwn() {
    QFETCH(Coord, X);
    QFETCH(Row, curve);
    QFETCH(std::optional<TangentRows>, rows);
    QCOMPARE(CurveRow(kVee, X, kScreen), std::optional(curve));
    QCOMPARE(TangentRowsFor(kVee, X, kScreen), rows);

    RecordingCanvas drawn, expected;
    QCOMPARE(KindTangent<kVee>(drawn, kScreen, X), DrawTangent(expected, kScreen, X, rows));
    QCOMPARE(drawn.Ops(), expected.Ops());
    QCOMPARE(drawn.Ops().isEmpty(), !rows);
  }

  // The curve starts at the kind's own origin and passes through its rows.
  void curveOfItsOwn() {
    RecordingCanvas canvas;
    kVee.drawCurve(canvas, kScreen);
    QStringList expected;
    Point prev{100, 400};
    for (Coord c = 0; c <= kScreen.W; ++c) {
      const Point next{c, *CurveRow(kVee, c, kScreen)};
      expected << Line(prev, next);
      prev = next;
    }
    QCOMPARE(canvas.Ops(), expected);
  }
};

QTEST_APPLESS_MAIN(TestKinds)
#include "tst_kinds.moc"
