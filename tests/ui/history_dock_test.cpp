// SPDX-License-Identifier: GPL-3.0-or-later
// The history docked in the table window: the table's keys wherever the focus is inside
// it, the focus left where it was when it shows, its place docked and floating, and its
// state kept for the next start.
#include "ui/history_dock.h"

#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/bets_layer.h"
#include "ui/history_window.h"
#include "ui/playback.h"
#include "ui/table_canvas.h"

namespace flopwright::testing {
namespace {

using TheDock = TableWindowTest;

TEST_F(TheDock, ShowingItLeavesTheFocusAndTheTableKeysWorkInsideIt) {
  Open();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->button(Button::CheckOrCall)->setFocus();
  form->ShowHistory();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), form->button(Button::CheckOrCall)) << "the history took the focus";

  HistoryListView* view = form->historyWindow()->TextView();
  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  const std::size_t lines = form->history().size();
  QTest::keyClick(view, Qt::Key_C);  // Check/Call, heard from inside the history
  EXPECT_GT(form->history().size(), lines);
  QTest::keyClick(view, Qt::Key_H);
  EXPECT_FALSE(form->historyDock()->isVisible());

  // Floating, it is a window of its own, and the keys still reach the table.
  form->ShowHistory();
  form->historyDock()->setFloating(true);
  form->historyDock()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->historyDock()));
  view->setFocus();
  const std::size_t before = form->history().size();
  QPushButton* next = form->button(Button::CheckOrCall)->isEnabled()
                          ? form->button(Button::CheckOrCall)
                          : form->button(Button::Deal);
  QTest::keyClick(view, next == form->button(Button::Deal) ? Qt::Key_D : Qt::Key_C);
  EXPECT_GT(form->history().size(), before);
  EXPECT_EQ(form->width(), kClientWidth) << "floating, the window is the table's size";
}

TEST_F(TheDock, DocksAtTheRightWhereThereIsRoomElseBelow) {
  const QRect table(100, 50, 800, 500);
  EXPECT_EQ(HistoryDock::AreaFor(table, QRect(0, 0, 1920, 1080)), Qt::RightDockWidgetArea);
  EXPECT_EQ(HistoryDock::AreaFor(table, QRect(0, 0, 800 + HistoryDock::kWidth, 768)),
            Qt::RightDockWidgetArea);
  EXPECT_EQ(HistoryDock::AreaFor(table, QRect(0, 0, 1024, 768)), Qt::BottomDockWidgetArea);
}

TEST_F(TheDock, AFloatingOneCoversNothingOfTheTableWhereTheScreenHasRoom) {
  const QSize size(HistoryDock::kWidth, 500);
  const struct {
    const char* where;
    QRect table;
    QRect screen;
  } cases[] = {
      {"room at the right", {100, 50, 800, 500}, {0, 0, 1920, 1080}},
      {"room at the left only", {1000, 50, 800, 500}, {0, 0, 1920, 1080}},
      {"room below only", {300, 20, 800, 500}, {0, 0, 1280, 1100}},
  };
  for (const auto& c : cases) {
    const QRect place = HistoryDock::FloatingPlace(c.table, size, c.screen);
    EXPECT_TRUE(c.screen.contains(place)) << c.where;
    EXPECT_FALSE(place.intersects(c.table)) << c.where;
    EXPECT_EQ(place.size(), size) << c.where;
  }
  // No room anywhere: it stays on the screen.
  const QRect small(0, 0, 1024, 768);
  EXPECT_TRUE(small.contains(HistoryDock::FloatingPlace({100, 50, 800, 500}, size, small)));
}

TEST_F(TheDock, ItsStateIsKeptForTheNextStart) {
  Open();
  EXPECT_EQ(config.Read("View", "history"), -99999) << "nothing written until it is shown";
  form->ShowHistory();
  EXPECT_EQ(config.Read("View", "history"), 1);
  form.reset();
  Open();
  EXPECT_TRUE(form->historyDock()->isVisible()) << "shown again at start";
  EXPECT_FALSE(form->historyDock()->isFloating());
  EXPECT_EQ(form->canvas()->size(), QSize(kClientWidth, kClientHeight));
  form->HideHistory();
  EXPECT_EQ(config.Read("View", "history"), 0);
  form.reset();
  Open();
  EXPECT_FALSE(form->findChild<HistoryDock*>()) << "a start without it builds none of it";
}

// Every [View] key by one rule: a value it cannot hold reads as its default, as a garbled
// one does; a valid one is taken as written.
TEST_F(TheDock, ViewValuesOutOfRangeReadAsTheirDefaults) {
  const struct Case {
    const char* file;
    Pace pace;
    bool bets;
    bool history;
  } cases[] = {
      {"[View]\nhistory=2\n", Pace::Normal, true, false},
      {"[View]\nhistory=-1\nbets=-1\npace=-1\n", Pace::Normal, true, false},
      {"[View]\nhistory=0x7fffffff\nbets=2\npace=3\n", Pace::Normal, true, false},
      {"[View]\nhistory=yes\nbets=no\npace=slow\n", Pace::Normal, true, false},
      {"[View]\nhistory=1\nbets=0\npace=2\n", Pace::Slow, false, true},
      {"[View]\nhistory=0\nbets=1\npace=0\n", Pace::Instant, true, false},
  };
  for (const Case& c : cases) {
    config.WriteSettings(c.file);
    form = std::make_unique<TableWindow>([] { return kFixedSeed; });
    const WindowSettings& read = form->windowSettings();
    EXPECT_EQ(read.pace(), c.pace) << c.file;
    EXPECT_EQ(form->playback()->pace(), c.pace) << c.file;
    EXPECT_EQ(read.bets_shown(), c.bets) << c.file;
    EXPECT_EQ(form->betsLayer()->BetsShown(), c.bets) << c.file;
    EXPECT_EQ(read.history_shown(), c.history) << c.file;
    EXPECT_EQ(form->findChild<HistoryDock*>() != nullptr, c.history) << c.file;
    form.reset();
  }
}

}  // namespace
}  // namespace flopwright::testing
