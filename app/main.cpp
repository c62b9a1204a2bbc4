#include "desktop_identity.h"
#include "error_reporting_application.h"
#include "fonts.h"
#include "form1.h"
#include "qt_translation.h"

int main(int argc, char* argv[]) {
  krivona::ErrorReportingApplication application(argc, argv);
  krivona::InstallQtTranslation(application, krivona::QtTranslationsDirectory());
  krivona::ApplyDesktopIdentity(application);
  krivona::InstallFonts();
  krivona::TForm1 Form1;
  Form1.show();
  // Without a window manager nobody else would make the window active.
  Form1.activateWindow();
  return application.exec();
}
