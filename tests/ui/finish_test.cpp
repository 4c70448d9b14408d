// SPDX-License-Identifier: GPL-3.0-or-later
// The finish a player notices: Return on a focused button, the focus after a Deal, the
// game-over box's whole title and what the Deal button says once a game is over.
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/history/history_window.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

using Finish = TableWindowTest;

QPushButton* NextButton(const TableWindow& window) {
  QPushButton* stay = window.button(Button::CheckOrCall);
  return stay->isEnabled() ? stay : window.button(Button::Deal);
}

TEST_F(Finish, ReturnPressesTheFocusedButtonAsSpaceDoes) {
  Open();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    QPushButton* next = NextButton(*form);
    next->setFocus();
    ASSERT_TRUE(next->hasFocus());
    const std::size_t lines = form->history().size();
    QTest::keyClick(next, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_GT(form->history().size(), lines) << key;
  }
  // With a modifier it is no press.
  QPushButton* next = NextButton(*form);
  next->setFocus();
  const std::size_t lines = form->history().size();
  QTest::keyClick(next, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(form->history().size(), lines);
}

TEST_F(Finish, AfterDealTheFocusIsOnTheFirstEnabledButton) {
  Open();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->button(Button::Fold)->click();  // the hand ends; Deal is next
  ASSERT_TRUE(form->button(Button::Deal)->isEnabled());
  // Dealt by its key from inside the history, the keys come back to the table.
  form->ShowHistory();
  form->historyWindow()->TextView()->setFocus();
  QTest::keyClick(form->historyWindow()->TextView(), Qt::Key_D);
  ASSERT_FALSE(form->button(Button::Deal)->isEnabled());
  QPushButton* first = nullptr;
  for (int i = 0; i < kButtonCount && first == nullptr; ++i)
    if (form->button(static_cast<Button>(i))->isEnabled())
      first = form->button(static_cast<Button>(i));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(form->focusWidget(), first);
}

TEST_F(Finish, TheGameOverBoxShowsItsTitleAndDealTellsWhatStartsAnother) {
  // Any winner of the first pot reaches the target of 1200 + 1. At a pace, the box comes
  // once the play-back has shown the click's final frame: over the table the click leaves.
  for (Pace pace : {Pace::Instant, Pace::Normal}) {
    SCOPED_TRACE(static_cast<int>(pace));
    form.reset();
    config.WriteSettings("[Cash]\nuntil=1\n");
    Open();
    form->SetPace(pace);
    EXPECT_EQ(form->button(Button::Deal)->toolTip(), "Deal the next hand (D)");
    const QString result_before = form->label(Label::Result)->text();
    int box_width = 0, title_width = 0;
    bool over_the_final_table = false;
    answers.Then([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      over_the_final_table = !form->playback()->Running() &&
                             !form->button(Button::Deal)->isEnabled() &&
                             form->label(Label::Result)->text().toStdString() ==
                                 form->shownFrame().Text(Label::Result) &&
                             form->shownFrame().step == FrameStep::Final;
      box_width = box->width();
      title_width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                        .horizontalAdvance(box->windowTitle());
      box->button(QMessageBox::Ok)->click();
    });
    const std::size_t boxes = answers.seen.size();
    form->button(Button::Fold)->click();
    if (pace != Pace::Instant) {
      EXPECT_TRUE(form->playback()->Running()) << "the showdown is played back first";
      ASSERT_TRUE(QTest::qWaitFor([&] { return answers.seen.size() == boxes + 1; }, 10000));
    }
    EXPECT_FALSE(form->playback()->Running());
    ASSERT_EQ(answers.seen.size(), boxes + 1);
    EXPECT_TRUE(over_the_final_table);
    EXPECT_EQ(answers.seen.back().title, "Game over");
    EXPECT_GE(box_width, title_width + 100) << "the title bar would cut the title";
    for (int i = 0; i < kButtonCount; ++i)
      EXPECT_FALSE(form->button(static_cast<Button>(i))->isEnabled());
    EXPECT_EQ(form->button(Button::Deal)->toolTip(),
              "The game is over: New game (Alt+N) starts another");
    EXPECT_NE(form->label(Label::Result)->text(), result_before) << "the hand's result shows";
  }
}

// Once a game is over the result line keeps the game's words, and under it the window says
// what starts another, clear of every label and of the board; a new game takes it away.
TEST_F(Finish, UnderTheResultLineTheWindowTellsWhatStartsAnother) {
  config.WriteSettings("[Cash]\nuntil=1\n");
  Open();
  answers.ThenClick(QMessageBox::Ok);
  form->button(Button::Fold)->click();
  ASSERT_FALSE(form->button(Button::Deal)->isEnabled()) << "the game is over";
  auto* line = form->canvas()->findChild<QLabel*>(QStringLiteral("gameover"));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), "New game (Alt+N) starts another");
  for (const QLabel* other : form->canvas()->findChildren<QLabel*>()) {
    if (other == line || !other->isVisible() || other->text().isEmpty()) continue;
    EXPECT_FALSE(other->geometry().intersects(line->geometry()))
        << other->objectName().toStdString() << " \"" << other->text().toStdString() << '"';
  }
  for (const AreaRect& area : kCardAreaRects) {
    const QRect cards(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
    EXPECT_FALSE(cards.intersects(line->geometry()));
  }
  for (int i = 0; i < kButtonCount; ++i)
    EXPECT_FALSE(form->button(static_cast<Button>(i))->geometry().intersects(line->geometry()));

  answers.ThenClick(QMessageBox::Yes);
  form->menuCommand(0)->trigger();
  EXPECT_TRUE(form->button(Button::CheckOrCall)->isEnabled()) << "a new game is dealt";
  EXPECT_FALSE(line->isVisible());
}

}  // namespace
}  // namespace flopwright::testing
