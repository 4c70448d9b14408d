// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/speech_settings.h"

namespace flopwright {

namespace {

int32_t& ValueOf(WindowValues& values, WindowKey key) {
  return values[static_cast<size_t>(key)];
}

}  // namespace

SpeechSettings SpeechOf(const WindowValues& values) {
  SpeechSettings read;
  read.verbosity = static_cast<play::Verbosity>(values[static_cast<size_t>(WindowKey::Verbosity)]);
  read.aloud = values[static_cast<size_t>(WindowKey::Aloud)] != 0;
  read.rate = values[static_cast<size_t>(WindowKey::Rate)];
  return read;
}

void PutSpeech(const SpeechSettings& speech, WindowValues& values) {
  ValueOf(values, WindowKey::Verbosity) = static_cast<int32_t>(speech.verbosity);
  ValueOf(values, WindowKey::Aloud) = speech.aloud ? 1 : 0;
  ValueOf(values, WindowKey::Rate) = speech.rate;
}

}  // namespace flopwright
