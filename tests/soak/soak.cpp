// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many hands headless through the game's own handlers with random legal clicks, and
// checks the table after every click (table_checker.h). The clicks follow the window:
// only enabled buttons are clicked, a radio item or spin position is only chosen when it
// is not chosen already, and an edit field is typed into before its button is clicked.
//
//   soak [--hands N] [--seed S] [--trace FILE]
//
// Exit status 0 when every check held, 1 at the first fault (with the seed, the click and
// the last actions in omaha-replay's syntax), 2 for a usage error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/presentation/table_frame.h"
#include "game/state/parse_integer.h"
#include "tests/soak/table_checker.h"
#include "tools/recording/recording_view.h"

namespace flopwright::soak {
namespace {

struct Options {
  int64_t hands = 100000;
  uint64_t seed = 1;
  std::string trace;
};

// One to 19 decimal digits.
bool ParseNumber(std::string_view text, uint64_t& out) {
  if (text.size() > 19) return false;
  const std::optional<uint64_t> n = ParseInteger<uint64_t>(text);
  if (n) out = *n;
  return n.has_value();
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[++i];
    uint64_t n = 0;
    if (arg == "--hands" && ParseNumber(value, n) && n > 0) {
      options.hands = static_cast<int64_t>(n);
    } else if (arg == "--seed" && ParseNumber(value, n)) {
      options.seed = n;
    } else if (arg == "--trace") {
      options.trace = std::string(value);
    } else {
      return false;
    }
  }
  return true;
}

// Texts for the two amount fields: mostly amounts that end games quickly (0 and a few
// chips, so seats run out), the defaults, the 32-bit limits, and text that is no integer.
class TextMaker {
 public:
  explicit TextMaker(std::mt19937_64& rng) : rng_(rng) {}

  std::string Amount() {
    const int r = Uniform(0, 99);
    if (r < 25) return std::to_string(Uniform(0, 60));
    if (r < 45) return std::to_string(Uniform(61, 400));
    if (r < 60) return "1200";
    if (r < 68) return std::to_string(Uniform(100, 1000000));
    if (r < 72) return "2147483647";
    if (r < 76) return "-" + std::to_string(Uniform(0, 50));
    if (r < 78) return "-2147483648";
    if (r < 85) return Pick({"+5", "-0", "007", "+100", "99", "100", "1000000", "1000001"});
    return NotAnInteger();
  }

  std::string NotAnInteger() {
    switch (Uniform(0, 11)) {
      case 0:
        return "";
      case 1:
        return std::string(static_cast<std::size_t>(Uniform(1, 5)), ' ');
      case 2:
        return "2147483648";
      case 3:
        return "-2147483649";
      case 4:
        return std::string(static_cast<std::size_t>(Uniform(11, 400)), '9');
      case 5:
        return "1e3";
      case 6:
        return "0x64";
      case 7:
        return "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x90\xef\xbc\x90";  // full-width 1200
      case 8:
        return "\t100";
      case 9:
        return "100\n";
      case 10:
        return std::string(
            "1\0"
            "00",
            4);
      default: {
        std::string junk(static_cast<std::size_t>(Uniform(1, 30)), ' ');
        for (char& c : junk) c = static_cast<char>(Uniform(1, 255));
        return junk;
      }
    }
  }

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

 private:
  std::string Pick(std::initializer_list<const char*> texts) {
    return *(texts.begin() + Uniform(0, static_cast<int>(texts.size()) - 1));
  }
  std::mt19937_64& rng_;
};

std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n' || c == '\r' || c == '\0') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\0";
    } else {
      out += c;
    }
  }
  return out;
}

// The frames a game hands: every step's, as a window at a pace wants them, or only the
// final one, as at Instant.
struct FrameLog final : FrameView {
  explicit FrameLog(bool wanted) : steps(wanted) {}
  void ShowFrame(const TableFrame& frame) override { frames.push_back(frame); }
  bool StepsWanted() const override { return steps; }
  bool steps;
  std::vector<TableFrame> frames;
};

class Soak {
 public:
  Soak(const Options& options) : options_(options), rng_(options.seed), text_(rng_) {
    if (!options.trace.empty()) trace_.open(options.trace);
    game_.SetFrameView(&played_);
    instant_game_.SetFrameView(&instant_);
  }

