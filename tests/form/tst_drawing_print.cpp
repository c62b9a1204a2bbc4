// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Ctrl+P on the real window, printed into a PDF file through Qt's print dialog as a user picks
// it: the page, rasterised by poppler's pdftoppm, shows the drawing as the window shows it,
// scaled to fit with its proportions, under a caption that pdftotext reads back; a print that
// cannot be made goes to the error box; nothing in the window changes.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <limits>
#include <optional>

#include "form_fixture.h"
#include "modal_dialog.h"
#include "offscreen_main.h"
#include "printed_page.h"
#include "window/drawing_print.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

// A drawing with a black frame on white, as the window's drawings have, and a blue and a green
// stroke in it.
QImage Framed(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < size.width(); ++x)
    for (int y : {0, 1, size.height() - 2, size.height() - 1}) image.setPixel(x, y, 0);
  for (int y = 0; y < size.height(); ++y)
    for (int x : {0, 1, size.width() - 2, size.width() - 1}) image.setPixel(x, y, 0);
  for (int x = 10; x < size.width() - 10; ++x)
    for (int w = 0; w < 6; ++w) {
      image.setPixel(x, size.height() / 3 + w, qRgb(0, 0, 255));
      image.setPixel(x, 2 * size.height() / 3 + w, qRgb(0, 128, 0));
    }
  return image;
}

}  // namespace

class DrawingPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QFAIL("poppler-utils is not installed (scripts/setup.sh installs it)");
  }

  void caption_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("x0");
    QTest::addColumn<QString>("caption");
    QTest::newRow("parabola") << "Парабола" << 50 << -1 << 0
                              << "Парабола, масштаб 50, последняя точка касания x = 0";
    // x0 = INT_MIN stands for no tangent yet.
    QTest::newRow("before the first tangent")
        << "Парабола" << 50 << -1 << std::numeric_limits<int>::min() << "Парабола, масштаб 50";
    QTest::newRow("sine") << "Синус" << 500 << 25 << -312
                          << "Синус, масштаб 500, период 25, последняя точка касания x = -312";
  }
  void caption() {
    QFETCH(QString, function);
    QFETCH(int, scale);
    QFETCH(int, period);
    QFETCH(int, x0);
    QFETCH(QString, caption);
    QCOMPARE(
        DrawingCaption({function, scale, period < 0 ? std::nullopt : std::optional(period),
                        x0 == std::numeric_limits<int>::min() ? std::nullopt : std::optional(x0)}),
        caption);
  }

  void drawingFitsThePage_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("a wide window on a portrait page") << QSize(1276, 990) << false;
    QTest::newRow("a wide window on a landscape page") << QSize(1276, 990) << true;
    QTest::newRow("a tall drawing") << QSize(300, 900) << false;
  }
  // Scaled to the page's width or to the height left under the caption, whichever is less.
  void drawingFitsThePage() {
    QFETCH(QSize, size);
    QFETCH(bool, landscape);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QImage drawing = Framed(size);
    QVERIFY(PrintDrawing(printer, drawing, QStringLiteral("Caption, scale 1")));
    const QString error = PageShows(pdf, drawing);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(PageText(pdf), QStringLiteral("Caption, scale 1"));
  }

  // Ctrl+P, then the PDF file typed into the print dialog's file field: the drawing of the sine
  // at scale 500 with a tangent, and its caption; the window stays as it was.
  void ctrlPPrintsTheShownDrawing() {
    ShownForm shown;
    shown.PickKind(5);
    shown.SetScale(500);
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(700, 300));
    const QImage before = shown.Picture();
    const WindowState state = shown.form->State();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("worksheet.pdf"));
    // The dialog offers the file name only on X11 (the end-to-end test sees it there).
    WhenModal<QPrintDialog> dialog([&](QPrintDialog& print) {
      if (auto* file = print.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdf);
      print.accept();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(dialog.Handled());
    const QString error =
        PageShows(pdf, before.copy(QRect(QPoint(), shown.Image1()->DeviceSize())));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(PageText(pdf), QStringLiteral("Синус, масштаб 500, период 100, последняя точка "
                                           "касания x = %1")
                                .arg(state.LastX0));
    QCOMPARE(FirstDifference(shown.Picture(), before), QString());
    QCOMPARE(shown.form->State().LastX0, state.LastX0);
  }

  // The save dialog and the print job offer the same name, with the period for the sine and
  // cosine only.
  void offeredNames_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("name");
    QTest::newRow("parabola") << 0 << 40 << "парабола-50";
    QTest::newRow("sine at period 40") << 5 << 40 << "синус-50-40";
    QTest::newRow("cosine at period 150") << 6 << 150 << "косинус-50-150";
  }
  void offeredNames() {
    QFETCH(int, kind);
    QFETCH(int, period);
    QFETCH(QString, name);
    ShownForm shown;
    shown.PickKind(kind);
    shown.TrackBar2()->setValue(period);
    QString saved, printed;
    WhenModal<QFileDialog> save([&](QFileDialog& dialog) {
      saved = QFileInfo(dialog.selectedFiles().value(0)).fileName();
      dialog.reject();
    });
    QTest::keyClick(shown.form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(save.Handled());
    // The window's keys work again once it is active after the dialog, which the offscreen
    // platform leaves to the program.
    shown.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown.form.get()));
    WhenModal<QPrintDialog> print([&](QPrintDialog& dialog) {
      printed = dialog.printer()->docName();
      dialog.reject();
    });
    QTest::keyClick(shown.form.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(print.Handled());
    QCOMPARE(saved, name + QStringLiteral(".png"));
    QCOMPARE(printed, name + QStringLiteral(".png"));
  }

  // A file that cannot be made is reported in the error box, with its name; a cancelled dialog
  // prints nothing and says nothing.
  void failedOrCancelledPrint_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("folder missing") << false;
    QTest::newRow("cancelled") << true;
  }
  void failedOrCancelledPrint() {
    QFETCH(bool, cancel);
    ShownForm shown;
    const QImage before = shown.Picture();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("missing/a.pdf"));
    std::optional<WhenModal<QMessageBox>> errorBox;
    QString reported;
    WhenModal<QPrintDialog> dialog([&](QPrintDialog& print) {
      if (cancel) return print.reject();
      errorBox.emplace([&](QMessageBox& box) {
        reported = box.text();
        box.button(QMessageBox::Ok)->click();
      });
      if (auto* file = print.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdf);
      print.accept();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(dialog.Handled());
    QCOMPARE(errorBox.has_value() && errorBox->Handled(), !cancel);
    if (!cancel) QVERIFY2(reported.contains(pdf), qPrintable(reported));
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(FirstDifference(shown.Picture(), before), QString());
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<DrawingPrintTest>(argc, argv,
                                                          {kScreenWidth, kScreenHeight});
}

#include "tst_drawing_print.moc"
