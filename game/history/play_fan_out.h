// SPDX-License-Identifier: GPL-3.0-or-later
// One game, several listeners: the history and the statistics each hear every event, in
// the order they were added.
#pragma once

#include <vector>

#include "game/ports/play_events.h"

namespace flopwright::play {

class FanOut final : public PlayListener {
 public:
  // Not owned; a null listener is skipped.
  void Add(PlayListener* listener) {
    if (listener != nullptr) listeners_.push_back(listener);
  }
  void Tell(const Event& event) override {
    for (PlayListener* listener : listeners_) listener->Tell(event);
  }

 private:
  std::vector<PlayListener*> listeners_;
};

}  // namespace flopwright::play
