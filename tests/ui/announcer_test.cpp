// SPDX-License-Identifier: GPL-3.0-or-later
// The table by ear: the notification element and what it says after clicks and keys,
// where the focus goes, the keys that speak the state and the speech settings.
#include "ui/speech/announcer.h"

#include <QAccessible>
#include <QTest>

#include "game/state/card_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/speech/spoken_state.h"
#include "ui/speech/voice.h"

namespace flopwright::testing {
namespace {

class ByEar : public TableWindowTest {
 protected:
  void OpenActive() {
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Settle();
  }
  void Press(QKeySequence key) {
    const QKeyCombination combination = key[0];
    QTest::keyClick(form->windowHandle(), combination.key(), combination.keyboardModifiers());
  }
  // The queued announcement is shown once the event loop has run.
  void Settle() { QCoreApplication::processEvents(); }
  std::string Said() const { return form->announcer()->LastSaid().toStdString(); }
  QWidget* Focused() const { return form->focusWidget(); }
  // What a call costs now, as the game has it.
  std::string Facing() const { return play::Facing(form->game()) + "."; }
};

TEST_F(ByEar, TheElementIsAShownNotificationThatSaysTheStartAndEachClick) {
  OpenActive();
  AnnouncementLabel* element = form->announcer()->element();
  EXPECT_TRUE(element->isVisible()) << "Orca speaks a notification as it is shown";
  EXPECT_LE(element->width() * element->height(), 1) << "and nobody sees it";
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(element);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->role(), QAccessible::Notification);
  EXPECT_EQ(seen->text(QAccessible::Name), element->text());

  // Start-up deals: your cards, then what you face.
  const TableState& s = form->game().state();
  EXPECT_TRUE(Said().starts_with("New hand. Your cards: " + SpokenCard(s.HoleCards[Player][0])))
      << Said();
  EXPECT_TRUE(Said().ends_with(Facing())) << Said();

