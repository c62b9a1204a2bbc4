// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program on a real X server: Xvfb, with openbox and without, at scale factors 1 and
// 2. Everything is looked at from outside the process (window properties, frame extents, the
// screen's pixels) and driven by synthetic input, and every expected pixel comes from the
// project's own plot routines.
//
// Each desktop is started once and shared by the steps below, which run in their order of
// declaration; a step started alone brings its desktop and program up itself.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "colors.h"
#include "desktop.h"
#include "expected_picture.h"
#include "image_diff.h"
#include "keysyms.h"
#include "program.h"
#include "run_budget.h"
#include "tangent_rows.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

struct DesktopRow {
  const char* name;
  DesktopSetup setup;
  bool screenshots;  // the README's pictures are taken here
};

const DesktopRow kDesktops[] = {
    {"openbox 1280x1024", {{1280, 1024}, "openbox", 1}, true},
    {"bare 1280x1024", {{1280, 1024}, nullptr, 1}, false},
    {"bare 2560x2048 scale 2", {{2560, 2048}, nullptr, 2}, false},
};

int CountPixels(const QImage& image, const QRect& area, QRgb color) {
  int count = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      count += (image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu);
  return count;
}

// Empty when no pixel inside the controls has the colour of a tangent or an axis, which no
// control uses: a see-through control would show them.
QString StrokeInside(const QImage& shown, const QList<QRect>& controls) {
  for (const QRect& control : controls)
    for (const QRgb stroke : {clBlue, clGreen})
      if (const int count = CountPixels(shown, control, stroke))
        return QStringLiteral("%1 pixels of the drawing's #%2 inside the control at (%3, %4)")
            .arg(count)
            .arg(stroke & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
            .arg(control.x())
            .arg(control.y());
  return {};
}

// Qt delivers the pointer's position in whole logical pixels, so at scale factor f only every
// f-th device column can be pointed at; the test points at those.
Coord PointerColumn(Coord column, int f) {
  return column - column % f;
}

QString FileTag(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
}

}  // namespace

// One desktop with the program running on it.
struct Session {
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Program> program;
  xcb_window_t window = 0;
  // Why this program's window never reached its size; later steps fail on it at once.
  QString unsettled;
};

// How a step begins: the current row's session with its window sized and still, the window's
// client rectangle and the scale factor; or why not.
struct Settled {
  Session* session = nullptr;
  QRect client;
  int f = 1;
  QString error;
};

class TestEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void title_data() { DesktopRows(); }
  void title();
  void identity_data() { DesktopRows(); }
  void identity();
  void geometry_data() { DesktopRows(); }
  void geometry();
  void pictures_data() { DesktopRows(); }
  void pictures();
  void panelsAndSine_data() { DesktopRows(); }
  void panelsAndSine();
  void motion_data() { DesktopRows(); }
  void motion();
  void close_data();
  void close();
  void refusedScaleFactors_data();
  void refusedScaleFactors();

 private:
  static void DesktopRows();
  QDeadlineTimer Within(qint64 ms) const;
  // The session of the current row with its program up and its window mapped, or an error.
  QString Bring(Session*& session);
  // Waits until the window's outer rectangle has been the sized one for half a second.
  QString Settle(Session& session, QRect& client);
  // Bring, then Settle.
  Settled BringSettled();
  // Polls until the client area shows the expected picture outside the controls.
  QString WaitForPicture(Session& session, const QRect& client, const QImage& expected,
                         const QList<QRect>& covered, const QString& what);
  void Screenshot(Session& session, const QString& name);

  QDeadlineTimer run_;
  std::map<int, Session> sessions_;
};

void TestEndToEnd::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
  QVERIFY2(QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).isExecutable(), KRIVONA_EXECUTABLE);
}

void TestEndToEnd::cleanupTestCase() {
  sessions_.clear();
}

void TestEndToEnd::DesktopRows() {
  QTest::addColumn<int>("desktop");
  for (int i = 0; i < int(std::size(kDesktops)); ++i) QTest::newRow(kDesktops[i].name) << i;
}

QDeadlineTimer TestEndToEnd::Within(qint64 ms) const {
  return WithinRun(ms, run_);
}

