// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/replay/record_diff/record_diff.h"

#include <cctype>
#include <charconv>

#include "game/state/card_text.h"

namespace flopwright::replay {

namespace {

// The end of the JSON value that starts at `at`: past a string, a bracketed value or a
// bare word or number.
size_t ValueEnd(std::string_view text, size_t at) {
  if (at >= text.size()) return at;
  if (text[at] == '"') {
    for (size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '\\') {
        ++i;
      } else if (text[i] == '"') {
        return i + 1;
      }
    }
    return text.size();
  }
  if (text[at] == '{' || text[at] == '[') {
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"') {
        i = ValueEnd(text, i) - 1;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        return i + 1;
      }
    }
    return text.size();
  }
  size_t i = at;
  while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
  return i;
}

// Every number in a value that holds card pictures, written as its card too.
std::string WithCardNames(std::string_view value, bool draws) {
  std::string out;
  for (size_t i = 0; i < value.size();) {
    if (!std::isdigit(static_cast<unsigned char>(value[i]))) {
      out += value[i++];
      continue;
    }
    size_t end = i;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    int n = -1;
    std::from_chars(value.data() + i, value.data() + end, n);
    out.append(value.substr(i, end - i));
    // In the drawing only a card's last number is its picture.
    const bool picture = !draws || (end < value.size() && value[end] == ']');
    if (picture && n >= 0 && n < 52) out += "=" + CardSign(CardOfPicture(n));
    i = end;
  }
  return out;
}

std::string Shown(std::string_view name, std::string_view value) {
  const bool cards = name == "hole" || name == "board" || name == "draws";
  std::string out = cards ? WithCardNames(value, name == "draws") : std::string(value);
  constexpr size_t kMost = 600;
  if (out.size() > kMost) out = out.substr(0, kMost) + "…";
  return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Members(std::string_view object) {
  std::vector<std::pair<std::string, std::string>> members;
  size_t i = object.find('{');
  if (i == std::string_view::npos) return members;
  ++i;
  while (i < object.size()) {
    while (i < object.size() &&
           (object[i] == ',' || std::isspace(static_cast<unsigned char>(object[i]))))
      ++i;
    if (i >= object.size() || object[i] != '"') break;
    const size_t name_end = ValueEnd(object, i);
    std::string name(object.substr(i + 1, name_end - i - 2));
    i = name_end;
    while (i < object.size() &&
           (object[i] == ':' || std::isspace(static_cast<unsigned char>(object[i]))))
      ++i;
    const size_t value_end = ValueEnd(object, i);
    members.emplace_back(std::move(name), std::string(object.substr(i, value_end - i)));
    i = value_end;
  }
  return members;
}

std::vector<std::string> RecordDifferences(std::string_view golden, std::string_view now) {
  std::vector<std::string> out;
  const auto want = Members(golden);
  const auto have = Members(now);
  const auto find = [](const auto& members, const std::string& name) -> const std::string* {
    for (const auto& [n, v] : members)
      if (n == name) return &v;
    return nullptr;
  };
  const auto compare = [&](const std::string& name, const std::string* a, const std::string* b,
                           auto& self) -> void {
    if (a != nullptr && b != nullptr && *a == *b) return;
    if (a != nullptr && b != nullptr && !a->empty() && (*a)[0] == '{' && !b->empty() &&
        (*b)[0] == '{') {
      // An object (the labels, the buttons): by its own members.
      const auto inner_a = Members(*a);
      const auto inner_b = Members(*b);
      for (const auto& [n, v] : inner_a) self(name + "." + n, &v, find(inner_b, n), self);
      for (const auto& [n, v] : inner_b)
        if (find(inner_a, n) == nullptr) self(name + "." + n, nullptr, &v, self);
      return;
    }
    const std::string base = name.substr(0, name.find('.'));
    out.push_back(name + ": " + (a ? Shown(base, *a) : "(none)") + " -> " +
                  (b ? Shown(base, *b) : "(none)"));
  };
  for (const auto& [n, v] : want) compare(n, &v, find(have, n), compare);
  for (const auto& [n, v] : have)
    if (find(want, n) == nullptr) compare(n, nullptr, &v, compare);
  return out;
}

std::string DescribeDifference(std::string_view golden, std::string_view now) {
  size_t line = 0, a = 0, b = 0;
  for (;;) {
    const size_t a_end = std::min(golden.find('\n', a), golden.size());
    const size_t b_end = std::min(now.find('\n', b), now.size());
    const std::string_view ga = golden.substr(a, a_end - a);
    const std::string_view nb = now.substr(b, b_end - b);
    const bool a_done = a >= golden.size(), b_done = b >= now.size();
    if (a_done && b_done) return {};
    ++line;
    if (a_done || b_done || ga != nb) {
      std::string out = "record " + std::to_string(line) + " (line " + std::to_string(line) + ")";
      if (a_done) return out + ": the golden file ends here; now there are more records\n";
      if (b_done) return out + ": the records end here; the golden file has more\n";
      for (const auto& [n, v] : Members(ga))
        if (n == "action") out += ", action " + v;
      out += ", golden -> now:\n";
      for (const std::string& d : RecordDifferences(ga, nb)) out += "  " + d + "\n";
      return out;
    }
    a = a_end + 1;
    b = b_end + 1;
  }
}

}  // namespace flopwright::replay
