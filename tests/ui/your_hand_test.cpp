// SPDX-License-Identifier: GPL-3.0-or-later
// Your hand beside the table: named from the flop on, never in the game's own labels, its
// five cards picked out by the View menu's item or its key, and nothing before the flop or
// after a fold.
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "game/valuation/hand_hint.h"
#include "tests/ui/ui_test_support.h"
#include "ui/hints/hand_marks.h"

namespace flopwright::testing {
namespace {

using YourHandBeside = TableWindowTest;

// Calls until the table shows `street` with the human still in, dealing anew when a hand
// ends first; false if that never comes.
bool PlayTo(TableWindow& form, Street street) {
  for (int click = 0; click < 200; ++click) {
    const TableState& s = form.game().state();
    if (s.Street == street && s.Folded[Player] == 0 &&
        form.button(Button::CheckOrCall)->isEnabled())
      return true;
    if (form.button(Button::CheckOrCall)->isEnabled()) {
      QTest::mouseClick(form.button(Button::CheckOrCall), Qt::LeftButton);
    } else if (form.button(Button::Deal)->isEnabled()) {
      QTest::mouseClick(form.button(Button::Deal), Qt::LeftButton);
    } else {
      return false;
    }
  }
  return false;
}

TEST_F(YourHandBeside, NamedFromTheFlopOnAndItsCardsPickedOutOnDemand) {
  Open();
  QLabel* name = form->yourHandLabel();
  EXPECT_EQ(name->objectName(), "yourhand");
  EXPECT_FALSE(name->isVisible()) << "named before the flop";
  EXPECT_EQ(form->handMarks(), nullptr) << "the marks are made when first asked for";

  for (Street street : {Street::Flop, Street::Turn, Street::River}) {
    ASSERT_TRUE(PlayTo(*form, street)) << street;
    const std::optional<YourHand> yours = YourHandNow(form->game().state());
    ASSERT_TRUE(yours);
    EXPECT_TRUE(name->isVisible()) << street;
    EXPECT_EQ(name->text().toStdString(), "Your hand: " + yours->name);
    // Never in the game's own status label.
    EXPECT_FALSE(form->label(Label::PlayerStatus)->text().contains(QStringLiteral("Your hand")));
  }

  // Picked out by its key: five marks, above the two hole cards and three board cards used.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_B);
  EXPECT_TRUE(form->pickOutCommand()->isChecked());
  HandMarks* marks = form->handMarks();
  ASSERT_NE(marks, nullptr);
  EXPECT_TRUE(marks->isVisible());
  const std::optional<YourHand> yours = YourHandNow(form->game().state());
  ASSERT_EQ(marks->Marks().size(), 5u);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(marks->Marks()[static_cast<size_t>(i)].left(), 15 + 25 * yours->hole_place[i] + 2);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(marks->Marks()[static_cast<size_t>(2 + i)].left(),
              230 + 40 * yours->board_place[i] + 2);
  // Drawn in yellow over the table.
  const QImage shown = Grab();
  const QPoint middle = marks->Marks()[0].center() * Ratio();
  EXPECT_EQ(shown.pixelColor(middle), QColor(255, 214, 0));
  QTest::keyClick(form.get(), Qt::Key_B);
  EXPECT_FALSE(marks->isVisible());

  // The View item turns the name off and on.
  form->nameHandCommand()->trigger();
  EXPECT_FALSE(name->isVisible());
  form->nameHandCommand()->trigger();
  EXPECT_TRUE(name->isVisible());

  // A fold ends it.
  QTest::mouseClick(form->button(Button::Fold), Qt::LeftButton);
  EXPECT_FALSE(name->isVisible());
}

TEST_F(YourHandBeside, TheViewMenuHoldsTheItemsOffButTheName) {
  Open();
  QMenu* view = form->menuBar()->findChild<QMenu*>(QStringLiteral("View"));
  ASSERT_NE(view, nullptr);
  // Your hand's items, beside the pace and the bets of the same menu.
  int found = 0;
  for (QAction* item : view->actions()) {
    const QString name = item->objectName();
    if (name != "namehand" && name != "pickout" && name != "chance") continue;
    ++found;
    EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
    EXPECT_EQ(item->isChecked(), item == form->nameHandCommand()) << item->text().toStdString();
  }
  EXPECT_EQ(found, 3);
}

}  // namespace
}  // namespace flopwright::testing
