/*
 * Runs the widget test classes in turn and exits with 1 if their results sum to nonzero.
 */
#include <QApplication>

#include "widget_tests.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  int failures = 0;
  for (auto* run :
       {RunGlyphsTest, RunSpeedButtonTest, RunSpinButtonTest, RunTimerTest, RunImageViewTest}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
