// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard at the table: where focus goes when widgets hide or turn disabled and when
// a box closes, and Return in the options panel's amount fields.
#include <QLineEdit>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/controls/rules_window.h"

namespace flopwright::testing {
namespace {

class Keyboard : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    Open();
    Activate();
  }
  // The offscreen platform gives nothing back the activation a closed box took.
  void Activate() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // A key as the keyboard sends it: to the window, which hands it to a shortcut or to the
  // focus widget.
  void Press(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }
  QWidget* Focused() const { return form->focusWidget(); }
  // The next showdown ends the game: the winner of the blinds passes a target one chip
  // above the start amount, which the human, who folds, does not reach.
  void LoseAtTheNextShowdown() { form->game().state().UntilAmount = 1; }
};

TEST_F(Keyboard, AHiddenFieldNeverKeepsTheKeysAfterAGameIsLost) {
  form->menuCommand(1)->trigger();
  QLineEdit* money = form->panel()->MoneyField();
  QTest::mouseClick(money, Qt::LeftButton);
  ASSERT_EQ(Focused(), money);

  LoseAtTheNextShowdown();
  answers.ThenClick(QMessageBox::Ok);  // "Game over"
  form->button(Button::Fold)->click();
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].title, "Game over");
  EXPECT_TRUE(answers.seen[0].text.endsWith(" wins")) << answers.seen[0].text.toStdString();
  for (int b = 0; b < kButtonCount; ++b) {
    ASSERT_FALSE(form->button(static_cast<Button>(b))->isEnabled()) << kButtonNames[b];
  }

  Activate();
  form->menuCommand(1)->trigger();  // the panel hides
  ASSERT_TRUE(form->panel()->isHidden());
  EXPECT_TRUE(Focused() == nullptr || Focused()->isVisible())
      << "focus stayed in the hidden " << Focused()->objectName().toStdString();
  for (Qt::Key key : {Qt::Key_D, Qt::Key_C, Qt::Key_R, Qt::Key_F}) Press(key);
  EXPECT_EQ(money->text().toStdString(), "1200") << "the keys went into the hidden field";

  // The next game starts from the field's amount, and its keys reach the buttons.
  answers.ThenClick(QMessageBox::Yes);
  form->menuCommand(0)->trigger();
  for (const ModalAnswers::Seen& seen : answers.seen) {
    EXPECT_NE(seen.icon, QMessageBox::Critical) << seen.text.toStdString();
  }
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[1].title, "New game");
  EXPECT_EQ(form->label(Label::FreakChips)->text(), "1200");
  ASSERT_TRUE(form->button(Button::Fold)->isEnabled());
  form->game().state().UntilAmount = 600;  // the new game's showdowns end nothing
  Activate();
  Press(Qt::Key_F);
  EXPECT_EQ(form->label(Label::PlayerStatus)->text(), "you fold");
  EXPECT_TRUE(form->button(Button::Deal)->isEnabled());
}

TEST_F(Keyboard, ADisabledButtonHandsTheKeysToTheTableNotToThePanel) {
  form->menuCommand(1)->trigger();
  QPushButton* fold = form->button(Button::Fold);
  fold->setFocus();
  Press(Qt::Key_Space);  // folds; "Deal" is the one button left
  ASSERT_TRUE(form->button(Button::Deal)->isEnabled());
  EXPECT_EQ(Focused(), form->button(Button::Deal));
  Press(Qt::Key_D);
  EXPECT_EQ(form->panel()->MoneyField()->text().toStdString(), "1200");
  EXPECT_TRUE(form->button(Button::Fold)->isEnabled()) << "D dealt the next hand";
}

TEST_F(Keyboard, FocusComesBackToTheFirstEnabledButtonAfterABoxOrTheRules) {
  // Mid-hand "Deal" is disabled, so "Call" is the first enabled button.
  QPushButton* call = form->button(Button::CheckOrCall);
  form->menuCommand(1)->trigger();
  QTest::mouseClick(form->panel()->UntilField(), Qt::LeftButton);
  answers.ThenClick(QMessageBox::Ok);
  QTest::mouseClick(form->panel()->UnenterButton(), Qt::LeftButton);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(Focused(), call) << "after a message box";

  QTest::mouseClick(form->panel()->MoneyField(), Qt::LeftButton);
  answers.Then([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  form->menuCommand(2)->trigger();
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[1].title, "Omaha rules");
  EXPECT_EQ(Focused(), call) << "after the rules window";

  // After the hand "Deal" comes first; an error box gives it the keys as well.
  form->button(Button::Fold)->click();
  form->panel()->MoneyField()->setText("none");
  QTest::mouseClick(form->panel()->MoneyField(), Qt::LeftButton);
  answers.ThenClick(QMessageBox::Yes);
  answers.ThenClick(QMessageBox::Ok);
  form->menuCommand(0)->trigger();
  ASSERT_EQ(answers.seen.size(), 4u);
  EXPECT_EQ(answers.seen[3].icon, QMessageBox::Critical);
  EXPECT_EQ(Focused(), form->button(Button::Deal)) << "after an error box";
}

TEST_F(Keyboard, ReturnInAnAmountFieldDoesWhatItsEnterButtonDoes) {
  struct Case {
    bool initial_cash;  // the "Initial cash" field, else "until"
    const char* typed;
    const char* message;
    const char* key;
    int32_t stored;
  };
  const Case cases[] = {
      {true, "1500", "New initial cash value confirmation", "initial", 1500},
      {true, "12a", "Invalid value", "initial", 1500},
      {true, "99", "the value is off limits", "initial", 1500},
      {false, "700", "New until value confirmation", "until", 700},
      {false, "", "Invalid value", "until", 700},
  };
  form->menuCommand(1)->trigger();
  for (const Case& c : cases) {
    QLineEdit* field = c.initial_cash ? form->panel()->MoneyField() : form->panel()->UntilField();
    QTest::mouseClick(field, Qt::LeftButton);
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(c.typed));
    answers.ThenClick(QMessageBox::Ok);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(answers.seen.size(), 1u) << c.typed;
    EXPECT_EQ(answers.seen[0].text, QString::fromLatin1(c.message)) << c.typed;
    EXPECT_EQ(config.Read("Cash", c.key), c.stored) << c.typed;
    answers.seen.clear();
  }
  EXPECT_EQ(form->label(Label::FreakChips)->text(), "1500");
  EXPECT_EQ(form->game().state().UntilAmount, 700);
}

}  // namespace
}  // namespace flopwright::testing
