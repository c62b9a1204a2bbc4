// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <limits>

namespace krivona::testing {

// Whether a modal dialog takes the user's input: most dialogs as soon as they show; the file
// dialog once it is the active window and its file name entry has the keyboard focus, which
// reaches it only after the window system activates the dialog.
inline bool TakesInput(const QWidget& dialog) {
  return dialog.isVisible();
}
inline bool TakesInput(const QFileDialog& dialog) {
  const auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return dialog.isVisible() && dialog.isActiveWindow() && entry && entry->hasFocus();
}

// Runs `handle` on each modal dialog of type T that comes up while it lives, up to `most` of
// them, from the message loop that the dialog runs, once the dialog takes input, and counts
// them. A dialog that does not take input within 20 seconds of coming up is rejected, which the
// test sees as not handled.
template <typename T>
class OnModal {
 public:
  explicit OnModal(std::function<void(T&)> handle, int most = std::numeric_limits<int>::max())
      : handle_(std::move(handle)), most_(most) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
  }
  int Count() const { return count_; }
  bool Handled() const { return count_ > 0; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || dialog == last_) return;
    if (dialog != waiting_) {
      waiting_ = dialog;
      deadline_.setRemainingTime(kPatienceMs);
    }
    if (deadline_.hasExpired()) {
      last_ = dialog;
      dialog->reject();
      return;
    }
    if (!TakesInput(*dialog)) return;
    last_ = dialog;
    if (++count_ >= most_) poll_.stop();
    handle_(*dialog);
  }

  static constexpr int kPatienceMs = 20000;
  std::function<void(T&)> handle_;
  int most_;
  QTimer poll_;
  QPointer<T> waiting_;
  QPointer<T> last_;
  QDeadlineTimer deadline_;
  int count_ = 0;
};

// Runs `handle` on the first modal dialog of type T that comes up while it lives.
template <typename T>
class WhenModal : public OnModal<T> {
 public:
  explicit WhenModal(std::function<void(T&)> handle) : OnModal<T>(std::move(handle), 1) {}
};

// What a user does in a file dialog that takes input: goes to `folder`, replaces the offered
// name with `typed` (a name, or a path below the folder) and presses Enter. Keys are typed in
// ASCII only, which QTest can send, so a folder with other letters is gone to, not typed.
inline void TypeNameAndEnter(QFileDialog& dialog, const QString& folder, const QString& typed) {
  dialog.setDirectory(folder);
  auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(entry, typed);
  QTest::keyClick(entry, Qt::Key_Return);
}

// The same for the file at `path`: goes to its folder and types its name.
inline void TypePathAndEnter(QFileDialog& dialog, const QString& path) {
  const QFileInfo file(path);
  TypeNameAndEnter(dialog, file.path(), file.fileName());
}

}  // namespace krivona::testing
