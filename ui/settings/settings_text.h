// The text of the settings file as its INI reader is to see it. Kept apart from the file
// service (and from Qt) so that the replay tool reads the file exactly as the game does.
#pragma once

#include <string>
#include <string_view>

namespace flopwright {

// Mends two faults of SimpleIni. It skips a "[" line without its "]", but the keys after
// that line then land in a section named by the rest of the text, and every save writes
// that name back a line longer; such a line is dropped here, so the keys after it stay in
// the section before it. A NUL byte ends its text, so the next save would drop everything
// after it; it becomes a space. A UTF-8 byte order mark at the start is kept.
std::string PrepareSettingsText(std::string_view data);

}  // namespace flopwright