  // A click: nothing until the event loop runs (the focus is spoken first), then the gist.
  const int before = form->announcer()->count();
  form->button(Button::CheckOrCall)->click();
  EXPECT_EQ(form->announcer()->count(), before) << "said before the focus speech";
  Settle();
  EXPECT_EQ(form->announcer()->count(), before + 1);
  EXPECT_TRUE(Said().ends_with(Facing())) << Said();
  for (std::string_view sign : kSuitSigns) EXPECT_EQ(Said().find(sign), std::string::npos);
}

// At a pace each step is said as it is shown, and what follows the steps (what the player
// faces) once the table shows the end, without saying the steps again.
TEST_F(ByEar, APlayBackSaysEachStepAsItShowsIt) {
  OpenActive();
  form->SetPace(Pace::Normal);
  bool stepped = false;
  for (int click = 0; click < 30 && !stepped; ++click) {
    if (!form->button(Button::CheckOrCall)->isEnabled()) {
      form->button(Button::Deal)->click();
      while (form->playback()->Running()) form->playback()->Advance();
      Settle();
      continue;
    }
    form->button(Button::CheckOrCall)->click();
    Settle();
    std::vector<std::string> steps;
    while (form->playback()->Running() && form->playback()->StepsLeft() > 1) {
      const int before = form->announcer()->count();
      form->playback()->Advance();
      Settle();
      EXPECT_EQ(form->announcer()->count(), before + 1) << "each step is said";
      steps.push_back(Said());
    }
    if (steps.empty()) continue;
    stepped = true;
    form->playback()->Advance();  // the end
    Settle();
    for (const std::string& step : steps) {
      EXPECT_FALSE(step.empty());
      EXPECT_EQ(Said().find(step), std::string::npos) << "said again at the end: " << step;
    }
    if (form->button(Button::CheckOrCall)->isEnabled()) {
      EXPECT_TRUE(Said().ends_with(Facing())) << Said();
    }
  }
  EXPECT_TRUE(stepped) << "no click of these played back computer seats' steps";
}

TEST_F(ByEar, AKeyThatDoesNothingSaysWhyAndDealPutsTheFocusOnTheFirstEnabledButton) {
  OpenActive();
  Press(QKeySequence(Qt::Key_D));  // mid-hand
  Settle();
  EXPECT_EQ(Said(), "Deal is not possible now. " + Facing());

  Press(QKeySequence(Qt::Key_F));
  Settle();
  EXPECT_TRUE(Said().ends_with("Deal: D.")) << Said();
  Press(QKeySequence(Qt::Key_R));
  Settle();
  EXPECT_EQ(Said(), "Raise is not possible now. Deal: D.");

  form->button(Button::Deal)->setFocus();
  Press(QKeySequence(Qt::Key_D));
  Settle();
  EXPECT_EQ(Focused(), form->button(Button::CheckOrCall)) << "not the disabled Deal";
  EXPECT_TRUE(Said().starts_with("New hand. Your cards: ")) << Said();
}

TEST_F(ByEar, AfterGameOverAndNewGameTheFocusIsOnTheFirstEnabledButton) {
  OpenActive();
  form->game().state().UntilAmount = 1;  // the next showdown ends the game
  answers.ThenClick(QMessageBox::Ok);    // "Game over"
  Press(QKeySequence(Qt::Key_F));
  Settle();
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_TRUE(Said().ends_with("The game is over. New game: Alt+N.")) << Said();
  // The offscreen platform gives nothing back the activation a closed box took.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Press(QKeySequence(Qt::Key_D));
  Settle();
  EXPECT_EQ(Said(), "Deal is not possible now. The game is over. New game: Alt+N.");

  answers.ThenClick(QMessageBox::Yes);
  form->menuCommand(0)->trigger();
  Settle();
  ASSERT_TRUE(form->button(Button::CheckOrCall)->isEnabled());
  EXPECT_EQ(Focused(), form->button(Button::CheckOrCall));
  EXPECT_TRUE(Said().starts_with("New game: every seat has 1200 chips")) << Said();
}

TEST_F(ByEar, TheStateKeysAnswerFromTheGame) {
  OpenActive();
  Press(QKeySequence(Qt::Key_C));  // to the flop or beyond
  Settle();
  const Game& game = form->game();
  const TableState& s = game.state();
  struct Expect {
    SpokenKey key;
    std::vector<std::string> parts;
  };
  std::vector<Expect> cases = {
      {SpokenKey::YourCards, {"Your cards: "}},
      {SpokenKey::Board, {"Flop: " + SpokenCard(s.Board[0])}},
      {SpokenKey::Money,
       {"Pot " + std::to_string(s.Pot) + ".",
        "Your chips: " + std::to_string(s.Chips[Player]) + "."}},
      {SpokenKey::Seats, {}},
      {SpokenKey::LastResult, {"No hand has ended yet."}},
      {SpokenKey::HandSoFar, {"Blinds: ", "You call "}},
      {SpokenKey::HistoryLastLine, {}},
  };
  for (const Card& c : s.HoleCards[Player]) cases[0].parts.push_back(SpokenCard(c));
  if (game.controls().Enabled(Button::CheckOrCall))
    cases[2].parts.push_back(game.CallCost() > 0
                                 ? "A call costs " + std::to_string(game.CallCost()) + "."
                                 : std::string("Nothing to call."));
  for (Seat seat : kComputerSeats)
    cases[3].parts.push_back(std::string(kSeatNames[seat].name) + " " +
                             std::to_string(s.Chips[seat]) +
                             (s.Folded[seat] ? ", folded." : ", in."));
  cases[6].parts.push_back(
      play::SpokenHistoryLine(form->history().line(form->history().size() - 1)));
  for (const Expect& c : cases) {
    Press(KeyOf(c.key));
    Settle();
    for (const std::string& part : c.parts)
      EXPECT_NE(Said().find(part), std::string::npos)
          << static_cast<int>(c.key) << ": " << part << " not in " << Said();
    for (std::string_view sign : kSuitSigns) EXPECT_EQ(Said().find(sign), std::string::npos);
  }
}

TEST_F(ByEar, VerbosityCyclesIsKeptInItsOwnSectionAndIsReadAtStartUp) {
  config.WriteSettings("[Speech]\nverbosity=1\n");
  OpenActive();
  EXPECT_EQ(form->speech().verbosity, play::Verbosity::Short);
  EXPECT_FALSE(Said().starts_with("New hand")) << "short: no cards, no blinds: " << Said();
  EXPECT_TRUE(Said().ends_with(Facing())) << Said();

  Press(QKeySequence(Qt::Key_7));
  Settle();
  EXPECT_EQ(Said(), "Announcements off");
  EXPECT_EQ(config.Read("Speech", "verbosity"), 2);
  const int count = form->announcer()->count();
  Press(QKeySequence(Qt::Key_F));
  Settle();
  EXPECT_EQ(form->announcer()->count(), count) << "off: a click says nothing";
  Press(KeyOf(SpokenKey::Seats));
  Settle();
  EXPECT_EQ(form->announcer()->count(), count + 1) << "the keys still answer";
  // The game's keys are read and written as before, the speech keys beside them.
  EXPECT_EQ(config.Read("Cash", "initial"), 1200);

  form.reset();
  OpenActive();
  EXPECT_EQ(form->speech().verbosity, play::Verbosity::Off);
  Press(QKeySequence(Qt::Key_7));
  Settle();
  EXPECT_EQ(Said(), "Announcements full");
  EXPECT_EQ(config.Read("Speech", "verbosity"), 0);
}

TEST_F(ByEar, SpeechValuesOutOfRangeReadAsTheirDefaultsAndTheGameKeysStayAsTheyWere) {
  struct Case {
    const char* file;
    play::Verbosity verbosity;
    bool aloud;
    int rate;
  };
  const Case cases[] = {
      {"[Speech]\nverbosity=2\naloud=1\nrate=-5\n", play::Verbosity::Off, true, -5},
      {"[Speech]\nverbosity=3\naloud=2\nrate=6\n", play::Verbosity::Full, false, 0},
      {"[Speech]\nverbosity=-1\naloud=yes\nrate=fast\n", play::Verbosity::Full, false, 0},
      {"[Cash]\ninitial=900\n", play::Verbosity::Full, false, 0},
  };
  // No desktop voice is asked for here: none at all.
  const Voice::Factory saved = Voice::WindowFactory();
  Voice::WindowFactory() = [] { return std::unique_ptr<SpeechBackend>(); };
  for (const Case& c : cases) {
    config.WriteSettings(c.file);
    Open();
    EXPECT_EQ(form->speech().verbosity, c.verbosity) << c.file;
    EXPECT_EQ(form->speech().aloud, c.aloud) << c.file;
    EXPECT_EQ(form->speech().rate, c.rate) << c.file;
    // Start-up's one read took the game's keys as well.
    EXPECT_EQ(form->game().state().InitialCash, config.Read("Cash", "initial")) << c.file;
    form.reset();
  }
  Voice::WindowFactory() = saved;
}

TEST_F(ByEar, TheOptionsSayTheirNewValues) {
  OpenActive();
  form->menuCommand(1)->trigger();
  OptionsPanel* panel = form->panel();
  panel->BetSpin()->stepRequested(3);
  Settle();
  EXPECT_EQ(Said(), "Limits 6/12.");
  panel->Background()->itemClicked(2);
  Settle();
  EXPECT_EQ(Said(), "Background Navy.");
  panel->Levels()->itemClicked(3);
  Settle();
  EXPECT_EQ(Said(), "AI level Genius from the next deal.");
}

}  // namespace
}  // namespace flopwright::testing