  int Run() {
    const auto begin = std::chrono::steady_clock::now();
    // Some runs start from a settings file whose chip counts are not the defaults.
    if (text_.Uniform(0, 1) == 1) {
      for (const char* key : {"cash/player", "cash/freak", "cash/geek", "cash/master", "cash/champ",
                              "cash/pinhead", "cash/expert", "cash/robot"})
        view_.settings[key] = text_.Uniform(-3, 300);
    }
    instant_view_.settings = view_.settings;
    if (!Perform({Control::StartUp, static_cast<uint32_t>(rng_())})) return 1;
    while (checker_.tally().hands < options_.hands) {
      if (!Step()) return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    Report(seconds);
    return 0;
  }

 private:
  // One random legal action.
  bool Step() {
    const RecordingView& v = view_;
    const bool deal = v.ButtonOf(Button::Deal).enabled;
    const bool stay = v.ButtonOf(Button::CheckOrCall).enabled;
    const bool bet = v.ButtonOf(Button::Raise).enabled;
    const bool pass = v.ButtonOf(Button::Fold).enabled;
    const int r = text_.Uniform(0, 999);
    if (!deal && !stay) return NewGame(true);  // the game is over: only the menu is left
    if (r < 8) return NewGame(text_.Uniform(0, 3) != 0);
    if (r < 14) return EnterAmount(Label::InitialCash);
    if (r < 18) return EnterAmount(Label::Target);
    if (r < 22) return Perform({Control::Level, static_cast<uint32_t>(text_.Uniform(0, 3))});
    if (r < 26) return Spin();
    if (r < 28) return ChooseItem(Control::Background, RadioGroup::Background, 3);
    if (r < 30) return ChooseItem(Control::CardBack, RadioGroup::CardBack, 1);
    if (r < 31) return Perform({Control::Options});
    if (r < 32) return Perform({Control::CloseOptions});
    if (r < 33) return Perform({Control::About});
    if (deal) return Perform({Control::Deal});
    if (r < 600) return Perform({Control::CheckOrCall});
    if (bet && r < 850) return Perform({Control::Raise});
    if (pass && r < 930) return Perform({Control::Fold});
    return Perform({Control::CheckOrCall});
  }

  bool NewGame(bool answer) {
    Type(Control::InitialCashText, text_.Amount());
    return Perform({Control::NewGame, static_cast<uint32_t>(rng_())}, answer);
  }

  bool EnterAmount(Label field) {
    if (field == Label::InitialCash) {
      Type(Control::InitialCashText, text_.Amount());
      return Perform({Control::EnterInitialCash});
    }
    Type(Control::TargetText, text_.Amount());
    return Perform({Control::EnterTarget});
  }

  // The spin control and the radio items are only moved to another position or item.
  bool Spin() {
    int q = text_.Uniform(1, 4);
    if (q >= game_.controls().spin_position) ++q;
    return Perform({Control::BetLimits, static_cast<uint32_t>(q)});
  }

  bool ChooseItem(Control control, RadioGroup group, int last_item) {
    const int item = text_.Uniform(0, last_item);
    if (item == game_.controls().Selected(group)) return true;
    return Perform({control, static_cast<uint32_t>(item)});
  }

  // Typing into a field is no click: the checker looks at the table after the button.
  void Type(Control field, const std::string& text) {
    flopwright::Perform(game_, {field, 0, text});
    flopwright::Perform(instant_game_, {field, 0, text});
    Remember(replay::FormatLine({{field, 0, Printable(text)}}));
  }

  void Remember(std::string line) {
    if (trace_.is_open()) trace_ << line << '\n';
    recent_.push_back(std::move(line));
    if (recent_.size() > 60) recent_.pop_front();
  }

  bool Perform(const Action& action, bool answer = true) {
    const Click click{action, answer};
    Remember(replay::FormatLine(click));
    const Snapshot before = Snapshot::Of(game_.state(), view_);
    view_.ClearLog();
    view_.answer = answer;
    instant_view_.answer = answer;
    played_.frames.clear();
    instant_.frames.clear();
    flopwright::Perform(game_, action);
    flopwright::Perform(instant_game_, action);
    std::vector<std::string> faults = checker_.Check(click, before, game_, view_);
    CheckFrames(faults);
    if (faults.empty()) return true;
    std::cerr << "soak: fault after click " << checker_.tally().clicks << " (hand "
              << checker_.tally().hands << ") of the run with --seed " << options_.seed << ":\n";
    for (const std::string& f : faults) std::cerr << "  " << f << '\n';
    std::cerr << DescribeTable(game_.state(), view_) << "\nboxes:";
    for (const std::string& m : view_.messages) std::cerr << " [" << m << ']';
    std::cerr << "\nlast actions, oldest first:\n";
    for (const std::string& a : recent_) std::cerr << "  " << a << '\n';
    return false;
  }

  // The play-back of a click ends on the table an instant click leaves, which is the table
  // after the click; no step before it lets the human act.
  void CheckFrames(std::vector<std::string>& faults) const {
    if (played_.frames.empty() != instant_.frames.empty()) {
      faults.push_back("one game handed frames, the other none");
      return;
    }
    if (played_.frames.empty()) return;
    const TableFrame& last = played_.frames.back();
    if (last.step != FrameStep::Final || instant_.frames.size() != 1)
      faults.push_back("the click did not end with its final frame");
    if (!SameTable(last, instant_.frames.back()))
      faults.push_back("the play-back ends on another table than the instant click");
    for (int i = 0; i < kTableLabelCount; ++i) {
      const Label label = static_cast<Label>(i);
      if (last.Text(label) != view_.Text(label))
        faults.push_back("the final frame's " + std::string(kLabelNames[static_cast<size_t>(i)]) +
                         " is \"" + last.Text(label) + "\", the table's \"" + view_.Text(label) +
                         "\"");
    }
    for (int b = 0; b < kButtonCount; ++b) {
      if (last.buttons[static_cast<size_t>(b)].enabled !=
          view_.buttons[static_cast<size_t>(b)].enabled)
        faults.push_back("the final frame's " + std::string(kButtonNames[static_cast<size_t>(b)]) +
                         " is enabled otherwise than the table's");
    }
    for (size_t f = 0; f + 1 < played_.frames.size(); ++f)
      for (const FrameButton& b : played_.frames[f].buttons)
        if (b.enabled) faults.push_back("a step of the play-back lets the human act: " + b.caption);
  }

  void Report(double seconds) const {
    const Tally& t = checker_.tally();
    std::printf(
        "soak: seed %llu: %lld hands, %lld clicks in %.2f s (%.0f hands/s, %.0f clicks/s)\n"
        "  showdowns paid %lld (split %lld, judged by brute force %lld), uncontested %lld, no "
        "winner %lld, human folds %lld\n"
        "  games: lost %lld, won %lld, won by a computer seat %lld, new games %lld\n"
        "  refused inputs %lld, clicks at a 32-bit limit %lld\n",
        static_cast<unsigned long long>(options_.seed), static_cast<long long>(t.hands),
        static_cast<long long>(t.clicks), seconds, static_cast<double>(t.hands) / seconds,
        static_cast<double>(t.clicks) / seconds, static_cast<long long>(t.showdowns_paid),
        static_cast<long long>(t.split_pots), static_cast<long long>(t.showdowns_judged),
        static_cast<long long>(t.uncontested), static_cast<long long>(t.no_winner),
        static_cast<long long>(t.human_folds), static_cast<long long>(t.games_lost),
        static_cast<long long>(t.games_won), static_cast<long long>(t.games_to_computer),
        static_cast<long long>(t.new_games), static_cast<long long>(t.refused_inputs),
        static_cast<long long>(t.saturated));
  }

  Options options_;
  std::mt19937_64 rng_;
  TextMaker text_;
  RecordingView view_;
  Game game_{view_, view_};
  FrameLog played_{true};
  // The same clicks on a game shown at once.
  RecordingView instant_view_;
  Game instant_game_{instant_view_, instant_view_};
  FrameLog instant_{false};
  TableChecker checker_;
  std::deque<std::string> recent_;
  std::ofstream trace_;
};

}  // namespace
}  // namespace flopwright::soak

int main(int argc, char** argv) {
  flopwright::soak::Options options;
  if (!flopwright::soak::ParseOptions(argc, argv, options)) {
    std::cerr << "usage: soak [--hands N] [--seed S] [--trace FILE]\n";
    return 2;
  }
  flopwright::soak::Soak soak(options);
  return soak.Run();
}
