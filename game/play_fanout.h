// SPDX-License-Identifier: GPL-3.0-or-later
// One game, several listeners: the history, the announcements and whoever else hears the
// play. Each hears every event, in the order they were added.
#pragma once

#include <vector>

#include "game/play_events.h"

namespace flopwright::play {

class PlayFanOut final : public PlayListener {
 public:
  // Not owned; each must outlive the fan-out's use.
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
