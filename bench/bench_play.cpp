// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the play: the costliest click (a check on the river in which every computer
// seat opens and the lead seat's turn ends in the showdown, entered twice), each click
// handler, and a whole hand from "Deal" to the showdown. The view does nothing, so the
// figures are the game's own.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <new>

#include "game/deck.h"
#include "game/game.h"
#include "game/history/history_text.h"
#include "game/valuation/hand_eval.h"

// Every heap allocation of the process is counted, so that the benchmarks can report how
// many a click makes (none is the aim: the labels' texts are formatted on the stack).
// The sanitizers bring their own allocator; the count is left out there.
#if !defined(__SANITIZE_ADDRESS__)
// glibc's own entry points: g++ would take a replacement new paired with free() for a
// mismatch.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void __libc_free(void*);
namespace {
std::atomic<int64_t> allocations{0};
}  // namespace
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = __libc_malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  __libc_free(p);
}
#define FLOPWRIGHT_COUNTS_ALLOCATIONS 1
#endif

namespace flopwright {
namespace {

class NullSettings : public SettingsStore {
 public:
  void ReadIntegers(std::span<SettingsValue>) override {}
  void WriteInteger(std::string_view, std::string_view, int32_t) override {}
};

class NullView : public TableView {
 public:
  void SetLabelText(Label, std::string_view) override {}
  void SetLabelColor(Label, LabelColor) override {}
  void SetButtonEnabled(Button b, bool enabled) override {
    enabled_[static_cast<int>(b)] = enabled;
  }
  void SetButtonCaption(Button, std::string_view) override {}
  void SelectItem(RadioGroup, int) override {}
  void SetPanelVisible(bool) override {}
  void PaintBackground(int32_t) override {}
  void DrawCard(int, int, int32_t) override {}
  void ClearCardArea(CardArea) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  bool Ask(std::string_view, std::string_view) override { return true; }
  void ShowError(std::string_view) override {}
  void SetSpinPosition(int) override {}
  void ShowRulesWindow() override {}

  bool Enabled(Button b) const { return enabled_[static_cast<int>(b)]; }

 private:
  std::array<bool, kButtonCount> enabled_{};
};

// A river on which no seat can raise: nobody pairs the board (Ace, King, Queen, Eight, Two,
// at most two of a suit) or holds Jack and Ten together, so every hand is Ace high.
void RiverWithoutRaises(TableState& s) {
  s.Board = {Card{2, 12}, Card{3, 11}, Card{0, 10}, Card{1, 6}, Card{2, 0}};
  constexpr std::array<std::array<int32_t, 4>, 2> ranks = {{{9, 7, 5, 3}, {8, 4, 2, 1}}};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int32_t suit = seat % 4;
    for (int i = 0; i < 4; ++i) s.HoleCards[seat][i] = Card{(suit + i) % 4, ranks[seat / 4][i]};
  }
  s.Chips.fill(1000);
  s.Folded = {};
  s.Raiser = {};
  s.Street = Street::River;
  s.LeadSeat = Robot;
  s.SeatsOut = 0;
  s.CurrentBet = 0;
  s.Pot = 100;
  s.PotAwarded = 0;
}

#if defined(FLOPWRIGHT_COUNTS_ALLOCATIONS)
int64_t Allocations() {
  return allocations.load();
}
void ReportAllocations(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations()));
}
#else
int64_t Allocations() {
  return 0;
}
void ReportAllocations(benchmark::State&, int64_t) {}
#endif

void BM_RiverCheckToShowdown(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  game.StartUp(1);
  TableState& s = game.state();
  const int64_t before = Allocations();
  for (auto _ : state) {
    RiverWithoutRaises(s);
    game.CheckOrCall();
    benchmark::DoNotOptimize(s.Chips);
  }
  ReportAllocations(state, before);
  if (s.Street != Street::HandOver) state.SkipWithError("the check did not reach the showdown");
}
BENCHMARK(BM_RiverCheckToShowdown);

