// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech_settings.h"

namespace flopwright {

std::array<SettingsValue, 3> SpeechValues(const SpeechSettings& speech) {
  constexpr std::string_view kSection = "Speech";
  return {{{kSection, "verbosity", static_cast<int32_t>(speech.verbosity)},
           {kSection, "aloud", speech.aloud ? 1 : 0},
           {kSection, "rate", speech.rate}}};
}

SpeechSettings SpeechOf(std::span<const SettingsValue, 3> values) {
  const SpeechSettings defaults;
  SpeechSettings read;
  read.verbosity = static_cast<play::Verbosity>(ValidOrDefault(
      values[0].value, 0, play::kVerbosityCount - 1, static_cast<int32_t>(defaults.verbosity)));
  read.aloud = ValidOrDefault(values[1].value, 0, 1, defaults.aloud ? 1 : 0) == 1;
  read.rate = ValidOrDefault(values[2].value, -SpeechSettings::kRateSteps,
                             SpeechSettings::kRateSteps, defaults.rate);
  return read;
}

}  // namespace flopwright
