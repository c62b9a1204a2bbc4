// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace krivona {

namespace {

// Builds the help dialog and its text. Two lists pair key sequences with translated descriptions;
// the table builder turns each into HTML, and Html() sets both tables between the introductory
// paragraphs and the closing version and licence. The constructor calls Html() once and gives the
// result to the read-only text view, so a translation installed later does not change a window
// that already exists. Plain text is escaped just before it enters the markup, so tags come only
// from the literals here.
constexpr QSize kSize{520, 560};

// Joins the keys in list order, in the platform's own spelling: Tab and Shift+Tab typically give
// "Tab, Shift+Tab". An empty list gives an empty string. The result is not yet escaped; the caller
// does that.
QString KeyNames(const QList<QKeySequence>& keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  return names.join(QStringLiteral(", "));
}

QString KeyTable(const QString& caption, const QList<KeyHelp>& rows) {
  // Both tables give the keys the same share of the width, so their columns line up.
  QString html =
      QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">")
          .arg(caption.toHtmlEscaped());
  // The two-argument arg() fills both places in one pass, so a "%2" inside a key name would stay
  // text. The "%" of the width is followed by a quote, not a digit, and so is no place marker.
  for (const KeyHelp& row : rows)
    html += QStringLiteral("<tr><td width=\"38%\"><b>%1</b></td><td>%2</td></tr>")
                .arg(KeyNames(row.keys).toHtmlEscaped(), row.action.toHtmlEscaped());
  return html + QStringLiteral("</table>");
}

}  // namespace

// The list is built anew on each call, with tr() taking the translation installed at that moment.
// A standard key such as Copy becomes the platform's primary binding for it, so other bindings of
// the same action are not listed. Row order here is the order in the table.
QList<KeyHelp> WindowKeys() {
  return {
      {{QKeySequence::HelpContents}, HelpWindow::tr("эта справка")},
      {{QKeySequence::Copy}, HelpWindow::tr("копирует чертёж в буфер обмена как изображение")},
      {{QKeySequence::Save}, HelpWindow::tr("сохраняет чертёж в файл PNG")},
      {{QKeySequence::Print}, HelpWindow::tr("печатает чертёж с подписью")},
      {{QKeySequence(Qt::CTRL | Qt::Key_Q)}, HelpWindow::tr("закрывает окно и программу")},
      {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
       HelpWindow::tr("переход между элементами окна; последний из них — чертёж")},
      {{QKeySequence(Qt::Key_Space)}, HelpWindow::tr("нажимает кнопку, на которой фокус")},
  };
}

// Return and Enter are separate keys in Qt, the second being the keypad's, so both are named.
// Space has a row here as well as in the window's list because its action on the drawing differs
// from that on a button.
QList<KeyHelp> DrawingKeys() {
  return {
      {{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)},
       HelpWindow::tr("точка клавиатуры на один столбец влево или вправо")},
      {{QKeySequence(Qt::CTRL | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_Right)},
       HelpWindow::tr("на десять столбцов")},
      {{QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)},
       HelpWindow::tr("к первому или последнему столбцу")},
      {{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
       HelpWindow::tr("строит касательную, как щелчок левой кнопкой")},
      {{QKeySequence(Qt::Key_Space)},
       HelpWindow::tr("левая кнопка, пока клавиша нажата: со стрелками ведёт касательную")},
      {{QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)},
       HelpWindow::tr("правая кнопка: точка касания движется от последней касательной")},
      {{QKeySequence(Qt::Key_Escape)}, HelpWindow::tr("останавливает движение, как кнопка паузы")},
      {{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence(Qt::Key_Minus)},
       HelpWindow::tr("скорость движения больше или меньше")},
      {{QKeySequence(Qt::Key_T)}, HelpWindow::tr("включает и выключает звуковой след графика")},
      {{QKeySequence(Qt::Key_H)},
       HelpWindow::tr("проигрывает весь график слева направо за три секунды")},
  };
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Справка — Кривона"));
  resize(kSize);
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setAccessibleName(tr("Справка"));
  // A click on a link would otherwise make the browser load its target in place of the help.
  text_->setOpenLinks(false);
  text_->setHtml(Html());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so the box reports it through rejected(); it thus ends
  // the dialog the same way as Escape.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  // A reader starts with the text; Tab reaches the button.
  text_->setFocus();
}

QString HelpWindow::Html() const {
  const QString version = QCoreApplication::applicationVersion();
  QString html = QStringLiteral("<h2>%1</h2>").arg(tr("Кривона").toHtmlEscaped());
  // Each paragraph fills its own small template before being appended, so arg() never scans the
  // text already gathered.
  for (const QString& paragraph :
       {tr("Учебная программа о касательной к графику функции. Чертёж показывает оси координат "
           "и график выбранной функции: параболы, кубической параболы, гиперболы, показательной, "
           "логарифмической, синуса или косинуса. Верхний ползунок задаёт масштаб, для синуса и "
           "косинуса второй ползунок под панелями задаёт период."),
        tr("Нажатие левой кнопки мыши на чертеже строит касательную в столбце указателя: синюю "
           "прямую через всё окно и чёрную точку на графике; под списком функций — абсцисса "
           "точки касания в пикселях от начала координат. Перетаскивание ведёт касательную по "
           "графику, а движение указателя без кнопки проводит от точки графика линии к осям."),
        tr("Правая кнопка или кнопки «назад» и «вперёд» запускают движение точки касания по "
           "графику от последней касательной; кнопка между ними останавливает его, стрелки "
           "рядом со словом «скорость» задают скорость от 1 до 9. Флажок «Един. касат.» "
           "убирает прежние касательные при каждом новом нажатии.")})
    html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
  html += KeyTable(tr("Клавиши"), WindowKeys());
  html += KeyTable(tr("Клавиши на чертеже"), DrawingKeys());
  // Without an application version the paragraph is left out. The number is put into the
  // translated sentence first and the whole is escaped afterwards.
  if (!version.isEmpty())
    html += QStringLiteral("<p>%1</p>").arg(tr("Версия %1.").arg(version).toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>")
              .arg(tr("Свободная программа: её можно распространять и изменять на условиях GNU "
                      "General Public License версии 3 или любой более поздней. Она "
                      "распространяется без каких-либо гарантий.")
                       .toHtmlEscaped());
  return html;
}

}  // namespace krivona
