// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/options_panel.h"

#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "ui/text/qt_text.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

const QColor kPanelColor(0xC0, 0xC0, 0xC0);     // silver
const QColor kSubPanelColor(0xDC, 0xDC, 0xDC);  // light grey

void Colour(QWidget* widget, const QColor& window) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QFrame* SubPanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(geometry);
  Colour(panel, kSubPanelColor);
  return panel;
}

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(x, y);
  label->adjustSize();
  return label;
}

QLineEdit* EditField(QWidget* parent, const char* name, const QString& accessible_name,
                     const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessible_name);
  edit->setGeometry(geometry);
  return edit;
}

QPushButton* PanelButton(QWidget* parent, const char* name, const QString& text,
                         const QString& accessible_description, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleDescription(accessible_description);
  button->setAutoDefault(false);
  button->setGeometry(geometry);
  return button;
}

// A group's items from the game's table of their names.
template <size_t N>
QStringList Items(const std::array<std::string_view, N>& names) {
  QStringList items;
  for (std::string_view name : names) items << ToQString(name);
  return items;
}

RadioGroupBox* Group(QWidget* parent, const char* name, const QString& accessible_name,
                     const QStringList& items, const QRect& geometry) {
  auto* group = new RadioGroupBox(QString::fromLatin1(name), items, parent);
  group->setAccessibleName(accessible_name);
  group->setGeometry(geometry);
  return group;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setAccessibleName(tr("Options"));
  setGeometry(184, 32, 441, 361);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  Colour(this, kPanelColor);
  setFont(TableFont(11));

  QFrame* panel3 = SubPanel(this, "Panel3", QRect(16, 16, 273, 105));
  QLabel* label14 = PanelLabel(panel3, "Label14", tr("Initial cash"), 24, 16);
  money_ = EditField(panel3, "money", tr("Initial cash"), QRect(112, 16, 73, 21));
  label14->setBuddy(money_);
  enter_ = PanelButton(panel3, "enter", tr("Enter"), tr("Take the initial cash"),
                       QRect(184, 16, 57, 17));
  QLabel* label16 = PanelLabel(panel3, "Label16", tr("Play until "), 24, 56);
  PanelLabel(panel3, "Label17", tr("someone wins"), 24, 72);
  until_ = EditField(panel3, "until", tr("Play until someone wins"), QRect(112, 64, 73, 21));
  label16->setBuddy(until_);
  unenter_ = PanelButton(panel3, "unenter", tr("Enter"), tr("Take the winning target"),
                         QRect(184, 64, 57, 17));

  QFrame* panel5 = SubPanel(this, "Panel5", QRect(288, 16, 137, 105));
  PanelLabel(panel5, "Label1", tr("Card back"), 40, 8);
  cardbacks_ =
      Group(panel5, "cardbacks", tr("Card back"), Items(kCardBackNames), QRect(24, 32, 89, 57));

  QFrame* panel2 = SubPanel(this, "Panel2", QRect(16, 120, 137, 177));
  PanelLabel(panel2, "Label12", tr("AI level"), 48, 16);
  levels_ =
      Group(panel2, "Levels", tr("AI level"), Items(play::kLevelNames), QRect(24, 40, 89, 113));

  QFrame* panel4 = SubPanel(this, "Panel4", QRect(152, 120, 137, 177));
  PanelLabel(panel4, "Label15", tr("Betting limits"), 32, 16);
  QFrame* panel7 = SubPanel(panel4, "Panel7", QRect(0, 41, 137, 7));
  panel7->setAccessibleName(QString());
  PanelLabel(panel4, "Label6", tr("Small bet:"), 32, 72);
  PanelLabel(panel4, "Label9", QStringLiteral("$"), 89, 72);
  small_bet_label_ = PanelLabel(panel4, "Label3", QString(), 96, 72);
  small_bet_label_->setAccessibleDescription(tr("Small bet"));
  PanelLabel(panel4, "Label7", tr("Big bet:"), 32, 104);
  PanelLabel(panel4, "Label10", QStringLiteral("$"), 80, 104);
  big_bet_label_ = PanelLabel(panel4, "Label4", QString(), 88, 104);
  big_bet_label_->setAccessibleDescription(tr("Big bet"));
  up_down_ = new UpDownControl(1, 5, 1, panel4);
  up_down_->setObjectName(QStringLiteral("UpDown1"));
  up_down_->setAccessibleName(tr("Betting limits"));
  up_down_->setGeometry(32, 136, 73, 17);

  QFrame* panel6 = SubPanel(this, "Panel6", QRect(288, 120, 137, 177));
  PanelLabel(panel6, "Label11", tr("Background"), 40, 16);
  background_ = Group(panel6, "background", tr("Background"), Items(kBackgroundNames),
                      QRect(24, 40, 89, 113));

  close_ = PanelButton(this, "Close", tr("Close"), tr("Hide the options"), QRect(176, 312, 89, 33));
  hide();
}

}  // namespace flopwright
