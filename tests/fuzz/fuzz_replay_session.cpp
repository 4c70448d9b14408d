// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an omaha-replay script, played as the tool plays it: the reader never
// breaks, a session ends as the tool would end (0 after the last action, 2 for a bad line
// or no seed), every record is one clean line of JSON, and after every action the table
// passes the same checks as the soak (tests/soak/table_checker.h).
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "tests/soak/table_checker.h"
#include "tools/replay/replay_parse.h"
#include "tools/replay/replay_session.h"

namespace {

using namespace flopwright;
using namespace flopwright::replay;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The settings in memory: the fuzzer plays thousands of sessions a second.
class MemoryStore : public SnapshotStore {
 public:
  void ReadIntegers(std::span<SettingsValue> values) override {
    for (SettingsValue& v : values) v.value = ReadInteger(v.section, v.key, v.value);
  }
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t default_value) {
    const std::string* text = Find(section, key);
    int32_t value = 0;
    if (text == nullptr) return default_value;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : default_value;
  }
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    if (std::string* text = Find(section, key)) {
      *text = std::to_string(value);
      return;
    }
    IniSection* target = nullptr;
    for (IniSection& s : sections_)
      if (SameName(s.name, section)) target = &s;
    if (target == nullptr) target = &sections_.emplace_back(IniSection{std::string(section), {}});
    target->entries.emplace_back(std::string(key), std::to_string(value));
  }
  IniSnapshot Snapshot() override { return sections_; }

 private:
  std::string* Find(std::string_view section, std::string_view key) {
    for (IniSection& s : sections_) {
      if (!SameName(s.name, section)) continue;
      for (auto& [k, v] : s.entries)
        if (SameName(k, key)) return &v;
    }
    return nullptr;
  }
  IniSnapshot sections_;
};

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz-replay-session: %s\n", what);
  std::abort();
}

// One line of JSON text: valid UTF-8, no raw control character.
bool IsOneCleanLine(std::string_view s) {
  if (s.empty() || s.front() != '{' || s.back() != '}') return false;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size() || (n == 1 && c < 0x20)) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// What the soak's checker is told of a step: the line as it was played, or, when it ran
// nothing (a disabled button, a choice already made), a click that changes nothing.
std::optional<soak::Click> ClickOf(const ScriptAction& line, ActionResult result) {
  const Control control = line.action.control;
  if (control == Control::InitialCashText || control == Control::TargetText) return std::nullopt;
  if (result != ActionResult::Performed) return soak::Click{{Control::About}};
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  MemoryStore store;
  auto session = std::make_unique<ReplaySession>(store);
  soak::TableChecker checker;
  checker.ReadSettingsWith([&](std::string_view section, std::string_view key, int32_t fallback) {
    return store.ReadInteger(section, key, fallback);
  });

  std::istringstream stream{std::string(input)};
  ScriptReader reader(stream);
  bool started = false;
  int exit_status = -1;
  // A line of the input is at least its line end, so this bounds the loop.
  for (std::size_t guard = 0; guard <= size + 1 && exit_status < 0; ++guard) {
    const ScriptReader::Result next = reader.Next();
    if (std::holds_alternative<ScriptReader::End>(next)) {
      exit_status = started ? 0 : 2;
      break;
    }
    if (std::holds_alternative<ScriptReader::Error>(next)) {
      exit_status = 2;
      break;
    }
    const auto& line = std::get<ScriptReader::Line>(next);
    Require(line.raw.find('\n') == std::string_view::npos, "a line holds a line end");
    Require(started || line.action.action.control == Control::StartUp,
            "the first action is not the seed");

    const ReplayView& view = session->view();
    const soak::Snapshot before = soak::Snapshot::Of(session->game().state(), view);
    std::string record;
    if (!started) {
      record = session->StartUp(line.action.action.number, line.raw);
      started = true;
    } else {
      record = session->Play(line.action, line.raw);
    }
    Require(IsOneCleanLine(record), "a record is not one clean line of JSON");
    const std::optional<soak::Click> click = ClickOf(line.action, session->last_result());
    if (!click) continue;
    const std::vector<std::string> faults = checker.Check(*click, before, session->game(), view);
    for (const std::string& f : faults)
      std::fprintf(stderr, "fuzz-replay-session: %s\n", f.c_str());
    Require(faults.empty(), "the table broke a rule");
  }
  Require(exit_status == 0 || exit_status == 2, "the session did not end");
  return 0;
}
