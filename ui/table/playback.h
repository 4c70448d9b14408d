// SPDX-License-Identifier: GPL-3.0-or-later
// The play-back of a click: the game plays the click to its end at once and hands the
// table's frames on the way (the table before the first step, each step, the final frame);
// they are shown one by one at the chosen pace, the first at once, and the final one last,
// so the table ends exactly as an instant click, which shows only the final frame, leaves
// it. The history's lines of the click follow the frames: each shows with the step it tells.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <vector>

#include "game/presentation/table_frame.h"
#include "ui/settings/window_keys.h"

namespace flopwright {

class Playback : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<void(const TableFrame&)> paint;  // a frame on the table
    std::function<void()> done;                    // a play-back's final frame is shown
    std::function<void()> lines;                   // LinesShown() has changed
  };

  explicit Playback(Hooks hooks, QObject* parent = nullptr);

  void SetPace(Pace pace) { pace_ = pace; }
  Pace pace() const { return pace_; }
  // Milliseconds between two frames at the pace.
  static int Interval(Pace pace);

  // A click begins: its frames are kept until its final one, unless it shows at once (the
  // pace is Instant, or the window is not on the screen); `lines` is how many lines the
  // history holds now.
  void Begin(std::size_t lines, bool at_once);
  // A frame of the game, with the history's line count at it. Outside a click, and for the
  // final frame of a click shown at once, it is painted now.
  void Add(const TableFrame& frame, std::size_t lines);
  // Whether a click's frames are being kept (it has not handed its final frame yet).
  bool Holding() const { return holding_; }
  // Whether the click being played shows at once: only its final frame is wanted.
  bool AtOnce() const { return !holding_ || at_once_; }

  // Whether frames are being shown.
  bool Running() const { return running_; }
  // The next frame; what the timer does.
  void Advance();
  // The final frame at once.
  void Finish();
  // Whether the last play-back showed every one of its steps before its final frame (a key
  // or a click during it shows the end at once).
  bool ShowedEveryStep() const { return showed_every_step_; }
  std::size_t StepsLeft() const { return running_ ? frames_.size() - next_ : 0; }
  // Whether the step timer runs (only while frames are shown: idle, nothing wakes).
  bool TimerActive() const { return timer_.isActive(); }
  // How many of the history's lines the table has shown so far: while a click is held,
  // those from before it; while its frames are shown, those up to the frame on the table;
  // otherwise every line.
  std::size_t LinesShown() const;

 private:
  struct Kept {
    TableFrame frame;
    std::size_t lines = 0;
  };
  void Paint(std::size_t index);
  void End();
  void TellLines() const;

  Hooks hooks_;
  Pace pace_ = Pace::Normal;
  bool holding_ = false;
  bool at_once_ = false;
  bool running_ = false;
  bool showed_every_step_ = true;
  std::vector<Kept> frames_;
  std::size_t next_ = 0;         // the next frame to show
  std::size_t begin_lines_ = 0;  // the history's lines when the click began
  std::size_t shown_lines_ = 0;  // at the frame on the table
  QTimer timer_;
};

}  // namespace flopwright
