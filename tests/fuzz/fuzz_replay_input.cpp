// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the replay's readers of outside bytes: the action script, the JSON
// text of any string, the settings snapshot. Built with -DFLOPWRIGHT_FUZZ=ON and clang:
//   build/bin/fuzz-replay-input -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "tools/replay/ini_snapshot.h"
#include "tools/replay/json_text.h"
#include "tools/replay/replay_parse.h"

namespace {

// The JSON text must be valid UTF-8 with no raw control character, whatever came in.
bool IsCleanUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<uint8_t>(s[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > s.size() || (length == 1 && c < 0x20)) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<uint8_t>(s[i + k]) >> 6) != 2) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace flopwright::replay;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  std::istringstream stream{std::string(input)};
  ScriptReader reader(stream);
  for (size_t guard = 0; guard <= size + 1; ++guard) {
    const ScriptReader::Result r = reader.Next();
    if (!std::holds_alternative<ScriptReader::Line>(r)) break;
    if (std::get<ScriptReader::Line>(r).raw.find('\n') != std::string_view::npos) std::abort();
  }

  std::string json;
  AppendJsonString(json, input);
  if (!IsCleanUtf8(json)) std::abort();

  std::string ini;
  AppendIniJson(ini, ParseIniSnapshot(input));
  if (!IsCleanUtf8(ini)) std::abort();
  return 0;
}
