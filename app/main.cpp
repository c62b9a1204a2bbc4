#include "error_reporting_application.h"
#include "fonts.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  krivona::ErrorReportingApplication application(argc, argv);
  krivona::InstallFonts();
  krivona::TForm1 Form1;
  Form1.show();
  // Without a window manager nobody else would make the window active.
  Form1.activateWindow();
  return application.exec();
}
