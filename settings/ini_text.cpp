/*
 * Reads and edits INI text held in memory. IniReader hands out each line as views into the
 * caller's text, which must outlive them. FindIniValue and SetIniValue walk the same reader and
 * stop at the first matching entry, so an edit changes the very value a lookup returns.
 * SetIniValue takes its place in the text from those views and copies the other bytes unchanged;
 * ParseSettingsInteger turns a value into a number.
 */
#include "ini_text.h"

#include <algorithm>

#include "parse_integer.h"

namespace flopwright {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\0';
}

// Views into the same text, also when nothing is left, so that offsets can be taken.
std::string_view DropLeadingBlanks(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  return text.substr(first);
}

std::string_view DropBlanks(std::string_view text) {
  text = DropLeadingBlanks(text);
  size_t size = text.size();
  while (size > 0 && IsBlank(text[size - 1])) --size;
  return text.substr(0, size);
}

// Folds ASCII capitals only, whatever the locale, and makes a NUL equal to a space; other bytes
// stay as they are.
char FoldedChar(char c) {
  if (c == '\0') return ' ';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The file's own line end, for the lines the editor adds.
std::string_view LineEndOf(std::string_view text) {
  const size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos || text[end] == '\n') return "\n";
  return text.substr(end + 1, 1) == "\n" ? "\r\n" : "\r";
}

// Whether the last line of `text`, which ends with a line end, holds blanks only.
bool LastLineIsBlank(std::string_view text) {
  text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  const size_t start = text.find_last_of("\r\n");
  return DropBlanks(text.substr(start == std::string_view::npos ? 0 : start + 1)).empty();
}

}  // namespace

IniReader::IniReader(std::string_view text)
    : text_(text), pos_(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

bool IniReader::Next(IniLine& line) {
  if (pos_ >= text_.size()) return false;
  size_t end = pos_;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  const std::string_view content = DropLeadingBlanks(text_.substr(pos_, end - pos_));
  size_t next = end;
  if (next < text_.size()) next += text_.substr(next, 2) == "\r\n" ? 2 : 1;
  pos_ = next;

  line = IniLine{};
  line.next = next;
  line.has_line_end = next > end;
  if (content.starts_with('[')) {
    const size_t close = content.find(']');
    // A header without "]" leaves the section unchanged, so the entries below it still belong to
    // the one before.
    if (close != std::string_view::npos) {
      section_ = DropBlanks(content.substr(1, close - 1));
      line.kind = IniLine::Kind::Section;
    }
  } else if (!content.starts_with(';') && !content.starts_with('#')) {
    const size_t equals = content.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      line.kind = IniLine::Kind::Entry;
      line.key = DropBlanks(content.substr(0, equals));
      // Only the first "=" splits: "a = b=c" gives the key "a" and the value "b=c". A ";" after
      // the value stays part of it.
      line.value = DropBlanks(content.substr(equals + 1));
    }
  }
  // Set after the header is parsed, so a header line carries its own name, which SetIniValue needs
  // to find the section's start.
  line.section = section_;
  return true;
}

bool SameIniName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldedChar(x) == FoldedChar(y); });
}

std::string FoldedIniName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldedChar);
  return folded;
}

std::string IniTextAsRead(std::string_view text) {
  std::string read(text);
  std::replace(read.begin(), read.end(), '\0', ' ');
  return read;
}

// Refuses names the reader would not give back as written: spaces or tabs at the ends would be
// trimmed, a leading ";" or "#" would turn a key's line into a comment, and `forbidden` is the
// delimiter that would cut the name short.
bool IsValidIniName(std::string_view name, char forbidden) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  if (name.empty() || kWhiteSpace.find(name.front()) != std::string_view::npos ||
      kWhiteSpace.find(name.back()) != std::string_view::npos) {
    return false;
  }
  if (name.front() == ';' || name.front() == '#' || name.front() == '[') return false;
  return std::none_of(name.begin(), name.end(), [forbidden](char c) {
    return c == '\0' || c == '\r' || c == '\n' || c == forbidden;
  });
}

std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key) {
  IniReader lines(text);
  IniLine line;
  while (lines.Next(line)) {
    if (line.kind == IniLine::Kind::Entry && SameIniName(line.section, section) &&
        SameIniName(line.key, key)) {
      return line.value;
    }
  }
  return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  const std::string_view line_end = LineEndOf(text);
  std::string result;
  result.reserve(text.size() + section.size() + key.size() + value.size() + 8);

  IniReader lines(text);
  IniLine line;
  std::optional<IniLine> after_entry, after_header;
  while (lines.Next(line)) {
    if (line.kind == IniLine::Kind::Nothing || !SameIniName(line.section, section)) continue;
    if (line.kind == IniLine::Kind::Section) {
      after_header = line;
      continue;
    }
    if (SameIniName(line.key, key)) {
      // Even an empty value is a view into `text`, so its offset is valid. In "[a]\nk=1\n" the
      // value is at 6, and setting 20 gives "[a]\nk=20\n".
      const size_t at = static_cast<size_t>(line.value.data() - text.data());
      return result.append(text.substr(0, at))
          .append(value)
          .append(text.substr(at + line.value.size()));
    }
    after_entry = line;
  }

  // The new entry goes after the section's last entry, else after its header, so comments or blank
  // lines that follow stay below it.
  if (const std::optional<IniLine>& last = after_entry ? after_entry : after_header) {
    result.append(text.substr(0, last->next));
    if (!last->has_line_end) result.append(line_end);
    return result.append(key).append("=").append(value).append(line_end).append(
        text.substr(last->next));
  }

  result.append(text);
  // A byte order mark alone counts as an empty file, which gets no blank line before the new
  // section.
  const size_t body = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  if (text.size() > body) {
    if (!text.ends_with('\n') && !text.ends_with('\r')) result.append(line_end);
    // By now the result ends with a line end, as LastLineIsBlank requires. "x=1" becomes "x=1\n\n"
    // before the header.
    if (!LastLineIsBlank(std::string_view(result).substr(body))) result.append(line_end);
  }
  return result.append("[")
      .append(section)
      .append("]")
      .append(line_end)
      .append(key)
      .append("=")
      .append(value)
      .append(line_end);
}

std::optional<int32_t> ParseSettingsInteger(std::string_view text) {
  // A NUL byte counts as a space here too.
  constexpr std::string_view kWhiteSpace{" \t\r\n\v\f\0", 7};
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  // For " 42 " the first index is 1 and the last 2, so 2 + 1 - 1 = 2 characters remain.
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
  // Only a lower-case prefix means hexadecimal; "0X1F" is no number at all.
  if (text.starts_with("0x")) return ParseInteger<int32_t>(text.substr(2), 16);
  return ParseSignedDecimal<int32_t>(text);
}

}  // namespace flopwright
