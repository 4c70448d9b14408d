// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/window_settings.h"

#include <array>
#include <vector>

namespace flopwright {

void WindowSettings::ReadAndWriteBack(std::span<SettingsValue> values) {
  std::array<SettingsValue, kWindowKeyCount> read{};
  for (size_t i = 0; i < kWindowKeyCount; ++i)
    read[i] = {kWindowKeys[i].section, kWindowKeys[i].name, kWindowKeys[i].fallback};
  file_.ReadAndWriteBack(values, read);
  for (size_t i = 0; i < kWindowKeyCount; ++i)
    values_[i] = ValidOrDefault(kWindowKeys[i].key, read[i].value);
}

void WindowSettings::WriteValues(const WindowValues& changed, std::span<const WindowKey> keys) {
  std::vector<SettingsValue> writes;
  for (WindowKey key : keys) {
    const WindowKeyInfo& info = InfoOf(key);
    writes.push_back({info.section, info.name, changed[static_cast<size_t>(key)]});
  }
  file_.WriteIntegers(writes);
  for (WindowKey key : keys) values_[static_cast<size_t>(key)] = changed[static_cast<size_t>(key)];
}

void WindowSettings::Write(WindowKey key, int32_t value) {
  WindowValues changed = values_;
  changed[static_cast<size_t>(key)] = value;
  const WindowKey keys[] = {key};
  WriteValues(changed, keys);
}

void WindowSettings::WriteSpeech(const SpeechSettings& speech) {
  WindowValues changed = values_;
  PutSpeech(speech, changed);
  constexpr WindowKey kSpeech[] = {WindowKey::Verbosity, WindowKey::Aloud, WindowKey::Rate};
  WriteValues(changed, kSpeech);
}

}  // namespace flopwright
