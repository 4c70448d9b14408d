// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel driven by its own controls: the "Enter" buttons and their messages,
// the betting-limit arrows, the background and card back choices.
#include <QLineEdit>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

class OptionsPanelTest : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    Open();
    form->menuCommand(1)->trigger();
    ASSERT_TRUE(panel()->isVisible());
  }
  OptionsPanel* panel() { return form->panel(); }
  void Type(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
  }
};

TEST_F(OptionsPanelTest, EnterAnswersEveryKindOfInput) {
  struct Case {
    const char* typed;
    const char* message;
    int32_t stored;  // what the file holds after it; 1200 is the start value
  };
  const Case cases[] = {
      {"12a", "Invalid value", 1200},
      {"", "Invalid value", 1200},
      {"99", "the value is off limits", 1200},
      {"1000001", "the value is off limits", 1200},
      {"100", "New initial cash value confirmation", 100},
      {"1000000", "New initial cash value confirmation", 1000000},
  };
  for (const Case& c : cases) {
    Type(panel()->MoneyField(), QString::fromLatin1(c.typed));
    answers.ThenClick(QMessageBox::Ok);
    QTest::mouseClick(panel()->EnterButton(), Qt::LeftButton);
    ASSERT_EQ(answers.seen.size(), 1u) << c.typed;
    EXPECT_EQ(answers.seen[0].text, QString::fromLatin1(c.message)) << c.typed;
    EXPECT_EQ(answers.seen[0].title, "Flopwright") << "information boxes carry the title";
    EXPECT_EQ(answers.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(config.Read("Cash", "initial"), c.stored) << c.typed;
    answers.seen.clear();
  }
  // The last amount went to every seat at once.
  for (Seat seat : {Player, Freak, Robot}) {
    EXPECT_EQ(form->label(ChipLabel(seat))->text(), "1000000");
  }
}

TEST_F(OptionsPanelTest, EnterBesideTheTargetStoresIt) {
  Type(panel()->UntilField(), "2500");
  answers.ThenClick(QMessageBox::Ok);
  QTest::mouseClick(panel()->UnenterButton(), Qt::LeftButton);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].text, "New until value confirmation");
  EXPECT_EQ(config.Read("Cash", "until"), 2500);
  EXPECT_EQ(form->game().state().UntilAmount, 2500);
}

TEST_F(OptionsPanelTest, ArrowsStepTheLimitsAndStopAtTheEnds) {
  UpDownControl* spin = panel()->BetSpin();
  const auto limits = [this] {
    return std::pair(panel()->SmallBetLabel()->text(), panel()->BigBetLabel()->text());
  };
  QTest::mouseClick(spin->LowerButton(), Qt::LeftButton);  // at 1 already
  EXPECT_EQ(limits(), std::pair(QString("2"), QString("4")));
  EXPECT_EQ(form->game().state().SmallBet, 2);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(spin->RaiseButton(), Qt::LeftButton);
  EXPECT_EQ(limits(), std::pair(QString("8"), QString("16")));
  EXPECT_EQ(spin->Position(), 4);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(spin->RaiseButton(), Qt::LeftButton);
  EXPECT_EQ(limits(), std::pair(QString("10"), QString("20")));
  EXPECT_EQ(spin->Position(), 5);
  // A changed limit from code would have been overwritten by a handler run at the end.
  form->game().state().BigBet = 99;
  QTest::mouseClick(spin->RaiseButton(), Qt::LeftButton);
  EXPECT_EQ(form->game().state().BigBet, 99) << "a click at the end of the range ran the handler";
  QTest::mouseClick(spin->LowerButton(), Qt::LeftButton);
  EXPECT_EQ(limits(), std::pair(QString("8"), QString("16")));
}

