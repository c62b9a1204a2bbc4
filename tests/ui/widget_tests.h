#pragma once

// Each widget's test class lives in its own file; tst_widgets runs them one after another.
int RunGlyphsTest(int argc, char* argv[]);
int RunSpeedButtonTest(int argc, char* argv[]);
int RunSpinButtonTest(int argc, char* argv[]);
int RunTimerTest(int argc, char* argv[]);
int RunImageViewTest(int argc, char* argv[]);
