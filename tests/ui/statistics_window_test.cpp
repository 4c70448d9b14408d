// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: built on first use, opened by its command or its key, showing the
// figures of the hands played; the file of all games kept beside when it is garbled, and a
// reset only when the player says yes.
#include "ui/statistics_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <vector>

#include "settings/statistics_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/termination_signals.h"

namespace flopwright::testing {
namespace {

using TheStatistics = TableWindowTest;

QString Cell(QTableWidget* table, Seat seat, int column) {
  const QTableWidgetItem* item = table->item(seat, column);
  return item != nullptr ? item->text() : QString();
}

// Folds the hand in play, and deals and folds `more` hands after it.
void FoldHands(TableWindow& form, int more) {
  QTest::mouseClick(form.button(Button::Fold), Qt::LeftButton);
  for (int i = 0; i < more; ++i) {
    QTest::mouseClick(form.button(Button::Deal), Qt::LeftButton);
    QTest::mouseClick(form.button(Button::Fold), Qt::LeftButton);
  }
}

TEST_F(TheStatistics, OpenByTheirKeyAndShowTheHandsPlayed) {
  Open();
  EXPECT_EQ(form->findChild<StatisticsWindow*>(), nullptr) << "built before it was asked for";
  EXPECT_FALSE(QFile::exists(config.StatisticsPath())) << "start-up wrote the statistics";
  FoldHands(*form, 2);

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(form->statisticsCommand()->shortcut(), QKeySequence(Qt::Key_S));
  QTest::keyClick(form.get(), Qt::Key_S);
  StatisticsWindow* window = form->findChild<StatisticsWindow*>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  // Three hands folded at once: dealt, never in voluntarily, no showdown.
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 0), "3");
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 1), "0% (0)");
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "3");
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 6),
            QString::number(form->statistics().ThisGame()[Player].net_chips));
  EXPECT_FALSE(window->Notice()->isVisible());
  // Written before the window showed them.
  EXPECT_EQ(AllTimeStatistics(config.StatisticsPath().toStdString()).Figures()[Player].hands_dealt,
            3);

  // Open while the game goes on, and a new game's figures start from nothing.
  answers.ThenClick(QMessageBox::Yes);
  form->menuCommand(0)->trigger();
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 0), "0");
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "3");
  FoldHands(*form, 0);
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 0), "1");
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "4");
  EXPECT_EQ(form->statistics().ChipsByHand().size(), 2u);
  EXPECT_TRUE(answers.AllUsed());
}

// The hands of all games are written a few seconds after the first one unwritten, all
// together, and when the window goes: a hand's end spends no sync of the disk.
TEST_F(TheStatistics, HandsGoToTheFileTogetherAfterAWhileAndWhenTheWindowGoes) {
  Open();
  const std::string path = config.StatisticsPath().toStdString();
  FoldHands(*form, 2);
  QTimer* timer = form->statisticsWriteTimer();
  ASSERT_TRUE(timer->isActive());
  EXPECT_GE(timer->remainingTime(), 1000);
  EXPECT_LE(timer->interval(), 5000);
  EXPECT_FALSE(QFile::exists(config.StatisticsPath())) << "written at a hand's end";
  EXPECT_EQ(form->allTimeStatistics().Figures()[Player].hands_dealt, 3);

  // Another window's hands written meanwhile are kept, and shown after the write.
  {
    AllTimeStatistics other(path);
    for (int i = 0; i < 5; ++i) other.AddHand(form->statistics().ThisGame());
    other.Flush();
  }
  timer->start(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->allTimeStatistics().HasUnwrittenHands(); }));
  EXPECT_EQ(AllTimeStatistics(path).Figures()[Player].hands_dealt, 3 + 5 * 3);
  EXPECT_EQ(form->allTimeStatistics().Figures()[Player].hands_dealt, 3 + 5 * 3);

  QTest::mouseClick(form->button(Button::Deal), Qt::LeftButton);
  FoldHands(*form, 0);
  EXPECT_TRUE(timer->isActive());
  form.reset();
  EXPECT_EQ(AllTimeStatistics(path).Figures()[Player].hands_dealt, 3 + 5 * 3 + 1);
}

// SIGTERM and SIGINT are answered in the event loop, where the program lets its window go
// (as main's quit does), and the hands not written yet are in the file.
TEST_F(TheStatistics, TerminationSignalsEndInTheEventLoopWithTheHandsWritten) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    Open();
    const std::string path = config.StatisticsPath().toStdString();
    const int64_t before = AllTimeStatistics(path).Figures()[Player].hands_dealt;
    FoldHands(*form, 1);
    std::vector<int> received;
    // As a program started from a desktop has it, also where this one's starter ignores it.
    std::signal(signal_number, SIG_DFL);
    const TerminationSignals caught([&](int number) {
      received.push_back(number);
      form.reset();
    });
    ASSERT_EQ(std::raise(signal_number), 0);
    EXPECT_TRUE(received.empty()) << "answered inside the handler";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<int>{signal_number});
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(AllTimeStatistics(path).Figures()[Player].hands_dealt, before + 2);
  }
  // A signal that the starting program ignores (a script's background job: SIGINT) stays
  // ignored.
  std::signal(SIGINT, SIG_IGN);
  {
    const TerminationSignals caught([](int) {});
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
  }
  std::signal(SIGINT, SIG_DFL);
}

TEST_F(TheStatistics, GarbledFileIsKeptBesideAndTheResetAsksFirst) {
  const QString path = config.StatisticsPath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not the statistics\n");
  }
  Open();
  FoldHands(*form, 1);
  form->ShowStatistics();
  StatisticsWindow* window = form->statisticsWindow();
  EXPECT_TRUE(window->Notice()->isVisible());
  EXPECT_TRUE(window->Notice()->text().contains(path + ".bad"))
      << window->Notice()->text().toStdString();
  QFile kept(path + ".bad");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "not the statistics\n");
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "2");

  // "No" keeps every figure; "Yes" sets those of all games to zero, in the file too.
  answers.ThenClick(QMessageBox::No);
  QTest::mouseClick(window->ResetButton(), Qt::LeftButton);
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "2");
  answers.ThenClick(QMessageBox::Yes);
  QTest::mouseClick(window->ResetButton(), Qt::LeftButton);
  EXPECT_EQ(Cell(window->AllGamesTable(), Player, 0), "0");
  EXPECT_EQ(Cell(window->ThisGameTable(), Player, 0), "2") << "this game's figures stay";
  EXPECT_EQ(AllTimeStatistics(path.toStdString()).Figures(), stats::Figures{});
  EXPECT_TRUE(answers.AllUsed());
  EXPECT_EQ(answers.unexpected, 0);
}

}  // namespace
}  // namespace flopwright::testing