TEST_F(OptionsPanelTest, ChoosingABackgroundRepaintsTheTableAndStoresIt) {
  const Skip children = UnderChildWidgets(form->canvas());
  // Below the panel's bottom edge and away from the cards and labels.
  const QRect open_table(260, 440, 500, 20);
  for (int item : {2, 1, 3, 0}) {
    QTest::mouseClick(panel()->Background()->Item(item), Qt::LeftButton);
    EXPECT_EQ(config.Read("Background", "Color"), item);
    EXPECT_EQ(
        CountDifferences(Grab(), open_table, ExpectedTile(item, Ratio()), {0, 0}, true, children),
        0)
        << "background " << item;
  }
  // Choosing the chosen item again runs nothing: an erased area stays erased.
  form->ClearCardArea(CardArea::Player);
  const QImage erased = Grab();
  QTest::mouseClick(panel()->Background()->Item(0), Qt::LeftButton);
  EXPECT_EQ(CountDifferences(Grab(), QRect(10, 275, 170, 120), erased, {0, 0}), 0);
  // Selecting from code runs nothing either.
  form->SelectItem(RadioGroup::Background, 3);
  EXPECT_EQ(config.Read("Background", "Color"), 0);
  EXPECT_EQ(form->game().state().BackgroundChoice, 0);
  EXPECT_EQ(CountDifferences(Grab(), QRect(10, 275, 170, 120), erased, {0, 0}), 0);
}

TEST_F(OptionsPanelTest, PalmTreeShowsOnEveryFaceDownCardAtOnce) {
  // The panel covers the middle seats; the backs are checked with it closed again.
  const auto backs_shown = [this](int32_t picture) {
    QTest::mouseClick(panel()->CloseButton(), Qt::LeftButton);
    const QImage shown = Grab();
    int differences = 0;
    // Each seat's last card lies on top of its fan; the corners are the table's.
    for (const QPoint fan : {QPoint(15, 65), QPoint(185, 65), QPoint(350, 65), QPoint(515, 65),
                             QPoint(680, 65), QPoint(680, 275), QPoint(515, 275)}) {
      const QPoint last = fan + QPoint(3 * 13, 3 * 2);
      differences += CountDifferences(shown, QRect(last + QPoint(2, 2), QSize(67, 92)),
                                      ExpectedCard(picture, Ratio(), last), last, false,
                                      UnderChildWidgets(form->canvas()));
      // The cards below show the same back along their uncovered left edge.
      for (int i = 0; i < 3; ++i) {
        const QPoint card = fan + QPoint(13 * i, 2 * i);
        differences += CountDifferences(shown, QRect(card + QPoint(2, 2), QSize(11, 92)),
                                        ExpectedCard(picture, Ratio(), card), card, false,
                                        UnderChildWidgets(form->canvas()));
      }
    }
    form->menuCommand(1)->trigger();
    return differences;
  };
  ASSERT_EQ(backs_shown(52), 0);
  QTest::mouseClick(panel()->CardBacks()->Item(1), Qt::LeftButton);
  EXPECT_EQ(backs_shown(53), 0);
  EXPECT_EQ(config.Read("Card", "back"), 53);
  EXPECT_EQ(form->game().state().CardBackImage, 53);
  QTest::mouseClick(panel()->CardBacks()->Item(0), Qt::LeftButton);
  EXPECT_EQ(backs_shown(52), 0);
  EXPECT_EQ(config.Read("Card", "back"), 52);
}

TEST_F(OptionsPanelTest, TheLevelIsOnlyRead) {
  QTest::mouseClick(panel()->Levels()->Item(3), Qt::LeftButton);
  EXPECT_EQ(form->ShownItem(RadioGroup::AiLevel), 3);
  EXPECT_EQ(form->game().state().AiThreshold, 100) << "the level waits for the next Deal";
}

TEST_F(OptionsPanelTest, NewGameAsksFirst) {
  Type(panel()->MoneyField(), "50");
  answers.ThenClick(QMessageBox::No);
  form->menuCommand(0)->trigger();
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].title, "New game");
  EXPECT_EQ(answers.seen[0].text, "Are you sure?");
  EXPECT_EQ(answers.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(form->label(Label::PlayerChips)->text(), "1200");

  answers.ThenClick(QMessageBox::Yes);
  form->menuCommand(0)->trigger();
  EXPECT_EQ(form->label(Label::FreakChips)->text(), "50");
  EXPECT_EQ(config.Read("Cash", "initial"), 1200) << "a new game stores nothing";
}

}  // namespace
}  // namespace flopwright::testing
