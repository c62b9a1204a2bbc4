// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

class QTextBrowser;

namespace krivona {

// One row of the table of keys: the keys and what they do.
struct KeyHelp {
  QList<QKeySequence> keys;
  QString action;
};

// The keys of the window and of its drawing, in the window's language.
QList<KeyHelp> WindowKeys();
QList<KeyHelp> DrawingKeys();

// The small window that F1 opens beside the main one: what the program shows, the table of keys,
// the version and the licence, as text a screen reader reads line by line. Escape closes it.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // The help as the window shows it, in HTML.
  QString Html() const;

 private:
  QTextBrowser* text_ = nullptr;
};

}  // namespace krivona
