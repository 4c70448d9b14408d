/*
 * Copies the settings text line by line into a new string with NUL bytes blanked and unclosed
 * section lines left out.
 */
#include "settings_text.h"

#include <algorithm>

namespace flopwright {

std::string PrepareSettingsText(std::string_view data) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text(data);
  std::replace(text.begin(), text.end(), '\0', ' ');
  std::string_view rest = text;
  std::string result;
  result.reserve(text.size());
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    result.append(kByteOrderMark);
    rest.remove_prefix(kByteOrderMark.size());
  }
  while (!rest.empty()) {
    const size_t end = rest.find_first_of("\r\n");
    // The line keeps its terminator, so endings pass through unchanged. In a CR LF file the LF
    // counts as a line of its own, and dropping "[Speech" leaves a blank line.
    const std::string_view line = rest.substr(0, end == std::string_view::npos ? end : end + 1);
    const size_t first = line.find_first_not_of(" \t");
    const bool broken_section = first != std::string_view::npos && line[first] == '[' &&
                                line.find(']', first) == std::string_view::npos;
    if (!broken_section) result.append(line);
    rest.remove_prefix(line.size());
  }
  return result;
}

}  // namespace flopwright
