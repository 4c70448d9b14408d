// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speech settings, in the [Speech] section of the settings file: how much the
// table announces, whether it speaks aloud and how fast. The keys are rows of the window's
// table of keys (window_keys.h); the window's store (window_settings.h) reads them on
// start-up's one read and writes them when changed.
#pragma once

#include "game/history/announcements.h"
#include "ui/settings/window_keys.h"

namespace flopwright {

struct SpeechSettings {
  play::Verbosity verbosity = play::Verbosity::Full;
  bool aloud = false;  // self-voicing, for those without a screen reader
  int rate = 0;        // -kRateSteps .. kRateSteps, 0 the voice's normal pace
  static constexpr int kRateSteps = flopwright::kRateSteps;
};

// The settings of the [Speech] values (each already in its range).
SpeechSettings SpeechOf(const WindowValues& values);
// The [Speech] values of these settings put in `values`.
void PutSpeech(const SpeechSettings& speech, WindowValues& values);

}  // namespace flopwright
