// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "game/state/parse_integer.h"
#include "settings/file_calls.h"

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

// The line end for a line the editor adds between `before` and `after`: the file's own,
// unless it would join a lone CR before it or a LF after it into one CRLF and so take away
// a line of the user's (a file whose first line ends with a lone CR, and a blank line that
// ends with LF).
std::string_view LineEndBetween(std::string_view line_end, std::string_view before,
                                std::string_view after) {
  if ((line_end == "\r" && after.starts_with('\n')) ||
      (line_end == "\n" && before.ends_with('\r'))) {
    return "\r\n";
  }
  return line_end;
}

// Whether the last line of `text`, which ends with a line end, holds blanks only.
bool LastLineIsBlank(std::string_view text) {
  text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  const size_t start = text.find_last_of("\r\n");
  return DropBlanks(text.substr(start == std::string_view::npos ? 0 : start + 1)).empty();
}

SettingsBytes Unusable(std::string reason) {
  return {SettingsBytes::State::Unusable, {}, std::move(reason)};
}

// A failed close of a file only read loses nothing.
struct FdCloser {
  int fd;
  ~FdCloser() { SettingsFileCalls().close(fd); }
};

std::string Because(const char* what, int error) {
  return std::string(what) + " (" + std::generic_category().message(error) + ")";
}

}  // namespace

namespace {

bool SameVersion(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// One read of the file. `changed` is set when another program rewrote it in place while it
// was read, so that the bytes may be part old and part new.
SettingsBytes ReadOnce(const std::string& path, bool& changed) {
  const FileCalls& calls = SettingsFileCalls();
  changed = false;
  const int fd = calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (fd < 0) {
    const int error = errno;
    // No file there: also when a folder on the way is a file.
    if (error == ENOENT || error == ENOTDIR) return {};
    return Unusable(Because("it cannot be opened", error));
  }
  const FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Unusable(Because("it cannot be examined", errno));
  if (S_ISDIR(info.st_mode)) return Unusable("it is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return Unusable("it is not a regular file");
  const std::string too_large =
      "it is larger than " + std::to_string(kMaxSettingsFileSize) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > kMaxSettingsFileSize) return Unusable(too_large);

  SettingsBytes bytes{SettingsBytes::State::Read, {}, {}};
  bytes.data.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = calls.read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Unusable(Because("it cannot be read", errno));
    }
    bytes.data.append(buffer, static_cast<std::size_t>(count));
    // The file may grow while it is read.
    if (bytes.data.size() > kMaxSettingsFileSize) return Unusable(too_large);
  }
  struct stat after {};
  changed = ::fstat(fd, &after) != 0 || !SameVersion(info, after) ||
            bytes.data.size() != static_cast<std::size_t>(info.st_size);
  return bytes;
}

}  // namespace

SettingsBytes ReadSettingsBytes(const std::string& path) {
  // This program replaces the file whole, but an editor may rewrite it in place: a read
  // that overlapped such a rewrite is made again, and one that never settles fails.
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    bool changed = false;
    SettingsBytes bytes = ReadOnce(path, changed);
    if (!changed) return bytes;
  }
  return Unusable("it changed while it was read");
}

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
    if (close != std::string_view::npos) {
      section_ = DropBlanks(content.substr(1, close - 1));
      line.kind = IniLine::Kind::Section;
    }
  } else if (!content.starts_with(';') && !content.starts_with('#')) {
    const size_t equals = content.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      line.kind = IniLine::Kind::Entry;
      line.key = DropBlanks(content.substr(0, equals));
      line.value = DropBlanks(content.substr(equals + 1));
    }
  }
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
  const std::string entry_text = std::string(key) + '=' + std::string(value);
  const std::string entry = entry_text + std::string(line_end);
  IniReader lines(text);
  IniLine line;
  std::optional<IniLine> after;  // the last entry of the section, else its last header
  bool after_entry = false;
  while (lines.Next(line)) {
    if (line.kind == IniLine::Kind::Nothing || !SameIniName(line.section, section)) continue;
    const bool is_entry = line.kind == IniLine::Kind::Entry;
    if (is_entry && SameIniName(line.key, key)) {
      const size_t at = static_cast<size_t>(line.value.data() - text.data());
      return std::string(text.substr(0, at)) + std::string(value) +
             std::string(text.substr(at + line.value.size()));
    }
    if (is_entry || !after_entry) after = line;
    after_entry = after_entry || is_entry;
  }
  if (after) {
    const std::string_view before = text.substr(0, after->next);
    const std::string_view rest = text.substr(after->next);
    return std::string(before) + (after->has_line_end ? "" : std::string(line_end)) + entry_text +
           std::string(LineEndBetween(line_end, entry_text, rest)) + std::string(rest);
  }
  std::string result(text);
  const size_t body = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  if (text.size() > body) {
    if (!text.ends_with('\n') && !text.ends_with('\r')) result += line_end;
    if (!LastLineIsBlank(std::string_view(result).substr(body))) {
      result += LineEndBetween(line_end, result, {});
    }
  }
  return result + '[' + std::string(section) + ']' + std::string(line_end) + entry;
}

std::optional<int32_t> ParseSettingsInteger(std::string_view text) {
  // A NUL byte counts as a space here too.
  constexpr std::string_view kWhiteSpace{" \t\r\n\v\f\0", 7};
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
  // Only a lower-case prefix means hexadecimal; "0X1F" is no number at all.
  if (text.starts_with("0x")) return ParseInteger<int32_t>(text.substr(2), 16);
  return ParseSignedDecimal<int32_t>(text);
}

}  // namespace flopwright
