// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own settings, in the [Speech] section of the settings file: how much the
// table announces, whether it speaks aloud and how fast. They ride on start-up's one read
// of the file, so the window reads it once; the game never sees them, and omaha-replay,
// which has no window, never reads or writes them.
#pragma once

#include <cstdint>
#include <span>

#include "game/announcements.h"
#include "game/settings_store.h"

namespace flopwright {

struct SpeechSettings {
  play::Verbosity verbosity = play::Verbosity::Full;
  bool aloud = false;  // self-voicing, for those without a screen reader
  int rate = 0;        // -kRateSteps .. kRateSteps, 0 the voice's normal pace
  static constexpr int kRateSteps = 5;
};

// The window's store: the game's keys go to the file as they are; start-up's read and
// write-back takes the [Speech] keys along.
class WindowSettingsStore : public SettingsStore {
 public:
  explicit WindowSettingsStore(SettingsStore& file) : file_(file) {}

  void ReadIntegers(std::span<SettingsValue> values) override { file_.ReadIntegers(values); }
  void ReadAndWriteBack(std::span<SettingsValue> values) override;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    file_.WriteInteger(section, key, value);
  }
  void WriteIntegers(std::span<const SettingsValue> values) override {
    file_.WriteIntegers(values);
  }

  // As start-up read them (defaults before it); a value out of range reads as its default.
  const SpeechSettings& speech() const { return speech_; }
  // Kept and written in one replace of the file; throws SettingsWriteError as any write.
  void WriteSpeech(const SpeechSettings& speech);

 private:
  SettingsStore& file_;
  SpeechSettings speech_;
};

}  // namespace flopwright
