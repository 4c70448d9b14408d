// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"

#include <cstdio>

namespace flopwright::replay {

bool WriteHistoryFile(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // A full disk may only show at the close.
  return std::fclose(file) == 0 && written;
}

}  // namespace flopwright::replay
