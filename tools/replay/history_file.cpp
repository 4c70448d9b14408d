// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/history_file.h"

#include "settings/atomic_file.h"

namespace flopwright::replay {

std::string WriteHistoryFile(const std::string& path, std::string_view text) {
  bool given = false;
  return WriteNamedFile(path, {}, [&]() -> std::string_view {
    if (given) return {};
    given = true;
    return text;
  });
}

}  // namespace flopwright::replay
