// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech_settings.h"

#include <array>
#include <vector>

namespace flopwright {

namespace {

constexpr std::string_view kSection = "Speech";

std::array<SettingsValue, 3> SpeechValues(const SpeechSettings& speech) {
  return {{{kSection, "verbosity", static_cast<int32_t>(speech.verbosity)},
           {kSection, "aloud", speech.aloud ? 1 : 0},
           {kSection, "rate", speech.rate}}};
}

}  // namespace

void WindowSettingsStore::ReadAndWriteBack(std::span<SettingsValue> values) {
  std::vector<SettingsValue> all(values.begin(), values.end());
  const SpeechSettings defaults;
  for (const SettingsValue& v : SpeechValues(defaults)) all.push_back(v);
  file_.ReadAndWriteBack(all);
  std::copy(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(values.size()), values.begin());
  const SettingsValue* speech = all.data() + values.size();
  SpeechSettings read;
  if (speech[0].value >= 0 && speech[0].value < play::kVerbosityCount)
    read.verbosity = static_cast<play::Verbosity>(speech[0].value);
  read.aloud = speech[1].value == 1;
  if (speech[2].value >= -SpeechSettings::kRateSteps &&
      speech[2].value <= SpeechSettings::kRateSteps)
    read.rate = speech[2].value;
  speech_ = read;
}

void WindowSettingsStore::WriteSpeech(const SpeechSettings& speech) {
  const auto values = SpeechValues(speech);
  file_.WriteIntegers(values);
  speech_ = speech;
}

}  // namespace flopwright
