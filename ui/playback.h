// SPDX-License-Identifier: GPL-3.0-or-later
// The play-back of a click: the game plays the click to its end at once, while the
// window's writes to the table are held; the steps of the click (each computer seat's
// action, each new street) are then shown one by one at the chosen pace, and only at the
// end are the held writes made, so the table ends exactly as an instant click leaves it.
// The history's lines of the click follow the steps: each shows with the step it tells.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <vector>

#include "game/play_events.h"
#include "ui/table_moment.h"
#include "ui/window_settings.h"

namespace flopwright {

class Playback : public QObject {
  Q_OBJECT

 public:
  // A write to the table held back, with what it touches (for where the first step begins).
  struct Held {
    std::function<void()> apply;
    int label = -1;  // a Label, or -1
    int area = -1;   // a CardArea, or -1
  };
  struct Step {
    enum class Kind { SeatActs, StreetOpens } kind;
    play::SeatActed acted;
    play::StreetOpened street;
    TableMoment moment;
    std::size_t held_before = 0;  // how many writes came before its event
    std::size_t lines = 0;        // the history's lines once its event is told
  };
  struct Hooks {
    std::function<void()> keep;             // the table now is where the steps start from
    std::function<void(const Step&)> show;  // one step on the kept table
    std::function<void()> restore;          // back to the kept table
    std::function<void()> done;             // the end is shown
    std::function<void()> lines;            // LinesShown() has changed
  };

  explicit Playback(Hooks hooks, QObject* parent = nullptr);

  void SetPace(Pace pace) { pace_ = pace; }
  Pace pace() const { return pace_; }
  // Milliseconds between two steps at the pace.
  static int Interval(Pace pace);

  // A click begins: from here the table's writes are held, unless the pace is Instant;
  // `lines` is how many lines the history holds now.
  void Begin(const TableMoment& now, std::size_t lines);
  bool Holding() const { return holding_; }
  void Hold(Held held) { held_.push_back(std::move(held)); }
  // An event of the click, with the table and the history's line count at that moment.
  void Heard(const play::Event& event, const TableMoment& moment, std::size_t lines);
  // Stops holding and makes every write held so far, with no steps: before a modal box,
  // which must be shown on the table as it is.
  void Flush();
  // The click is over: its steps begin, or with none its writes are made at once.
  void End();

  // Whether steps are being shown.
  bool Running() const { return running_; }
  // The next step, or the end after the last; what the timer does.
  void Advance();
  // The end at once.
  void Finish();
  // Whether the last play-back showed every one of its steps before its end (a key or a
  // click during it shows the end at once).
  bool ShowedEveryStep() const { return showed_every_step_; }
  std::size_t StepsLeft() const { return running_ ? steps_.size() - next_ + 1 : 0; }
  // Whether the step timer runs (only while steps are shown: idle, nothing wakes).
  bool TimerActive() const { return timer_.isActive(); }
  // The table at the last event before the first step: where the steps start from.
  const TableMoment& StartMoment() const { return start_moment_; }
  // How many of the history's lines the table has shown so far: while a click is held,
  // those from before it; while its steps are shown, those up to the step on the table;
  // otherwise every line.
  std::size_t LinesShown() const;

 private:
  void ApplyHeld(std::size_t from, std::size_t to);
  std::size_t FirstStepStart() const;
  void Clear();
  void TellLines() const;

  Hooks hooks_;
  Pace pace_ = Pace::Normal;
  bool holding_ = false;
  bool running_ = false;
  bool showed_every_step_ = true;
  std::vector<Held> held_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;       // the next step to show
  std::size_t rest_from_ = 0;  // the first write not yet made
  TableMoment last_moment_;
  TableMoment start_moment_;
  std::size_t begin_lines_ = 0;  // the history's lines when the click began
  std::size_t last_lines_ = 0;   // at the last event heard
  std::size_t start_lines_ = 0;  // before the first step's event
  QTimer timer_;
};

}  // namespace flopwright
