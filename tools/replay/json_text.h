// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text for the replay records.
#pragma once

#include <string>
#include <string_view>

namespace flopwright::replay {

// Appends `text` as a JSON string literal. Quotes and backslashes are escaped, control
// characters below 0x20 become \u00XX, and every byte that does not belong to a
// well-formed UTF-8 sequence becomes U+FFFD, so the record is valid UTF-8 for any bytes
// a settings file or an edit field may hold.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace flopwright::replay
