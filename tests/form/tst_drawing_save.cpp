// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// Ctrl+S where saving can go wrong: a full or read-only filesystem (a small tmpfs of the test's
// own), a name typed without its suffix beside a file of that name with the suffix, and names
// that ask for another kind of image. No file may be lost or replaced without the question, and
// every failure is told in the error box.
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "form_fixture.h"
#include "modal_dialog.h"
#include "offscreen_main.h"
#include "small_filesystem.h"

using namespace krivona;
using namespace krivona::testing;

namespace {

void PressSave() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A valid PNG file of its own, which a save must leave alone or replace whole.
QByteArray OldPicture() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The part of the surface that the drawing's widget shows.
QImage ShownPart(const ShownForm& shown) {
  const QImage& surface = shown.Surface().Image();
  return surface.copy(QRect(0, 0, shown.Image1()->DeviceWidth(), shown.Image1()->DeviceHeight())
                          .intersected(surface.rect()));
}

enum class Trouble { kFull, kReadOnly };

}  // namespace

Q_DECLARE_METATYPE(Trouble)

class DrawingSaveTest : public QObject {
  Q_OBJECT

 private slots:
  // The save fails as a whole, says why, and leaves the folder as it was: the old file byte for
  // byte, and no new or temporary file.
  void failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<qint64>("spare");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("No space left on device");
    QTest::newRow("new file, disk full") << Trouble::kFull << qint64(0) << false << full;
    QTest::newRow("new file, 4 KiB left") << Trouble::kFull << qint64(4096) << false << full;
    QTest::newRow("over a file, disk full") << Trouble::kFull << qint64(0) << true << full;
    QTest::newRow("over a file, 4 KiB left") << Trouble::kFull << qint64(4096) << true << full;
    QTest::newRow("over a file, read-only")
        << Trouble::kReadOnly << qint64(0) << true << QStringLiteral("is not writable");
  }
  void failedSaveKeepsTheOldFile() {
    QFETCH(Trouble, trouble);
    QFETCH(qint64, spare);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    SmallFilesystem disk;
    if (const QString why = disk.Mount(1024); !why.isEmpty()) QSKIP(qPrintable(why));
    const QString path = disk.FilePath(QStringLiteral("drawing.png"));
    const QByteArray old = OldPicture();
    if (oldFile) WriteFile(path, old);
    if (trouble == Trouble::kFull) QVERIFY(disk.Fill(spare));
    const QStringList before = disk.Names();
    if (trouble == Trouble::kReadOnly) QVERIFY(disk.MakeReadOnly());

    ShownForm shown;
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(400, 300));
    QString reported;
    OnModal<QMessageBox> boxes([&](QMessageBox& box) {
      // The question whether to replace the old file (yes), then the error box.
      if (box.icon() == QMessageBox::Critical) {
        reported = box.text();
        box.button(QMessageBox::Ok)->click();
      } else {
        box.button(QMessageBox::Yes)->click();
      }
    });
    OnModal<QFileDialog> chooser([&](QFileDialog& dialog) { TypePathAndEnter(dialog, path); });
    PressSave();
    QCOMPARE(chooser.Count(), 1);
    QCOMPARE(boxes.Count(), oldFile ? 2 : 1);
    QVERIFY2(reported.contains(QDir::toNativeSeparators(path)), qPrintable(reported));
    QVERIFY2(reported.contains(reason), qPrintable(reported));
    QCOMPARE(disk.Names(), before);
    if (oldFile) QVERIFY(Contents(path) == old);
  }

  // Typed without its suffix, the name is the PNG file's: where that file is there, the question
  // is asked for it, and only a yes replaces it.
  void nameWithoutSuffixAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }
  void nameWithoutSuffixAsksBeforeReplacing() {
    QFETCH(bool, replace);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("work.png"));
    const QByteArray old = OldPicture();
    WriteFile(path, old);

    ShownForm shown;
    QString question;
    OnModal<QMessageBox> boxes([&](QMessageBox& box) {
      question = box.text();
      box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    OnModal<QFileDialog> chooser([&](QFileDialog& dialog) {
      TypePathAndEnter(dialog, folder.filePath(QStringLiteral("work")));
      // After a no the dialog stays open for another name.
      if (!replace) QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    PressSave();
    QCOMPARE(chooser.Count(), 1);
    QCOMPARE(boxes.Count(), 1);
    QVERIFY2(question.contains(QStringLiteral("work.png")), qPrintable(question));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("work.png")});
    if (!replace) {
      QVERIFY(Contents(path) == old);
      return;
    }
    const QImage saved(path, "PNG");
    const QString difference = FirstDifference(saved, ShownPart(shown));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // A name's suffix chooses the kind of image Qt writes; one that Qt cannot write is refused
  // with a message and leaves no file.
  void suffixChoosesTheKindOfImage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");  // what the file holds; empty when refused
    QTest::newRow("pic.png") << QStringLiteral("pic.png") << QByteArray("png");
    QTest::newRow("pic.jpg") << QStringLiteral("pic.jpg") << QByteArray("jpeg");
    QTest::newRow("PIC.JPEG") << QStringLiteral("PIC.JPEG") << QByteArray("jpeg");
    QTest::newRow("pic.bmp") << QStringLiteral("pic.bmp") << QByteArray("bmp");
    QTest::newRow("pic.txt") << QStringLiteral("pic.txt") << QByteArray();
    QTest::newRow("pic.v2") << QStringLiteral("pic.v2") << QByteArray();
  }
  void suffixChoosesTheKindOfImage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    ShownForm shown;
    QTest::mouseClick(shown.Image1(), Qt::LeftButton, {}, QPoint(400, 300));
    QString reported;
    OnModal<QMessageBox> boxes([&](QMessageBox& box) {
      reported = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    OnModal<QFileDialog> chooser([&](QFileDialog& dialog) { TypePathAndEnter(dialog, path); });
    PressSave();
    QCOMPARE(chooser.Count(), 1);
    if (format.isEmpty()) {
      QCOMPARE(boxes.Count(), 1);
      QVERIFY2(reported.contains(QFileInfo(name).suffix()), qPrintable(reported));
      QVERIFY(QDir(folder.path()).isEmpty());
      return;
    }
    QCOMPARE(boxes.Count(), 0);
    QImageReader reader(path);
    // The kind that the file's bytes tell, whatever its name says.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), ShownPart(shown).size());
    if (format != "jpeg") {
      const QString difference = FirstDifference(saved, ShownPart(shown));
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
  }
};

int main(int argc, char* argv[]) {
  return krivona::testing::RunOffscreen<DrawingSaveTest>(argc, argv, {kScreenWidth, kScreenHeight});
}

#include "tst_drawing_save.moc"
