// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/window_settings.h"

#include <algorithm>

namespace flopwright {

void WindowSettings::ReadAndWriteBack(std::span<SettingsValue> values) {
  // The window's keys, [View] and [Speech], ride on the same read, and are not written back.
  constexpr std::size_t kView = std::tuple_size_v<decltype(values_)>;
  std::array<SettingsValue, kView + 3> read{};
  std::copy(values_.begin(), values_.end(), read.begin());
  const auto speech = SpeechValues(SpeechSettings{});
  std::copy(speech.begin(), speech.end(), read.begin() + kView);
  file_.ReadAndWriteBack(values, read);
  for (size_t i = 0; i < values_.size(); ++i) {
    const KeyRange& range = kRanges[i];
    values_[i].value = ValidOrDefault(read[i].value, range.lowest, range.highest, range.fallback);
  }
  speech_ = SpeechOf(std::span<const SettingsValue, 3>(read.data() + kView, 3));
}

void WindowSettings::WriteSpeech(const SpeechSettings& speech) {
  const auto values = SpeechValues(speech);
  file_.WriteIntegers(values);
  speech_ = speech;
}

void WindowSettings::Write(WindowKey key, int32_t value) {
  SettingsValue& kept = values_[static_cast<size_t>(key)];
  file_.WriteInteger(kept.section, kept.key, value);
  kept.value = value;
}

}  // namespace flopwright
