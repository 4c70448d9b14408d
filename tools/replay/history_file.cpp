// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/history_file.h"

#include <optional>

#include "settings/atomic_file.h"

namespace flopwright::replay {

std::string WriteHistoryFile(const std::string& path, std::string_view text) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return "too many symbolic links";
  return ReplaceFile(*target, text);
}

}  // namespace flopwright::replay
