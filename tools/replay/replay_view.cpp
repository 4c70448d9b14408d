#include "replay_view.h"

namespace flopwright::replay {

void ReplayView::SelectItem(RadioGroup group, int item) {
  const int count = kRadioItemCounts[static_cast<int>(group)];
  RecordingView::SelectItem(group, item >= 0 && item < count ? item : -1);
}

int32_t ReplayView::ReadSettingsInteger(std::string_view section, std::string_view key,
                                        int32_t default_value) {
  return store_.ReadInteger(section, key, default_value);
}

void ReplayView::WriteSettingsInteger(std::string_view section, std::string_view key,
                                      int32_t value) {
  store_.WriteInteger(section, key, value);
}

}  // namespace flopwright::replay
