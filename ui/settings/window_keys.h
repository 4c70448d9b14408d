// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys of the settings file, [View] and [Speech], in one declared table as
// the game's are (game/ports/settings_keys.h): each key's section, name, default and range.
// The game never sees them, and omaha-replay, which has no window, never reads or writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/history/announcements.h"

namespace flopwright {

// How the window plays back what a click did.
enum class Pace : int32_t { Instant = 0, Normal = 1, Slow = 2 };

enum class WindowKey : int { Pace, Bets, History, TrackerFolder, Verbosity, Aloud, Rate };
inline constexpr size_t kWindowKeyCount = 7;

// The speech rate's steps either side of the voice's normal pace (0).
inline constexpr int32_t kRateSteps = 5;

struct WindowKeyInfo {
  WindowKey key;
  std::string_view section;
  std::string_view name;
  int32_t fallback;
  int32_t lowest;
  int32_t highest;
};

// In WindowKey's order. The play-back at Normal, the bets on the table, the history hidden,
// no hands written for trackers; every announcement, not aloud, at the voice's normal rate.
inline constexpr std::array<WindowKeyInfo, kWindowKeyCount> kWindowKeys = {{
    {WindowKey::Pace, "View", "pace", static_cast<int32_t>(Pace::Normal), 0,
     static_cast<int32_t>(Pace::Slow)},
    {WindowKey::Bets, "View", "bets", 1, 0, 1},
    {WindowKey::History, "View", "history", 0, 0, 1},
    {WindowKey::TrackerFolder, "View", "trackers", 0, 0, 1},
    {WindowKey::Verbosity, "Speech", "verbosity", static_cast<int32_t>(play::Verbosity::Full), 0,
     play::kVerbosityCount - 1},
    {WindowKey::Aloud, "Speech", "aloud", 0, 0, 1},
    {WindowKey::Rate, "Speech", "rate", 0, -kRateSteps, kRateSteps},
}};

constexpr const WindowKeyInfo& InfoOf(WindowKey key) {
  return kWindowKeys[static_cast<size_t>(key)];
}

// The one rule for the window's own keys: a value outside its range reads as the key's
// default.
constexpr int32_t ValidOrDefault(int32_t value, int32_t lowest, int32_t highest, int32_t fallback) {
  return value >= lowest && value <= highest ? value : fallback;
}
constexpr int32_t ValidOrDefault(WindowKey key, int32_t value) {
  const WindowKeyInfo& info = InfoOf(key);
  return ValidOrDefault(value, info.lowest, info.highest, info.fallback);
}

// A value for each of the window's keys, in WindowKey's order.
using WindowValues = std::array<int32_t, kWindowKeyCount>;

constexpr WindowValues DefaultWindowValues() {
  WindowValues values{};
  for (size_t i = 0; i < kWindowKeyCount; ++i) values[i] = kWindowKeys[i].fallback;
  return values;
}

}  // namespace flopwright