// Each click handler on a hand in play; the state is set back before every click.
template <void (Game::*Handler)(), Street kStreet>
void BM_Click(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  game.StartUp(1);
  TableState& s = game.state();
  uint64_t random = 12345;
  const int64_t before = Allocations();
  for (auto _ : state) {
    RiverWithoutRaises(s);
    s.Street = kStreet;
    s.RandomState = random = random * 6364136223846793005ull + 1442695040888963407ull;
    (game.*Handler)();
    benchmark::DoNotOptimize(s.Pot);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_Click<&Game::CheckOrCall, Street::Flop>)->Name("BM_CheckOrCall/flop");
BENCHMARK(BM_Click<&Game::Raise, Street::Flop>)->Name("BM_Raise/flop");
BENCHMARK(BM_Click<&Game::Raise, Street::River>)->Name("BM_Raise/river");
BENCHMARK(BM_Click<&Game::Fold, Street::Turn>)->Name("BM_Fold/turn");

// "Deal" in the worst position: the human is big blind, so all seven seats answer and then
// take their own turns before the handler returns. Includes the 20001-exchange shuffle.
void BM_DealAllSevenAct(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  game.StartUp(1);
  TableState& s = game.state();
  const int64_t before = Allocations();
  for (auto _ : state) {
    s.Chips.fill(1200);
    s.BigBlindSeat = Robot;  // moves to the human
    game.Deal();
    benchmark::DoNotOptimize(s.Pot);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_DealAllSevenAct);

// One valuation of two hole cards with the board, for comparison: the play's clicks are
// made of these (a check pass on the river with both showdown entries makes 138).
void BM_EvaluateHand(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  game.StartUp(1);
  TableState& s = game.state();
  RiverWithoutRaises(s);
  std::array<Card, 2> hole = {s.HoleCards[Freak][0], s.HoleCards[Freak][1]};
  for (auto _ : state) {
    benchmark::DoNotOptimize(hole);  // the same cards each time: keep the call in the loop
    const HandValue v = EvaluateHand(hole, s.Board, s.Street);
    benchmark::DoNotOptimize(v.value);
  }
}
BENCHMARK(BM_EvaluateHand);

// The shuffle alone, for comparison with the Deal.
void BM_ShuffleAndDeal(benchmark::State& state) {
  TableState s;
  InitDeck(s);
  SeedRandom(s, 1);
  for (auto _ : state) {
    ShuffleAndDeal(s);
    benchmark::DoNotOptimize(s.Board);
  }
}
BENCHMARK(BM_ShuffleAndDeal);

// A whole hand: "Deal", then Check/Call until the hand is over.
void BM_WholeHand(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  game.StartUp(1);
  TableState& s = game.state();
  int64_t clicks = 0;
  for (auto _ : state) {
    s.Chips.fill(1200);
    game.Deal();
    for (int n = 0; n < 12 && view.Enabled(Button::CheckOrCall); ++n) {
      game.CheckOrCall();
      ++clicks;
    }
  }
  state.counters["clicks_per_hand"] =
      benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeHand);

// The same hand told to the hand history, as the window's history hears it: what a long run
// adds to each hand's end (the history's lines, and their compaction once they are old).
void BM_WholeHandWithHistory(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  play::HistoryText history;
  game.SetPlayListener(&history);
  game.StartUp(1);
  TableState& s = game.state();
  for (auto _ : state) {
    s.Chips.fill(1200);
    game.Deal();
    for (int n = 0; n < 12 && view.Enabled(Button::CheckOrCall); ++n) game.CheckOrCall();
  }
  state.counters["history_bytes_per_hand"] = benchmark::Counter(
      static_cast<double>(history.StoredBytes()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeHandWithHistory);

// Reading a line of an older hand, whose block of lines is kept compressed: each read here
// is of another block than the last few, so each decodes a whole block (as the first line
// read of a hand long past does, when the history is scrolled back or saved).
void BM_HistoryLineOfAnOlderBlock(benchmark::State& state) {
  NullView view;
  NullSettings settings;
  Game game(view, settings);
  play::HistoryText history;
  game.SetPlayListener(&history);
  game.StartUp(1);
  TableState& s = game.state();
  while (history.size() < 40 * 4096) {
    s.Chips.fill(1200);
    game.Deal();
    for (int n = 0; n < 12 && view.Enabled(Button::CheckOrCall); ++n) game.CheckOrCall();
  }
  history.FinishPacking();
  const std::size_t blocks = history.PackedLines() / 4096;
  if (blocks < 8) state.SkipWithError("too few blocks packed");
  std::size_t block = 0;
  for (auto _ : state) {
    block = (block + 5) % blocks;
    const play::HistoryLine line = history.line(block * 4096 + 100);
    benchmark::DoNotOptimize(line.text.data());
  }
}
BENCHMARK(BM_HistoryLineOfAnOlderBlock);

}  // namespace
}  // namespace flopwright

BENCHMARK_MAIN();
