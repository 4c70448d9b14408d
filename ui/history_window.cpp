// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window.h"

#include <QAccessibleWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>

#include "message_box.h"

namespace flopwright {

namespace {

// Hearts and diamonds red, clubs and spades black, as on the cards.
QColor SuitColor(int32_t suit) {
  return suit == 1 || suit == 2 ? QColor(0xC0, 0x10, 0x10) : QColor(Qt::black);
}

QTextCharFormat LineFormat(const play::HistoryLine& line) {
  QTextCharFormat format;
  format.setForeground(QColor(0x20, 0x20, 0x20));
  if (line.kind == play::LineKind::GameHeading || line.kind == play::LineKind::HandHeading ||
      line.kind == play::LineKind::StreetHeading)
    format.setFontWeight(QFont::Bold);
  // The human's own lines on a pale blue ground; wins in bold green.
  if (line.yours) format.setBackground(QColor(0xE3, 0xEE, 0xFF));
  if (line.winner) {
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(0x00, 0x6A, 0x1E));
  }
  return format;
}

QFont HistoryFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(12);
  return font;
}

// Qt tells a plain top-level QWidget to screen readers as a filler, not as a window; the
// history is told as a window of its own, beside the table's.
QAccessibleInterface* HistoryAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(HistoryWindow::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace

HistoryWindow::HistoryWindow(const play::HistoryText& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
  static const bool kAccessibleAsWindow = [] {
    QAccessible::installFactory(HistoryAccessible);
    return true;
  }();
  Q_UNUSED(kAccessibleAsWindow);
  setObjectName(QStringLiteral("HistoryWindow"));
  setWindowTitle(tr("History - %1").arg(kApplicationTitle));
  setAccessibleName(tr("History"));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("historyText"));
  text_->setAccessibleName(tr("Hand history"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(HistoryFont());
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  save_ = new QPushButton(tr("&Save\u2026"), this);
  save_->setObjectName(QStringLiteral("historySave"));
  save_->setToolTip(tr("Save the whole history as a text file"));
  save_->setAccessibleDescription(save_->toolTip());
  save_->setAutoDefault(false);
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);

  choose_file_ = [](QWidget* owner, const QString& suggested) {
    return QFileDialog::getSaveFileName(owner, tr("Save the history"), suggested,
                                        tr("Text files (*.txt);;All files (*)"));
  };

  for (const play::HistoryLine& line : history_.lines()) Append(line);
  resize(720, 480);
}

void HistoryWindow::Append(const play::HistoryLine& line) {
  QScrollBar* bar = text_->verticalScrollBar();
  const bool at_bottom = bar->value() >= bar->maximum();
  const int kept = bar->value();

  // The line is made apart and put in as one piece, so that a screen reader hears one
  // insertion of the whole line rather than its coloured parts one by one.
  QTextDocument piece;
  QTextCursor cursor(&piece);
  if (lines_shown_++ > 0) cursor.insertBlock();
  const QString text =
      QString::fromUtf8(line.text.data(), static_cast<qsizetype>(line.text.size()));
  const QTextCharFormat base = LineFormat(line);
  qsizetype done = 0;
  // The suit signs are single UTF-16 units, so code points count as QString positions.
  for (const play::CardSpan& card : line.cards) {
    const auto start = static_cast<qsizetype>(card.start);
    const auto length = static_cast<qsizetype>(card.length);
    if (start < done || start + length > text.size()) continue;
    cursor.insertText(text.mid(done, start - done), base);
    QTextCharFormat colored = base;
    colored.setForeground(SuitColor(card.suit));
    cursor.insertText(text.mid(start, length), colored);
    done = start + length;
  }
  cursor.insertText(text.mid(done), base);
  QTextCursor end(text_->document());
  end.movePosition(QTextCursor::End);
  end.insertFragment(QTextDocumentFragment(&piece));

  // Following the play only while the newest line was in view.
  bar->setValue(at_bottom ? bar->maximum() : kept);
}

void HistoryWindow::PlaceBeside(const QWidget* table) {
  const QRect frame = table->frameGeometry();
  resize(width(), std::max(height(), frame.height()));
  QRect place(QPoint(frame.right() + 1 + 8, frame.top()), frameGeometry().size());
  if (const QScreen* where = table->screen()) {
    const QRect room = where->availableGeometry();
    if (place.right() > room.right()) place.moveRight(frame.left() - 1 - 8);
    if (place.left() < room.left()) place.moveLeft(room.left());
  }
  move(place.topLeft());
}

bool HistoryWindow::Save() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = choose_file_(this, folder + QStringLiteral("/flopwright-history.txt"));
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool HistoryWindow::SaveTo(const QString& path) {
  const std::string text = history_.Text();
  // Written beside the target and then put in its place: a failed write leaves whatever
  // the file held before.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    ShowPlainBox(this, QMessageBox::Critical, kApplicationTitle,
                 tr("The history could not be saved to %1: %2").arg(path, file.errorString()));
  }
  return written;
}

}  // namespace flopwright