QString TestEndToEnd::Bring(Session*& session) {
  QFETCH(int, desktop);
  if (run_.hasExpired()) return QStringLiteral("the run's time is up");
  session = &sessions_[desktop];
  QString error;
  if (!session->desktop) {
    session->desktop = Desktop::Start(kDesktops[desktop].setup, Within(kConditionMs), error);
    if (!session->desktop) return error;
  }
  if (!session->program || session->program->Process().state() != QProcess::Running) {
    session->program =
        std::make_unique<Program>(*session->desktop, QStringLiteral(KRIVONA_EXECUTABLE));
    const auto window = session->program->WaitForWindow(Within(kConditionMs));
    if (!window) return QStringLiteral("the program showed no window");
    session->window = *window;
    session->unsettled.clear();
  }
  return {};
}

Settled TestEndToEnd::BringSettled() {
  Settled settled;
  settled.error = Bring(settled.session);
  if (settled.error.isEmpty()) settled.error = Settle(*settled.session, settled.client);
  if (settled.error.isEmpty())
    settled.f = static_cast<int>(settled.session->desktop->Setup().scaleFactor);
  return settled;
}

QString TestEndToEnd::Settle(Session& session, QRect& client) {
  if (!session.unsettled.isEmpty()) return session.unsettled;
  session.unsettled =
      SettleWindow(session.desktop->Display(), session.window,
                   SizedWindow(session.desktop->Setup()), Within(kConditionMs), client);
  return session.unsettled;
}

QString TestEndToEnd::WaitForPicture(Session& session, const QRect& client, const QImage& expected,
                                     const QList<QRect>& covered, const QString& what) {
  QImage grabbed;
  const QString difference = e2e::WaitForPicture(session.desktop->Display(), client, expected,
                                                 covered, Within(kConditionMs), &grabbed);
  if (difference.isEmpty()) return {};
  const QString stem = FileTag(QStringLiteral("%1 %2 %3")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()),
                                        QString::fromLatin1(QTest::currentTestFunction()), what));
  grabbed.save(stem + QStringLiteral("-grabbed.png"));
  expected.save(stem + QStringLiteral("-expected.png"));
  return QStringLiteral("%1: %2 (pictures kept in %3/%4-*.png)")
      .arg(what, difference, QDir::currentPath(), stem);
}

void TestEndToEnd::Screenshot(Session& session, const QString& name) {
  QFETCH(int, desktop);
  const QString directory = qEnvironmentVariable("KRIVONA_SCREENSHOT_DIR");
  if (directory.isEmpty() || !kDesktops[desktop].screenshots) return;
  const QImage shot = session.desktop->Display().Grab(SizedWindow(session.desktop->Setup()));
  QVERIFY(shot.save(QDir(directory).filePath(name)));
}

void TestEndToEnd::title() {
  Session* session = nullptr;
  const QString error = Bring(session);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QCOMPARE(session->desktop->Display().Title(session->window),
           QStringLiteral("Построение касательной"));
}

// The window's WM_CLASS names the desktop entry, and its icon property carries each picture of
// the icon as it is, at scale factor 2 as well.
void TestEndToEnd::identity() {
  Session* session = nullptr;
  const QString error = Bring(session);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  XDisplay& display = session->desktop->Display();
  const QString wrongClass =
      CheckWindowClass(display, session->window,
                       QFileInfo(QStringLiteral(KRIVONA_EXECUTABLE)).fileName().toLocal8Bit(),
                       QStringLiteral(KRIVONA_DESKTOP_FILE));
  QVERIFY2(wrongClass.isEmpty(), qPrintable(wrongClass));

  const auto byWidth = [](const QImage& a, const QImage& b) { return a.width() < b.width(); };
  QList<QImage> shown = display.IconPictures(session->window);
  std::sort(shown.begin(), shown.end(), byWidth);
  QList<QImage> files;
  const QDir sizes(QStringLiteral(KRIVONA_ICON_SIZES_DIR));
  for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    files << QImage(sizes.filePath(size + QStringLiteral("/krivona.png")))
                 .convertToFormat(QImage::Format_ARGB32);
  std::sort(files.begin(), files.end(), byWidth);
  QStringList shownSizes;
  for (const QImage& picture : shown) shownSizes << QString::number(picture.width());
  QVERIFY2(shown.size() == files.size(), qPrintable(shownSizes.join(u' ')));
  for (qsizetype i = 0; i < files.size(); ++i) {
    QCOMPARE(shown[i].size(), files[i].size());
    QVERIFY2(shown[i] == files[i],
             qPrintable(QStringLiteral("the %1 x %1 picture differs").arg(files[i].width())));
  }
}

