// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of a replay, written to the file that --history names.
#pragma once

#include <string>
#include <string_view>

#include "game/history/history_text.h"

namespace flopwright::replay {

// Writes `text` as it is (UTF-8) to `path`, replacing the file whole as the settings are
// replaced (through links to their target); a folder, FIFO or device there is refused.
// Returns the reason it failed, empty on success; the old file then stays as it was.
std::string WriteHistoryFile(const std::string& path, std::string_view text);

}  // namespace flopwright::replay
