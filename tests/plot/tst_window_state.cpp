// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include <QStringList>
#include <QTest>

#include "window_state.h"

using namespace krivona;

// Replays short scripts of words such as "tangent 30" or "tick" on a WindowState and checks the
// state they leave behind, with no widget involved. Apply turns one word into calls on the state
// and hands back what they reported. The table test runs each row's script on a fresh state and
// compares six fields plus the joined reports, while hasTangent drives its own state the same way
// and watches one flag. The order of words matters, because each step works on what the earlier
// ones left.
Q_DECLARE_METATYPE(krivona::Direction)
Q_DECLARE_METATYPE(std::optional<krivona::TFunctionKind>)

namespace {

// Half of this, 510, enters the parabola columns expected below, so a new width means reworking
// those rows and the ones at the right edge.
constexpr int kImageWidth = 1020;

// Applies one step by its word; the returned text is what the step's function reported
// ("stop", "changed"), empty when it reports nothing or nothing happened.
QString Apply(WindowState& state, const QString& step) {
  // The first word picks the step and a second one is its argument. A misspelt word matches no
  // branch and reports nothing, so it shows up only if the row's expectations depend on it.
  const QStringList words = step.split(QLatin1Char(' '));
  const QString& what = words[0];
  if (what == QLatin1String("right")) PressRight(state, kImageWidth);
  if (what == QLatin1String("left")) PressOther(state);
  if (what == QLatin1String("release")) Release(state);
  if (what == QLatin1String("backward")) ClickDirection(state, Direction::kBackward, kImageWidth);
  if (what == QLatin1String("pause")) Pause(state);
  if (what == QLatin1String("forward")) ClickDirection(state, Direction::kForward, kImageWidth);
  if (what == QLatin1String("activate")) Activate(state);
  // A bare "tangent" would count as abscissa 0: value(1) gives an empty string when there is no
  // second word, and toLongLong turns that into 0.
  if (what == QLatin1String("tangent"))
    return TangentDrawn(state, words.value(1).toLongLong()) ? QStringLiteral("changed") : QString();
  if (what == QLatin1String("up")) return SpeedUp(state) ? QStringLiteral("changed") : QString();
  if (what == QLatin1String("down"))
    return SpeedDown(state) ? QStringLiteral("changed") : QString();
  if (what == QLatin1String("tick")) {
    // The move comes before the edge test, so the test sees the new column and a tick that crosses
    // the edge reports "stop" itself.
    MoveOneTick(state);
    return StopAtEdge(state, kImageWidth) ? QStringLiteral("stop") : QString();
  }
  return {};
}

}  // namespace

// The window's state through its handlers' steps, from the state of a new window.
class TestWindowState : public QObject {
  Q_OBJECT