void TestEndToEnd::geometry() {
  const QString error = BringSettled().error;
  QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The start-up picture, then a click's tangent and dot and a hover's guides over it, from the
// first event the test makes: all drawn from the sized outer W and H.
void TestEndToEnd::pictures() {
  auto [session, client, f, error] = BringSettled();
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QRect outer = SizedWindow(session->desktop->Setup());
  const PlotParams params{outer.width(), outer.height(), 50, 100};
  const QList<QRect> controls = Controls(f, client.size(), false);

  ExpectedPicture expected(TFunctionKind::fkParabola, params, client.size());
  error = WaitForPicture(*session, client, expected.Image(), controls, QStringLiteral("start-up"));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  // A tangent steep enough to cross the panels, so that a see-through panel would show it.
  const Coord column = 110 * f;
  Coord X = params.W / 2;
  for (; X > 300 * f; X -= f) {
    const auto rows = TangentRowsFor(TFunctionKind::fkParabola, X, params);
    const Coord row = rows->left + (rows->right - rows->left) * (column - 1) / (params.W - 1);
    if (row > 20 * f && row < 80 * f) break;
  }
  const int y = client.height() / 2;
  Click(session->desktop->Display(), client, QPoint(int(X), y), 1);
  expected.Click(X);
  QVERIFY2(CountPixels(expected.Image(), Panel1(f), clBlue) > 0, "the tangent misses the panels");
  error = WaitForPicture(*session, client, expected.Image(), controls,
                         QStringLiteral("click at column %1").arg(X));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  const Coord hoverX = PointerColumn(params.W / 2 + 150, f);
  session->desktop->Display().MovePointer(client.topLeft() + QPoint(int(hoverX), y));
  expected.Hover(hoverX);
  error = WaitForPicture(*session, client, expected.Image(), controls,
                         QStringLiteral("hover at column %1").arg(hoverX));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  error = StrokeInside(session->desktop->Display().Grab(client), OpaqueControls(f, false));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  Screenshot(*session, QStringLiteral("parabola.png"));
}

// The sine at scale 500 runs under the second panel; the panel looks the same as before.
// Then a tangent and guides on the second function.
void TestEndToEnd::panelsAndSine() {
  auto [session, client, f, error] = BringSettled();
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QRect outer = SizedWindow(session->desktop->Setup());
  XDisplay& display = session->desktop->Display();
  const QImage panelBefore = display.Grab(client).copy(Panel2(f));

  // Without a window manager nobody gives the window the X focus, so the test does. A press on
  // the drawing gives it the keyboard focus, and the drawing is the last stop of the Tab cycle:
  // the next one is the scale slider.
  // The keys wait for the click's tangent: a window manager sees the click first.
  if (!session->desktop->Setup().windowManager) display.FocusWindow(session->window);
  const QPoint centre(client.width() / 2, client.height() / 2);
  Click(display, client, centre, 1);
  ExpectedPicture clicked(TFunctionKind::fkParabola, {outer.width(), outer.height(), 50, 100},
                          client.size());
  clicked.Click(centre.x());
  error = WaitForPicture(*session, client, clicked.Image(), Controls(f, client.size(), false),
                         QStringLiteral("click before the keys"));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  QVERIFY(display.TypeKey(kKeyTab));
  QVERIFY(display.TypeKey(kKeyEnd));
  QVERIFY(display.TypeKey(kKeyTab));
  for (int i = 0; i < 5; ++i) QVERIFY(display.TypeKey(kKeyDown));

  const PlotParams params{outer.width(), outer.height(), 500, 100};
  const QList<QRect> controls = Controls(f, client.size(), true);
  ExpectedPicture expected(TFunctionKind::fkSine, params, client.size());
  error = WaitForPicture(*session, client, expected.Image(), controls,
                         QStringLiteral("sine at scale 500"));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  error = testing::FirstDifference(display.Grab(client).copy(Panel2(f)), panelBefore);
  QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("the second panel changed: ") + error));

  // Guides from the crest left of the middle, tangent right of it.
  const int y = client.height() / 2;
  const Coord tangentX = PointerColumn(params.W / 2 + 60, f);
  const Coord guideX = PointerColumn(params.W / 2 - 471, f);
  Click(session->desktop->Display(), client, QPoint(int(tangentX), y), 1);
  expected.Click(tangentX);
  // The click has taken effect before the pointer moves on: a window manager that is slow to
  // pass the click on could otherwise let the move arrive as a drag.
  error = WaitForPicture(*session, client, expected.Image(), controls,
                         QStringLiteral("sine tangent at column %1").arg(tangentX));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  display.MovePointer(client.topLeft() + QPoint(int(guideX), y));
  expected.Hover(guideX);
  error = WaitForPicture(
      *session, client, expected.Image(), controls,
      QStringLiteral("sine tangent at column %1, guides at column %2").arg(tangentX).arg(guideX));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  error = testing::FirstDifference(display.Grab(client).copy(Panel2(f)), panelBefore);
  QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("the second panel changed: ") + error));
  error = StrokeInside(display.Grab(client), OpaqueControls(f, true));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  Screenshot(*session, QStringLiteral("sine.png"));
}

