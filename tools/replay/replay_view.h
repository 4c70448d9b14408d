// The recording view of the replay: records like the tests' view, but sends the settings
// to a real store and keeps radio groups to their items as the window's groups do.
#pragma once

#include "recording_view.h"
#include "settings_store.h"

namespace flopwright::replay {

class ReplayView : public RecordingView {
 public:
  explicit ReplayView(SettingsStore& store) : store_(store) {}

  // An item number outside the group (a card back or background value out of range read
  // from the file) leaves no item chosen.
  void SelectItem(RadioGroup group, int item) override;
  int32_t ReadSettingsInteger(std::string_view section, std::string_view key,
                              int32_t default_value) override;
  void WriteSettingsInteger(std::string_view section, std::string_view key, int32_t value) override;

 private:
  SettingsStore& store_;
};

// Number of items of each radio group: Levels, background, cardbacks.
inline constexpr std::array<int, 3> kRadioItemCounts = {4, 4, 2};

}  // namespace flopwright::replay
