// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the table window uses it: the game's keys, and the window's own in
// a section of their own ([View]), read on start-up's one read of the file. The window's
// keys are written only when the player changes them, so a program without the window
// (omaha-replay, the tests of the game) never adds them to a file.
#pragma once

#include <array>
#include <cstdint>

#include "settings/settings_file.h"
#include "ui/settings/speech_settings.h"

namespace flopwright {

// How the window plays back what a click did.
enum class Pace : int32_t { Instant = 0, Normal = 1, Slow = 2 };

enum class WindowKey : int { Pace, Bets, History, TrackerFolder };

class WindowSettings : public SettingsStore {
 public:
  explicit WindowSettings(SettingsFile& file) : file_(file) {}

  void ReadIntegers(std::span<SettingsValue> values) override { file_.ReadIntegers(values); }
  void ReadAndWriteBack(std::span<SettingsValue> values) override;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    file_.WriteInteger(section, key, value);
  }
  void WriteIntegers(std::span<const SettingsValue> values) override {
    file_.WriteIntegers(values);
  }

  // The window's values as start-up read them (their defaults before it, or when the file
  // holds none or a bad one), or as last written.
  Pace pace() const { return static_cast<Pace>(Value(WindowKey::Pace)); }
  bool bets_shown() const { return Value(WindowKey::Bets) != 0; }
  bool history_shown() const { return Value(WindowKey::History) != 0; }
  // Each hand written for trackers into the hand-histories folder as it ends.
  bool tracker_folder() const { return Value(WindowKey::TrackerFolder) != 0; }
  const SpeechSettings& speech() const { return speech_; }
  // Throws SettingsWriteError, keeping the value it had.
  void Write(WindowKey key, int32_t value);
  // The three [Speech] keys in one replace of the file; throws as any write.
  void WriteSpeech(const SpeechSettings& speech);

 private:
  int32_t Value(WindowKey key) const { return values_[static_cast<size_t>(key)].value; }

  SettingsFile& file_;
  // Each key's default and the values it may hold, in WindowKey's order.
  struct KeyRange {
    int32_t fallback;
    int32_t lowest;
    int32_t highest;
  };
  // The play-back at Normal, the bets on the table, the history hidden, no hands written
  // for trackers.
  static constexpr std::array<KeyRange, 4> kRanges{{
      {static_cast<int32_t>(Pace::Normal), 0, static_cast<int32_t>(Pace::Slow)},
      {1, 0, 1},
      {0, 0, 1},
      {0, 0, 1},
  }};
  std::array<SettingsValue, 4> values_{{
      {"View", "pace", kRanges[0].fallback},
      {"View", "bets", kRanges[1].fallback},
      {"View", "history", kRanges[2].fallback},
      {"View", "trackers", kRanges[3].fallback},
  }};
  SpeechSettings speech_;
};

}  // namespace flopwright
