// SPDX-License-Identifier: GPL-3.0-or-later
// The play-back of a click: its steps on the way, the table it ends with (exactly an
// instant click's), a key or click during it, the pace kept in the settings file.
#include "ui/table/playback.h"

#include <QFile>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/history/history_window.h"
#include "ui/table/bets_layer.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

using Playing = TableWindowTest;

// Everything the table shows: its labels, its buttons, its drawing.
struct Table {
  std::vector<std::string> labels;
  std::vector<std::pair<bool, QString>> buttons;
  QImage image;
};
Table ShownTable(const TableWindow& window) {
  Table t;
  for (int i = 0; i <= static_cast<int>(Label::Result); ++i) {
    const QLabel* shown = window.label(static_cast<Label>(i));
    t.labels.push_back(shown->text().toStdString() + " / " +
                       shown->palette().color(QPalette::WindowText).name().toStdString());
  }
  for (int i = 0; i < kButtonCount; ++i) {
    const QPushButton* b = window.button(static_cast<Button>(i));
    t.buttons.emplace_back(b->isEnabled(), b->text());
  }
  t.image = window.canvas()->grab().toImage();
  return t;
}

// The click the test plays next: Check/Call while a hand is in play, else Deal.
QPushButton* NextButton(const TableWindow& window) {
  QPushButton* stay = window.button(Button::CheckOrCall);
  return stay->isEnabled() ? stay : window.button(Button::Deal);
}

std::unique_ptr<TableWindow> OpenAt(Pace pace) {
  auto window = std::make_unique<TableWindow>([] { return kFixedSeed; });
  window->SetPace(pace);
  window->SetBetsShown(false);
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  return window;
}

TEST_F(Playing, EachStepOnTheWayAndThenExactlyTheInstantTable) {
  Open();  // at Instant
  std::unique_ptr<TableWindow> paced = OpenAt(Pace::Normal);
  int steps_seen = 0, seat_steps = 0, street_steps = 0;
  // Two hands and more: calls, raises, folds, new streets and showdowns.
  for (int click = 0; click < 16; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    NextButton(*form)->click();
    NextButton(*paced)->click();
    Playback& playback = *paced->playback();
    while (playback.Running()) {
      ASSERT_TRUE(playback.TimerActive());
      const std::size_t left = playback.StepsLeft();
      playback.Advance();
      if (!playback.Running()) break;
      ++steps_seen;
      // The table is the frame of the step, word for word and colour for colour; no button
      // works until the last frame, and the seat that acts is marked.
      const TableFrame& frame = paced->shownFrame();
      for (int i = 0; i < kTableLabelCount; ++i) {
        const QLabel* shown = paced->label(static_cast<Label>(i));
        EXPECT_EQ(shown->text().toStdString(), frame.text[static_cast<size_t>(i)]);
        EXPECT_EQ(shown->palette().color(QPalette::WindowText),
                  frame.color[static_cast<size_t>(i)] == LabelColor::Yellow ? QColor(Qt::yellow)
                                                                            : QColor(Qt::white));
      }
      for (int i = 0; i < kButtonCount; ++i)
        EXPECT_FALSE(paced->button(static_cast<Button>(i))->isEnabled());
      EXPECT_EQ(paced->betsLayer()->MarkedSeat(), frame.acting);
      if (frame.step == FrameStep::SeatActs) {
        ++seat_steps;
        EXPECT_EQ(frame.acting, static_cast<int>(frame.acted.seat));
      } else if (frame.step == FrameStep::StreetOpens) {
        ++street_steps;
        // Screen readers hear the cards of the step, not of the end the game has reached.
        const std::string told = paced->canvas()->CardsText().toStdString();
        EXPECT_EQ(told.find("; river:") != std::string::npos, frame.opened.shown >= 5) << told;
        EXPECT_EQ(told.find("; turn:") != std::string::npos, frame.opened.shown >= 4) << told;
        // The hints are of the new street's cards.
        if (frame.your_hand && paced->nameHandCommand()->isChecked()) {
          EXPECT_EQ(paced->yourHandLabel()->text().toStdString(),
                    "Your hand: " + frame.your_hand->name);
        }
      }
      EXPECT_EQ(playback.StepsLeft(), left - 1);
    }
    EXPECT_FALSE(playback.TimerActive()) << "no timer left running after a play-back";
    const Table instant = ShownTable(*form);
    const Table played = ShownTable(*paced);
    EXPECT_EQ(played.labels, instant.labels);
    EXPECT_EQ(played.buttons, instant.buttons);
    EXPECT_TRUE(played.image == instant.image) << "the drawn table differs";
    // At the human's turn the human's seat is marked, as a seat that acts is.
    EXPECT_EQ(paced->betsLayer()->MarkedSeat(),
              paced->button(Button::CheckOrCall)->isEnabled() ? Player : -1);
  }
  EXPECT_GT(seat_steps, 5);
  EXPECT_GT(street_steps, 0);
  EXPECT_GE(steps_seen, seat_steps + street_steps);
}