 private slots:
  void steps_data() {
    // Rows must stream their values in the order of these columns and with exactly these types,
    // hence the explicit Coord{...} in each row.
    QTest::addColumn<std::optional<TFunctionKind>>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Coord>("animX");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<int>("speed");
    QTest::addColumn<Coord>("lastX0");
    // What each step reported, joined by commas.
    QTest::addColumn<QString>("reports");
    using K = TFunctionKind;
    const auto F = Direction::kForward, B = Direction::kBackward, N = Direction::kNone;
    // Typed as optionals because the stream operator deduces the type from the value; a bare
    // enumerator would not match the "kind" column.
    const std::optional<K> parabola = K::fkParabola, logarithm = K::fkLogarithm;
    QTest::newRow("right press before any tangent")
        << parabola << QStringList{"right"} << Coord{513} << F << false << 0 << Coord{0} << "";
    // 30 + 100 = 130 is the point's column, and the right press starts 3 further on, at 133.
    QTest::newRow("right press from the last point, logarithm")
        << logarithm << QStringList{"tangent 30", "right"} << Coord{133} << F << false << 0
        << Coord{30} << "changed,";
    QTest::newRow("right press during a drag keeps the drag")
        << parabola << QStringList{"left", "right"} << Coord{513} << F << true << 0 << Coord{0}
        << ",";
    QTest::newRow("left press pauses and starts a drag")
        << parabola << QStringList{"right", "left"} << Coord{513} << N << true << 0 << Coord{0}
        << ",";
    QTest::newRow("release ends the drag, also without a press")
        << parabola << QStringList{"left", "release", "release"} << Coord{0} << N << false << 0
        << Coord{0} << ",,";
    // 88 + 510 = 598, and the same 3 columns are added although the motion runs backward: 601.
    QTest::newRow("backward button from the last point")
        << parabola << QStringList{"tangent 88", "backward"} << Coord{601} << B << false << 0
        << Coord{88} << "changed,";
    QTest::newRow("direction button, logarithm: no allowance")
        << logarithm << QStringList{"tangent 30", "forward"} << Coord{130} << F << false << 0
        << Coord{30} << "changed,";
    QTest::newRow("pause leaves the point where it is")
        << parabola << QStringList{"forward", "activate", "tick", "pause"} << Coord{514} << N
        << false << 1 << Coord{0} << ",,,";
    // Eight ups take the speed from 1 to 9. The two ticks together cover 8 columns, 513 to 521, so
    // the step per tick is not the speed itself.
    QTest::newRow("ticks forward at speed 9")
        << parabola << QStringList{"activate", "up", "up", "up",      "up",   "up",
                                   "up",       "up", "up", "forward", "tick", "tick"}
        << Coord{521} << F << false << 9 << Coord{0}
        << ",changed,changed,changed,changed,changed,changed,changed,changed,,,";
    QTest::newRow("ticks backward at speed 1")
        << parabola << QStringList{"tangent -10", "activate", "backward", "tick"} << Coord{502} << B
        << false << 1 << Coord{-10} << "changed,,,";
    // The start is 506 + 510 + 3 = 1019. The first tick reaches 1020, equal to the width, and goes
    // on; the second reaches 1021 and stops, leaving the column past the edge.
    QTest::newRow("a tick onto the right edge goes on, the next stops")
        << parabola << QStringList{"tangent 506", "activate", "forward", "tick", "tick"}
        << Coord{1021} << N << false << 1 << Coord{506} << "changed,,,,stop";
    // The start is -100 + 100 = 0, still inside, so a single tick to -1 is enough to stop.
    QTest::newRow("a tick below column 0 stops")
        << logarithm << QStringList{"activate", "tangent -100", "backward", "tick"} << Coord{-1}
        << N << false << 1 << Coord{-100} << ",changed,,stop";
    QTest::newRow("a paused tick stays") << parabola << QStringList{"activate", "tick"} << Coord{0}
                                         << N << false << 1 << Coord{0} << ",";
    // The direction still becomes forward, though no start column can be worked out.
    QTest::newRow("no kind: the start column stays")
        << std::optional<K>() << QStringList{"tangent 5", "right"} << Coord{0} << F << false << 0
        << Coord{5} << "changed,";
    // The first "tangent 0" reports nothing either, since the readout already starts at 0.
    QTest::newRow("the same abscissa again changes no readout")
        << parabola << QStringList{"tangent 0", "tangent 7", "tangent 7"} << Coord{0} << N << false
        << 0 << Coord{7} << ",changed,";
    QTest::newRow("speed before activation: up to 1, down stays at 0")
        << parabola << QStringList{"down", "up"} << Coord{0} << N << false << 1 << Coord{0}
        << ",changed";
    // Nine ups follow the refused down: eight are reported as changes, and the last, already at 9,
    // is not.
    QTest::newRow("speed stays within 1 to 9")
        << parabola
        << QStringList{"activate", "down", "up", "up", "up", "up", "up", "up", "up", "up", "up"}
        << Coord{0} << N << false << 9 << Coord{0}
        << ",,changed,changed,changed,changed,changed,changed,changed,changed,";
  }

  void steps() {
    QFETCH(std::optional<TFunctionKind>, kind);
    QFETCH(QStringList, steps);
    QFETCH(Coord, animX);
    QFETCH(Direction, direction);
    QFETCH(bool, dragging);
    QFETCH(int, speed);
    QFETCH(Coord, lastX0);
    QFETCH(QString, reports);
    WindowState state;
    state.kind = kind;
    QStringList reported;
    for (const QString& step : steps) reported << Apply(state, step);
    QCOMPARE(state.AnimX, animX);
    QCOMPARE(state.direction, direction);
    QCOMPARE(state.Dragging, dragging);
    QCOMPARE(int(state.Speed), speed);
    QCOMPARE(state.LastX0, lastX0);
    // Silent steps add empty entries, so n steps give n - 1 commas and a report is tied to its
    // step by position.
    QCOMPARE(reported.join(QLatin1Char(',')), reports);
  }

  // The readout's 0 at start is no point of tangency; a tangent at abscissa 0 makes it one.
  void hasTangent() {
    WindowState state;
    QVERIFY(!state.HasTangent);
    // The right press moves the animated column to 513, yet neither that nor the other steps may
    // set the flag.
    for (const char* step : {"right", "tick", "pause", "up"}) Apply(state, QLatin1String(step));
    QVERIFY(!state.HasTangent);
    Apply(state, QStringLiteral("tangent 0"));
    QVERIFY(state.HasTangent);
  }
};

QTEST_APPLESS_MAIN(TestWindowState)
#include "tst_window_state.moc"