// A right click sets the point moving; the pause button stops it.
void TestEndToEnd::motion() {
  auto [session, client, f, error] = BringSettled();
  QVERIFY2(error.isEmpty(), qPrintable(error));

  error = StartMotion(session->desktop->Display(), client, Within(2 * kConditionMs));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  Click(session->desktop->Display(), client, PauseButton(f).center(), 1);
  const QImage paused =
      StillPicture(session->desktop->Display(), client, 1000, Within(kConditionMs));
  QVERIFY2(!paused.isNull(), "the picture keeps moving after the pause button");
}

void TestEndToEnd::close_data() {
  QTest::addColumn<int>("desktop");
  QTest::addColumn<bool>("moving");
  for (int i = 0; i < int(std::size(kDesktops)); ++i) {
    QTest::addRow("%s, moving", kDesktops[i].name) << i << true;
    QTest::addRow("%s, at rest", kDesktops[i].name) << i << false;
  }
}

// Closing the window through the window manager ends the process at once with status 0.
void TestEndToEnd::close() {
  QFETCH(bool, moving);
  auto [session, client, f, error] = BringSettled();
  QVERIFY2(error.isEmpty(), qPrintable(error));
  XDisplay& display = session->desktop->Display();
  if (moving) {
    error = StartMotion(session->desktop->Display(), client, Within(2 * kConditionMs));
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  QProcess& process = session->program->Process();
  QElapsedTimer closing;
  closing.start();
  display.CloseWindow(session->window);
  const bool finished = process.waitForFinished(int(Within(5000).remainingTime()));
  const qint64 took = closing.elapsed();
  QVERIFY2(finished, "the program is still running 5 s after the close request");
  QCOMPARE(process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(process.exitCode(), 0);
  qInfo("the program ended %lld ms after the close request", took);
  QVERIFY2(took < 1000, qPrintable(QStringLiteral("the program took %1 ms to end").arg(took)));
  session->program.reset();
}

void TestEndToEnd::refusedScaleFactors_data() {
  QTest::addColumn<QString>("variable");
  QTest::addColumn<QString>("value");
  for (const char* factor : {"0", "-1", "inf", "nan", "1e9"})
    QTest::addRow("QT_SCALE_FACTOR=%s", factor) << QStringLiteral("QT_SCALE_FACTOR") << factor;
  QTest::newRow("QT_FONT_DPI=10000") << QStringLiteral("QT_FONT_DPI") << QStringLiteral("10000");
}

// A scale factor that cannot work is refused with one line on standard error, and the window
// comes up sized and drawn at factor 1.
void TestEndToEnd::refusedScaleFactors() {
  QFETCH(QString, variable);
  QFETCH(QString, value);
  const DesktopSetup& setup = kDesktops[1].setup;
  QString error;
  const std::unique_ptr<Desktop> desktop = Desktop::Start(setup, Within(kConditionMs), error);
  QVERIFY2(desktop, qPrintable(error));
  Program program(*desktop, QStringLiteral(KRIVONA_EXECUTABLE), {}, true,
                  {variable + QLatin1Char('=') + value}, QProcess::ForwardedOutputChannel);
  const auto window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  QRect client;
  error =
      SettleWindow(desktop->Display(), *window, SizedWindow(setup), Within(kConditionMs), client);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const PlotParams params{client.width(), client.height(), 50, 100};
  const ExpectedPicture expected(TFunctionKind::fkParabola, params, client.size());
  error = e2e::WaitForPicture(desktop->Display(), client, expected.Image(),
                              Controls(1, client.size(), false), Within(kConditionMs));
  QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("start-up picture: ") + error));
  QCOMPARE(program.Process().state(), QProcess::Running);
  const QStringList lines = QString::fromLocal8Bit(program.Process().readAllStandardError())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lines.filter(QStringLiteral("%1=%2 is refused").arg(variable, value)).size(), 1);
  QVERIFY2(lines.filter(QStringLiteral("runtime error")).isEmpty(), qPrintable(lines.join('\n')));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
