// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/speech_settings.h"

namespace flopwright {

std::array<SettingsValue, 3> SpeechValues(const SpeechSettings& speech) {
  constexpr std::string_view kSection = "Speech";
  return {{{kSection, "verbosity", static_cast<int32_t>(speech.verbosity)},
           {kSection, "aloud", speech.aloud ? 1 : 0},
           {kSection, "rate", speech.rate}}};
}

SpeechSettings SpeechOf(std::span<const SettingsValue, 3> values) {
  SpeechSettings read;
  if (values[0].value >= 0 && values[0].value < play::kVerbosityCount)
    read.verbosity = static_cast<play::Verbosity>(values[0].value);
  read.aloud = values[1].value == 1;
  if (values[2].value >= -SpeechSettings::kRateSteps &&
      values[2].value <= SpeechSettings::kRateSteps)
    read.rate = values[2].value;
  return read;
}

}  // namespace flopwright