TEST_F(Playing, AKeyOrAClickDuringItOnlyShowsTheEnd) {
  Open();
  form->SetPace(Pace::Slow);
  const auto start_playback = [this] {
    for (int click = 0; click < 20 && !form->playback()->Running(); ++click)
      NextButton(*form)->click();
    return form->playback()->Running();
  };
  struct Interrupt {
    const char* what;
    std::function<void(TableWindow&)> act;
  };
  const Interrupt interrupts[] = {
      {"the key C", [](TableWindow& w) { QTest::keyClick(&w, Qt::Key_C); }},
      {"the key D", [](TableWindow& w) { QTest::keyClick(&w, Qt::Key_D); }},
      {"a click on Fold",
       [](TableWindow& w) { QTest::mouseClick(w.button(Button::Fold), Qt::LeftButton); }},
      {"a click on the table",
       [](TableWindow& w) { QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, QPoint(400, 200)); }},
      {"the key H", [](TableWindow& w) { QTest::keyClick(&w, Qt::Key_H); }},
  };
  for (const Interrupt& interrupt : interrupts) {
    SCOPED_TRACE(interrupt.what);
    ASSERT_TRUE(start_playback());
    const std::size_t lines = form->history().size();
    const ControlState controls = form->game().controls();
    interrupt.act(*form);
    EXPECT_FALSE(form->playback()->Running());
    EXPECT_FALSE(form->playback()->TimerActive());
    EXPECT_EQ(form->history().size(), lines) << "the key or click acted on the game";
    EXPECT_EQ(form->game().controls().enabled, controls.enabled);
    for (int i = 0; i < kButtonCount; ++i)
      EXPECT_EQ(form->button(static_cast<Button>(i))->isEnabled(),
                controls.enabled[static_cast<size_t>(i)]);
    EXPECT_EQ(form->historyWindow()->isVisible(), false);
  }
}

// The newest line the history's dock shows.
QString NewestShown(TableWindow& window) {
  const HistoryModel* lines = window.historyWindow()->Model();
  const int rows = lines->rowCount();
  return rows > 0 ? lines->index(rows - 1).data().toString().trimmed() : QString();
}

