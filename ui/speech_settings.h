// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speech settings, in the [Speech] section of the settings file: how much the
// table announces, whether it speaks aloud and how fast. The window's store
// (window_settings.h) reads them on start-up's one read and writes them when changed; the
// game never sees them, and omaha-replay, which has no window, never reads or writes them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/history/announcements.h"
#include "game/settings_store.h"

namespace flopwright {

struct SpeechSettings {
  play::Verbosity verbosity = play::Verbosity::Full;
  bool aloud = false;  // self-voicing, for those without a screen reader
  int rate = 0;        // -kRateSteps .. kRateSteps, 0 the voice's normal pace
  static constexpr int kRateSteps = 5;
};

// The one rule for the window's own keys ([View] and [Speech]): a value outside its range
// reads as the key's default.
constexpr int32_t ValidOrDefault(int32_t value, int32_t lowest, int32_t highest, int32_t fallback) {
  return value >= lowest && value <= highest ? value : fallback;
}

// The three keys of [Speech] with these values.
std::array<SettingsValue, 3> SpeechValues(const SpeechSettings& speech);
// The settings of three values read from the file; one out of range reads as its default.
SpeechSettings SpeechOf(std::span<const SettingsValue, 3> values);

}  // namespace flopwright
