// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/rules_window.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

#include "build_info.h"
#include "ui/controls/table_keys.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

const QColor kLightGrey(0xE3, 0xE3, 0xE3);
const QColor kNavy(0x00, 0x00, 0x80);

struct RuleLine {
  const char* name;
  int top;
  const char* text;
};

// The trailing spaces belong to the texts.
constexpr RuleLine kRuleLines[] = {
    {"Label2", 16, "First, each player is dealt four cards face down,"},
    {"Label3", 32, "followed by the first round of betting."},
    {"Label4", 48, "Three community cards are then dealt face up,"},
    {"Label5", 64, "and the second round of betting occurs."},
    {"Label6", 80, "Then a fourth community card is dealt face up"},
    {"Label7", 96, "followed by another round of betting."},
    {"Label8", 112, "Finally, a fifth community card is dealt face up"},
    {"Label9", 128, "and the final round of betting ensues. "},
    {"Label10", 144, "All players still in the game reveal their cards."},
    {"Label11", 160, "The best hand formed from TWO player's cards"},
    {"Label12", 176, "and THREE community cards wins the pot "},
    {"Label19", 200, "In the first and second rounds all bets are small"},
    {"Label20", 216, "while in rounds three and four, they are big"},
    {"Label13", 248, "Check - a player stays in the game without betting"},
    {"Label14", 264, "Fold - withdraw from the current deal"},
    {"Label15", 280, "Call - match the bet made by another player."},
    {"Label16", 296, "Pot - The money at stake in a deal;"},
};
constexpr int kRuleLeft = 24;
constexpr int kPanelWidth = 289;
constexpr int kPanelBevel = 2;
constexpr int kRightMargin = 8;  // the longest line keeps clear of the bevel

QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(x, y);
  return label;
}

}  // namespace

ContactLabel::ContactLabel(const QString& address, QWidget* parent) : QLabel(address, parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleDescription(tr("Opens a new e-mail message"));
  QPalette navy = palette();
  navy.setColor(QPalette::WindowText, kNavy);
  setPalette(navy);
}

void ContactLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ContactLabel::keyPressEvent(QKeyEvent* event) {
  // Space, as on a button; Enter stays with the window's default button.
  if (event->key() == Qt::Key_Space) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

RulesWindow::RulesWindow(QWidget* parent, Fit fit) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("Omaha rules"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(321, 448);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kLightGrey);
  grey.setColor(QPalette::WindowText, Qt::black);
  setPalette(grey);
  setAutoFillBackground(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  panel->setGeometry(16, 8, kPanelWidth, 385);

  for (const RuleLine& line : kRuleLines) {
    PanelLabel(panel, QString::fromLatin1(line.name), QString::fromLatin1(line.text), kRuleLeft,
               line.top);
  }
  PanelLabel(panel, QStringLiteral("Label17"),
             QStringLiteral("Flopwright %1").arg(QString::fromLatin1(kVersion)), 96, 328);
  PanelLabel(panel, QStringLiteral("Label18"),
             QStringLiteral("\u00A9 2026 The Flopwright developers. Free to play."), kRuleLeft,
             344);
  auto* contact = new ContactLabel(QString::fromLatin1(kContactAddress), panel);
  contact->setObjectName(QStringLiteral("Label1"));
  contact->move(88, 360);
  connect(contact, &ContactLabel::clicked, this, &RulesWindow::OpenContactLink);

  ok_button_ = new QPushButton(tr("OK"), this);
  ok_button_->setObjectName(QStringLiteral("OKButton"));
  ok_button_->setGeometry(119, 404, 75, 29);
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

  // The key help takes the panel's place, so the rules keep their lines as they are.
  rules_panel_ = panel;
  keys_button_ = new QPushButton(tr("&Keys"), this);
  keys_button_->setObjectName(QStringLiteral("KeysButton"));
  keys_button_->setGeometry(16, 404, 75, 29);
  keys_button_->setAutoDefault(false);
  connect(keys_button_, &QPushButton::clicked, this, &RulesWindow::ToggleKeyHelp);
  if (fit == Fit::Now) FitToLines();
}

void RulesWindow::FitToLines() {
  fitted_ = true;
  QStringList texts;
  for (const RuleLine& line : kRuleLines) texts << QString::fromLatin1(line.text);
  // A fallback font wider than Tahoma is narrowed so the longest line stays whole. The
  // labels take it from the window, then their sizes follow their texts.
  setFont(
      NarrowedToFit(TableFont(11), texts, kPanelWidth - kPanelBevel - kRightMargin - kRuleLeft));
  for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
}

void RulesWindow::ToggleKeyHelp() {
  if (key_help_ == nullptr) {
    // Made when first asked for: the window is the same as before until then.
    key_help_ = new QPlainTextEdit(this);
    key_help_->setObjectName(QStringLiteral("KeyHelp"));
    key_help_->setAccessibleName(tr("Keys"));
    key_help_->setReadOnly(true);
    key_help_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    key_help_->setPlainText(KeyHelpText());
    key_help_->setGeometry(rules_panel_->geometry());
    key_help_->hide();
  }
  const bool keys = key_help_->isHidden();
  key_help_->setVisible(keys);
  rules_panel_->setVisible(!keys);
  keys_button_->setText(keys ? tr("&Rules") : tr("&Keys"));
  if (keys) key_help_->setFocus();
}

void RulesWindow::OpenContactLink() {
  // Whether a mail program answered is not ours to report; the window stays open.
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kContactAddress)));
}

void RulesWindow::showEvent(QShowEvent* event) {
  if (!fitted_) FitToLines();
  if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
  ok_button_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace flopwright
