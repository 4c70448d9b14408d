// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay_view.h"

namespace flopwright::replay {

// Passes items 0 to count - 1 on for recording and turns others into -1: in a two-item group, 2
// becomes -1.
void ReplayView::SelectItem(RadioGroup group, int item) {
  const int count = kRadioItemCounts[static_cast<int>(group)];
  RecordingView::SelectItem(group, item >= 0 && item < count ? item : -1);
}

}  // namespace flopwright::replay
