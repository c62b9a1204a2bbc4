// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// The real program in the user's language on Xvfb, with openbox and without: its title as the X
// server holds it, its texts as a screen reader reads them over the accessibility bus, the same
// drawing in every language, and that drawing pasted from the X clipboard after Ctrl+C.

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "accessible_tree.h"
#include "desktop.h"
#include "desktop_rows.h"
#include "expected_picture.h"
#include "image_diff.h"
#include "keysyms.h"
#include "program.h"
#include "run_budget.h"
#include "window_layout.h"
#include "window_steps.h"

using namespace krivona;
using namespace krivona::e2e;

namespace {

struct LanguageRow {
  const char* name;
  QStringList settings;
  QString title;
  // Texts the accessible tree holds: the function list's item, the labels and the check box
  // with their own texts, the controls' accessible names.
  QStringList texts;
  // The drawing's description names the function.
  QString drawingName;
  QString drawingFunction;
  bool english;
};

const QStringList kRussianTexts{"Парабола", "скорость", "Един. касат.", "Масштаб",  "Назад",
                                "Пауза",    "Вперёд",   "Быстрее",      "Медленнее"};

const QStringList kEnglishTexts{"Parabola", "speed",   "One tangent", "Scale", "Backward",
                                "Pause",    "Forward", "Faster",      "Slower"};

const LanguageRow kLanguages[] = {
    {"English",
     {"LANGUAGE=en_US.UTF-8", "LANG=en_US.UTF-8"},
     "Constructing a tangent",
     kEnglishTexts,
     "Drawing",
     "“Parabola”",
     true},
    // A language without a catalogue gets English.
    {"German",
     {"LANG=de_DE.UTF-8"},
     "Constructing a tangent",
     kEnglishTexts,
     "Drawing",
     "“Parabola”",
     true},
    {"Russian",
     {"LANG=ru_RU.UTF-8"},
     "Построение касательной",
     kRussianTexts,
     "Чертёж",
     "«Парабола»",
     false},
    {"C", {"LANG=C"}, "Построение касательной", kRussianTexts, "Чертёж", "«Парабола»", false},
    {"POSIX",
     {"LANG=POSIX"},
     "Построение касательной",
     kRussianTexts,
     "Чертёж",
     "«Парабола»",
     false},
};

// What a window shows that is text of the program's own: everything but the application's
// object, which carries the program's name and path.
QStringList WindowTexts(const QList<AccessibleNode>& tree) {
  QStringList texts;
  for (const AccessibleNode& node : tree)
    if (node.role != QStringLiteral("application")) texts << node.name << node.description;
  texts.removeAll(QString());
  return texts;
}

}  // namespace

class TestEndToEndLanguages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void window_data();
  void window();

 private:
  QDeadlineTimer Within(qint64 ms) const { return WithinRun(ms, run_); }

  struct Screen {
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<AccessibilityBus> buses;
    // What the window showed in the first language, which every other language must show too.
    QImage firstPicture;
  };
  QDeadlineTimer run_;
  std::map<int, Screen> screens_;
};

void TestEndToEndLanguages::initTestCase() {
  run_ = QDeadlineTimer(kRunBudgetMs);
}

void TestEndToEndLanguages::cleanupTestCase() {
  screens_.clear();
}

void TestEndToEndLanguages::window_data() {
  QTest::addColumn<int>("desktop");
  QTest::addColumn<int>("language");
  for (int d = 0; d < int(std::size(kOpenboxAndBare)); ++d)
    for (int l = 0; l < int(std::size(kLanguages)); ++l)
      QTest::addRow("%s, %s", kOpenboxAndBare[d].name, kLanguages[l].name) << d << l;
}

void TestEndToEndLanguages::window() {
  QFETCH(int, desktop);
  QFETCH(int, language);
  const LanguageRow& row = kLanguages[language];
  Screen& screen = screens_[desktop];
  QString error;
  if (!screen.desktop) {
    screen.desktop = Desktop::Start(kOpenboxAndBare[desktop].setup, Within(kConditionMs), error);
    QVERIFY2(screen.desktop, qPrintable(error));
    screen.buses =
        AccessibilityBus::Start(screen.desktop->DisplayNumber(), Within(kConditionMs), error);
  }
  QVERIFY2(screen.buses, qPrintable(error));
  XDisplay& display = screen.desktop->Display();
  Program program(*screen.desktop, QStringLiteral(KRIVONA_EXECUTABLE), {}, true,
                  row.settings + screen.buses->ProgramSettings());
  const auto window = program.WaitForWindow(Within(kConditionMs));
  QVERIFY2(window, "the program showed no window");
  QCOMPARE(display.Title(*window), row.title);

  const QList<AccessibleNode> tree =
      screen.buses->ApplicationTree(row.title, Within(kConditionMs), error);
  QVERIFY2(!tree.isEmpty(), qPrintable(error));
  const QStringList texts = WindowTexts(tree);
  for (const QString& text : row.texts)
    QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" is not among: ") +
                                              texts.join(QStringLiteral(" | "))));
  const auto drawing = std::find_if(tree.begin(), tree.end(), [&](const AccessibleNode& node) {
    return node.name == row.drawingName;
  });
  QVERIFY2(drawing != tree.end(), qPrintable(row.drawingName));
  QVERIFY2(drawing->description.contains(row.drawingFunction), qPrintable(drawing->description));
  if (row.english) {
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const QString& text : texts)
      QVERIFY2(!text.contains(cyrillic), qPrintable(QStringLiteral("untranslated: ") + text));
  }

  // The drawing is the same in every language, and the parabola's at start-up.
  QRect client;
  error = SettleWindow(display, *window, SizedWindow(screen.desktop->Setup()), Within(kConditionMs),
                       client);
  QVERIFY2(error.isEmpty(), qPrintable(error));
  const QRect outer = SizedWindow(screen.desktop->Setup());
  const ExpectedPicture expected(TFunctionKind::fkParabola,
                                 {outer.width(), outer.height(), 50, 100}, client.size());
  const QList<QRect> controls = Controls(1, client.size(), false);
  const QImage shown = StillPicture(display, client, 300, Within(kConditionMs));
  QVERIFY2(!shown.isNull(), "the picture never kept still");
  error = testing::FirstDifference(Masked(shown, controls), Masked(expected.Image(), controls));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  if (screen.firstPicture.isNull()) screen.firstPicture = shown;
  // The controls' texts differ; the drawing around them does not.
  error = testing::FirstDifference(Masked(shown, controls), Masked(screen.firstPicture, controls));
  QVERIFY2(error.isEmpty(), qPrintable(error));

  // Ctrl+C: another program pastes the whole drawing, under the controls too, as it is drawn.
  if (!screen.desktop->Setup().windowManager) display.FocusWindow(*window);
  QVERIFY(display.TypeChord({kKeyControl, kKeyC}));
  // Until the program has taken the clipboard, the X server answers that nobody holds it.
  QImage pasted;
  const QDeadlineTimer pasting = Within(kConditionMs);
  while ((pasted = display.ClipboardImage(pasting, error)).isNull() && !pasting.hasExpired())
    QTest::qWait(50);
  QVERIFY2(!pasted.isNull(), qPrintable(error));
  error = testing::FirstDifference(pasted.convertToFormat(QImage::Format_RGB32),
                                   expected.Image().convertToFormat(QImage::Format_RGB32));
  QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("pasted: ") + error));
}

QTEST_GUILESS_MAIN(TestEndToEndLanguages)
#include "tst_end_to_end_languages.moc"
