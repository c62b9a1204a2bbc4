// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

// An exception escaping a handler is shown in an error box and the message loop goes on.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "error_reporting_application.h"

namespace {

// Throws from its event handler, the way a failing drawing routine would from a slot.
class ThrowingReceiver : public QObject {
 public:
  int Delivered() const { return delivered_; }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++delivered_;
    if (delivered_ == 1) throw std::runtime_error("Floating point division by zero");
    return true;
  }

 private:
  int delivered_ = 0;
};

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void escapingExceptionIsReportedAndTheLoopGoesOn() {
    ThrowingReceiver receiver;
    SeenBox seen;
    // The box is modal: look at it from inside its own loop, then press OK.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      closer.stop();
    });
    closer.start(10);

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTRY_COMPARE(receiver.Delivered(), 1);
    QTRY_VERIFY(!closer.isActive());
    QCOMPARE(seen.title, QStringLiteral("Кривона"));
    QCOMPARE(seen.text, QStringLiteral("Floating point division by zero"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTRY_COMPARE(receiver.Delivered(), 2);
  }
};

int main(int argc, char* argv[]) {
  krivona::ErrorReportingApplication app(argc, argv);
  ErrorBoxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_error_box.moc"
