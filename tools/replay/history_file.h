// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history of a replay, written to the file that --history names.
#pragma once

#include <string>
#include <string_view>

#include "history_text.h"

namespace flopwright::replay {

// Writes `text` as it is (UTF-8) to `path`, replacing the file; false when it fails.
bool WriteHistoryFile(const std::string& path, std::string_view text);

}  // namespace flopwright::replay
