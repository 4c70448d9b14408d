// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the table window uses it: the game's keys, and the window's own
// ([View], [Speech]: the table in window_keys.h), read on start-up's one read of the file.
// The window's keys are written only when the player changes them, so a program without the
// window (omaha-replay, the tests of the game) never adds them to a file.
#pragma once

#include <cstdint>
#include <span>

#include "settings/settings_file.h"
#include "ui/settings/speech_settings.h"
#include "ui/settings/window_keys.h"

namespace flopwright {

class WindowSettings : public SettingsStore {
 public:
  explicit WindowSettings(SettingsFile& file) : file_(file) {}

  void ReadIntegers(std::span<SettingsValue> values) override { file_.ReadIntegers(values); }
  // The game's keys read and written back; the window's ride on the same read, each out of
  // its range read as its default, and are not written back.
  void ReadAndWriteBack(std::span<SettingsValue> values) override;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    file_.WriteInteger(section, key, value);
  }
  void WriteIntegers(std::span<const SettingsValue> values) override {
    file_.WriteIntegers(values);
  }

  // The window's values as start-up read them (their defaults before it, or when the file
  // holds none or a bad one), or as last written.
  int32_t Value(WindowKey key) const { return values_[static_cast<size_t>(key)]; }
  Pace pace() const { return static_cast<Pace>(Value(WindowKey::Pace)); }
  bool bets_shown() const { return Value(WindowKey::Bets) != 0; }
  bool history_shown() const { return Value(WindowKey::History) != 0; }
  // Each hand written for trackers into the hand-histories folder as it ends.
  bool tracker_folder() const { return Value(WindowKey::TrackerFolder) != 0; }
  SpeechSettings speech() const { return SpeechOf(values_); }
  // Throws SettingsWriteError, keeping the value it had.
  void Write(WindowKey key, int32_t value);
  // The three [Speech] keys in one replace of the file; throws as any write.
  void WriteSpeech(const SpeechSettings& speech);

 private:
  // The values of `keys` in `changed` written in one replace of the file, then kept.
  void WriteValues(const WindowValues& changed, std::span<const WindowKey> keys);

  SettingsFile& file_;
  WindowValues values_ = DefaultWindowValues();
};

}  // namespace flopwright
