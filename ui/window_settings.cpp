// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_settings.h"

namespace flopwright {

void WindowSettings::ReadAndWriteBack(std::span<SettingsValue> values) {
  std::array<SettingsValue, 3> read = values_;
  file_.ReadAndWriteBack(values, read);
  values_ = read;
}

Pace WindowSettings::pace() const {
  const int32_t value = Value(WindowKey::Pace);
  // A value the window does not know plays at the default pace.
  if (value < 0 || value > static_cast<int32_t>(Pace::Slow)) return Pace::Normal;
  return static_cast<Pace>(value);
}

void WindowSettings::Write(WindowKey key, int32_t value) {
  SettingsValue& kept = values_[static_cast<size_t>(key)];
  file_.WriteInteger(kept.section, kept.key, value);
  kept.value = value;
}

}  // namespace flopwright