// Whether the history's newest line tells the step on the table: the action of the seat
// marked, or the new street.
bool NewestTellsTheStep(TableWindow& window, int* seat_steps, int* street_steps) {
  const QString newest = NewestShown(window);
  const int marked = window.betsLayer()->MarkedSeat();
  if (marked > 0) {
    ++*seat_steps;
    const std::string_view name = kSeatNames[static_cast<size_t>(marked)].subject;
    return newest.startsWith(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  ++*street_steps;
  return newest.startsWith("Flop") || newest.startsWith("Turn") || newest.startsWith("River");
}

TEST_F(Playing, TheHistoryShowsEachLineWithTheStepItTells) {
  Open();
  form->SetPace(Pace::Normal);
  form->ShowHistory();
  // The window has grown by the dock; its table is drawn anew before the clicks (a whole
  // redraw during a play-back would show its end).
  QApplication::processEvents();
  form->canvas()->repaint();
  const HistoryModel& lines = *form->historyWindow()->Model();
  const auto all = [this] { return static_cast<int>(form->history().size()); };
  int played = 0, seat_steps = 0, street_steps = 0;
  for (int click = 0; click < 24 && played < 4; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    const int before = lines.rowCount();
    NextButton(*form)->click();
    Playback& playback = *form->playback();
    if (!playback.Running()) {
      EXPECT_EQ(lines.rowCount(), all()) << "a click with no steps shows its lines at once";
      continue;
    }
    ++played;
    // The game has played the whole click; the dock has only what the table shows: the
    // lines before the first computer seat's action or new street.
    EXPECT_GE(lines.rowCount(), before);
    EXPECT_LT(lines.rowCount(), all()) << "the whole click's story shows before its steps";
    bool step_shown = false;
    if (played == 1) {
      // The first step by the play-back's own timer, the rest by hand.
      const int waiting = lines.rowCount();
      ASSERT_TRUE(QTest::qWaitFor([&] { return lines.rowCount() > waiting; }, 5000));
      ASSERT_TRUE(playback.Running());
      step_shown = true;
    }
    for (;;) {
      if (step_shown) {
        EXPECT_TRUE(NewestTellsTheStep(*form, &seat_steps, &street_steps))
            << "seat " << form->betsLayer()->MarkedSeat() << " on the table, the history's "
            << "newest line: " << NewestShown(*form).toStdString();
      }
      const int shown = lines.rowCount();
      playback.Advance();
      if (!playback.Running()) break;
      step_shown = true;
      EXPECT_GT(lines.rowCount(), shown) << "a step shown without its line";
    }
    EXPECT_EQ(lines.rowCount(), all()) << "the end of the play-back shows every line";
  }
  EXPECT_EQ(played, 4);
  EXPECT_GT(seat_steps, 3);
  EXPECT_GT(street_steps, 0);

  // A key during a play-back shows the end, and every line with it.
  for (int click = 0; click < 20 && !form->playback()->Running(); ++click)
    NextButton(*form)->click();
  ASSERT_TRUE(form->playback()->Running());
  ASSERT_LT(lines.rowCount(), all());
  QTest::keyClick(form.get(), Qt::Key_C);
  EXPECT_FALSE(form->playback()->Running());
  EXPECT_EQ(lines.rowCount(), all());

  // At Instant every line shows with the click.
  form->SetPace(Pace::Instant);
  for (int click = 0; click < 6; ++click) {
    NextButton(*form)->click();
    EXPECT_EQ(lines.rowCount(), all());
  }
}

TEST_F(Playing, InstantShowsEveryClickAtOnce) {
  Open();
  for (int click = 0; click < 8; ++click) {
    NextButton(*form)->click();
    EXPECT_FALSE(form->playback()->Running());
    EXPECT_FALSE(form->playback()->TimerActive());
  }
}

TEST_F(Playing, ThePaceIsKeptInItsOwnSectionAndReadAtStartUp) {
  Open();
  // A new file plays at Normal, and start-up writes none of the window's keys.
  form.reset();
  QFile::remove(config.SettingsPath());
  form = std::make_unique<TableWindow>([] { return kFixedSeed; });
  EXPECT_EQ(form->playback()->pace(), Pace::Normal);
  EXPECT_TRUE(form->paceCommand(Pace::Normal)->isChecked());
  EXPECT_TRUE(form->betsCommand()->isChecked());
  EXPECT_EQ(config.Read("View", "pace"), -99999);
  EXPECT_EQ(config.Read("Cash", "initial"), 1200) << "the game's keys are written as before";

  form->paceCommand(Pace::Slow)->trigger();
  form->betsCommand()->trigger();
  EXPECT_EQ(config.Read("View", "pace"), 2);
  EXPECT_EQ(config.Read("View", "bets"), 0);
  form.reset();
  form = std::make_unique<TableWindow>([] { return kFixedSeed; });
  EXPECT_EQ(form->playback()->pace(), Pace::Slow);
  EXPECT_TRUE(form->paceCommand(Pace::Slow)->isChecked());
  EXPECT_FALSE(form->betsLayer()->BetsShown());

  // A value the window does not know plays at Normal.
  form.reset();
  config.WriteSettings("[View]\npace=7\n");
  form = std::make_unique<TableWindow>([] { return kFixedSeed; });
  EXPECT_EQ(form->playback()->pace(), Pace::Normal);
}

}  // namespace
}  // namespace flopwright::testing
