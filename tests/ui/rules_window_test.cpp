// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window: its texts, its contact link and how it closes.
#include "ui/controls/rules_window.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QUrl>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/table_keys.h"

namespace flopwright::testing {
namespace {

// Receives the addresses the desktop would be asked to open.
class MailCatcher : public QObject {
  Q_OBJECT

 public:
  MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
  ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

struct Line {
  const char* name;
  int x, y;
  const char* text;
};
constexpr Line kLines[] = {
    {"Label2", 24, 16, "First, each player is dealt four cards face down,"},
    {"Label3", 24, 32, "followed by the first round of betting."},
    {"Label4", 24, 48, "Three community cards are then dealt face up,"},
    {"Label5", 24, 64, "and the second round of betting occurs."},
    {"Label6", 24, 80, "Then a fourth community card is dealt face up"},
    {"Label7", 24, 96, "followed by another round of betting."},
    {"Label8", 24, 112, "Finally, a fifth community card is dealt face up"},
    {"Label9", 24, 128, "and the final round of betting ensues. "},
    {"Label10", 24, 144, "All players still in the game reveal their cards."},
    {"Label11", 24, 160, "The best hand formed from TWO player's cards"},
    {"Label12", 24, 176, "and THREE community cards wins the pot "},
    {"Label19", 24, 200, "In the first and second rounds all bets are small"},
    {"Label20", 24, 216, "while in rounds three and four, they are big"},
    {"Label13", 24, 248, "Check - a player stays in the game without betting"},
    {"Label14", 24, 264, "Fold - withdraw from the current deal"},
    {"Label15", 24, 280, "Call - match the bet made by another player."},
    {"Label16", 24, 296, "Pot - The money at stake in a deal;"},
    {"Label17", 96, 328, "Flopwright 1.0"},
    {"Label18", 24, 344, "\u00A9 2026 The Flopwright developers. Free to play."},
    {"Label1", 88, 360, "flopwright@example.org"},
};

TEST(RulesWindow, EveryLineInItsPlaceAndWhole) {
  RulesWindow box;
  EXPECT_EQ(box.windowTitle(), "Omaha rules");
  EXPECT_EQ(box.size(), QSize(321, 448));
  EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "a fixed dialog";
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
  auto* panel = box.findChild<QFrame*>("Panel1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->geometry(), QRect(16, 8, 289, 385));
  EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(box.OKButton()->geometry(), QRect(119, 404, 75, 29));
  EXPECT_EQ(box.OKButton()->text(), "OK");
  EXPECT_TRUE(box.OKButton()->isDefault());
  for (const Line& line : kLines) {
    auto* label = panel->findChild<QLabel*>(QString::fromLatin1(line.name));
    ASSERT_NE(label, nullptr) << line.name;
    EXPECT_EQ(label->text(), QString::fromUtf8(line.text)) << line.name;
    EXPECT_EQ(label->pos(), QPoint(line.x, line.y)) << line.name;
    const int text_end = label->x() + label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(text_end, panel->contentsRect().right()) << line.name << " is cut off";
    EXPECT_GE(label->width(), label->sizeHint().width()) << line.name;
    EXPECT_EQ(label->font().pixelSize(), 11) << line.name;
  }
  auto* contact = panel->findChild<QLabel*>("Label1");
  EXPECT_EQ(contact->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
  EXPECT_EQ(contact->cursor().shape(), Qt::PointingHandCursor);
}

TEST(RulesWindow, FittedOnFirstShowItShowsWhatAWindowFittedAtOnceShows) {
  RulesWindow now;
  RulesWindow later(nullptr, RulesWindow::Fit::OnFirstShow);
  later.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
  EXPECT_EQ(later.font(), now.font());
  const QList<QLabel*> labels = now.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), static_cast<qsizetype>(std::size(kLines)));
  for (const QLabel* label : labels) {
    const auto* shown = later.findChild<QLabel*>(label->objectName());
    ASSERT_NE(shown, nullptr) << label->objectName().toStdString();
    EXPECT_EQ(shown->font(), label->font()) << label->objectName().toStdString();
    EXPECT_EQ(shown->geometry(), label->geometry()) << label->objectName().toStdString();
    EXPECT_EQ(shown->text(), label->text()) << label->objectName().toStdString();
  }
  EXPECT_EQ(later.OKButton()->font(), now.OKButton()->font());
  EXPECT_EQ(later.size(), now.size());
}

TEST(RulesWindow, TheContactAddressOpensANewMessageAndTheWindowStays) {
  MailCatcher catcher;
  RulesWindow box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  auto* contact = box.findChild<QLabel*>("Label1");
  QTest::mouseClick(contact, Qt::LeftButton);
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened[0], QUrl("mailto:flopwright@example.org"));
  EXPECT_TRUE(box.isVisible());
  // Clicking the text around it opens nothing.
  QTest::mouseClick(box.findChild<QLabel*>("Label17"), Qt::LeftButton);
  EXPECT_EQ(catcher.opened.size(), 1);
}

TEST(RulesWindow, KeysShowsEveryKeyOfTheTableInPlaceOfTheRulesAndRulesBringsThemBack) {
  RulesWindow box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  auto* panel = box.findChild<QFrame*>("Panel1");
  EXPECT_EQ(box.KeyHelp(), nullptr);
  EXPECT_FALSE(box.KeysButton()->geometry().intersects(box.OKButton()->geometry()));
  QTest::mouseClick(box.KeysButton(), Qt::LeftButton);
  EXPECT_TRUE(box.KeyHelp()->isVisible());
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(box.KeyHelp()->hasFocus()) << "a screen reader reads it line by line";
  EXPECT_EQ(box.KeyHelp()->toPlainText(), KeyHelpText());
  EXPECT_EQ(box.KeysButton()->text(), "&Rules");
  QTest::mouseClick(box.KeysButton(), Qt::LeftButton);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(box.KeyHelp()->isHidden());
}

using RulesFromTheTable = TableWindowTest;

// The keys of the help, against the window's real shortcuts: those of its QShortcuts and
// commands, and Alt with the marked letter of each menu bar command.
TEST_F(RulesFromTheTable, TheKeyHelpListsEveryKeyTheWindowBindsAndNoOther) {
  Open();
  form->historyDock();  // its own copies of the table keys, for a floating history
  QSet<QString> bound;
  for (const QShortcut* shortcut : form->findChildren<QShortcut*>())
    bound << shortcut->key().toString(QKeySequence::PortableText);
  for (const QAction* command : form->findChildren<QAction*>()) {
    if (!command->shortcut().isEmpty())
      bound << command->shortcut().toString(QKeySequence::PortableText);
  }
  for (const QAction* command : form->menuBar()->actions()) {
    const QString text = command->text();
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < text.size())
      bound << QStringLiteral("Alt+") + text.at(mark + 1).toUpper();
  }
  QSet<QString> helped;
  for (const QString& line : KeyHelpText().split('\n', Qt::SkipEmptyParts))
    for (const QString& key : line.section(": ", 0, 0).split(", ")) helped << key;
  EXPECT_EQ(helped, bound);
  for (const char* key : {"S", "B", "W", "Alt+S", "Alt+V", "Ctrl+End", "Esc"})
    EXPECT_TRUE(helped.contains(key)) << key;
  EXPECT_TRUE(KeyHelpText().contains("H: show or hide the history\n"));
}

TEST_F(RulesFromTheTable, AboutShowsItModallyEnterClosesItAndTheTableStaysAsItWas) {
  Open();
  const std::string pot = form->ShownText(Label::Pot);
  const std::string chips = form->ShownText(Label::RobotChips);
  const Street street = form->game().state().Street;
  bool was_modal = false;
  answers.Then([&was_modal](QWidget* modal) {
    was_modal = qobject_cast<RulesWindow*>(modal) != nullptr && modal->isModal();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  form->menuCommand(2)->trigger();  // returns once the window is closed
  EXPECT_TRUE(was_modal);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].title, "Omaha rules");
  EXPECT_FALSE(form->rulesWindow()->isVisible());
  EXPECT_EQ(form->rulesWindow()->result(), QDialog::Accepted);
  EXPECT_EQ(form->ShownText(Label::Pot), pot);
  EXPECT_EQ(form->ShownText(Label::RobotChips), chips);
  EXPECT_EQ(form->game().state().Street, street);
  EXPECT_TRUE(form->button(Button::CheckOrCall)->isEnabled());
}

}  // namespace
}  // namespace flopwright::testing

#include "rules_window_test.moc"
