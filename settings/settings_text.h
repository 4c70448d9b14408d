// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the settings file: its bytes as read from disk, and the reader and line
// editor of its INI text. No Qt, so that the replay tool's snapshot reads the file exactly
// as the game does.
//
// Lines end at "\r\n", "\r" or "\n"; a UTF-8 byte order mark at the start belongs to no
// line. Blanks are spaces, tabs and NUL bytes. After its leading blanks, a line that starts
// with ';' or '#' is a comment; one that starts with '[' is a section header when it holds
// a ']' (the name stands between them) and nothing otherwise; any other line with a '='
// after a non-empty key is an entry. Names and values drop the blanks around them. Entries
// before the first header stand in the section "". Every other line is nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flopwright {

// A settings file is a few hundred bytes; anything far larger is not one, and reading it
// whole on every call would cost memory and time for nothing. The game neither reads a
// larger file nor makes its own file larger.
inline constexpr std::size_t kMaxSettingsFileSize = 16 * 1024 * 1024;

struct SettingsBytes {
  enum class State { Missing, Read, Unusable };
  State state = State::Missing;
  std::string data;
  std::string reason;  // why the file is unusable, as in "it is not a regular file"
};

// The whole file, read only when it is a regular file of at most kMaxSettingsFileSize
// bytes. Opened without blocking and checked on the open descriptor, so a FIFO or a device
// at the path can neither hang nor stream forever. A missing file (or a file on the way
// where a folder should be) is Missing; a read that overlaps another program's rewrite in
// place is made again, and Unusable when it never settles.
SettingsBytes ReadSettingsBytes(const std::string& path);

struct IniLine {
  enum class Kind { Nothing, Section, Entry };
  Kind kind = Kind::Nothing;
  std::string_view section;  // the section the line stands in; a header's own name
  std::string_view key;      // an entry's key
  std::string_view value;    // an entry's value, a view into the text even when empty
  std::size_t next = 0;      // where the next line starts, or the size of the text
  bool has_line_end = false;
};

class IniReader {
 public:
  explicit IniReader(std::string_view text);
  // Reads the next line into `line`; false at the end of the text.
  bool Next(IniLine& line);

 private:
  std::string_view text_;
  std::size_t pos_;
  std::string_view section_;
};

// Names compare ignoring ASCII case, a NUL byte as a space.
bool SameIniName(std::string_view a, std::string_view b);
std::string FoldedIniName(std::string_view name);
// Names and values as the reader takes them: a NUL byte as a space.
std::string IniTextAsRead(std::string_view text);

// A name that the editor can write and the reader then finds: not empty, no white space
// around it, not starting like a comment or a header, no NUL, CR, LF or `forbidden` (']' in
// a section name, '=' in a key).
bool IsValidIniName(std::string_view name, char forbidden);

// The value of the first entry of the key in the section (a section that stands twice is
// one section).
std::optional<std::string_view> FindIniValue(std::string_view text, std::string_view section,
                                             std::string_view key);

// `text` with the first entry of the key set to `value`; or the key added after the last
// entry of its section (after its header when it has none); or the section added at the
// end after one blank line. Added lines end as the file's first line does. Every other
// byte stays.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

// A settings value: white space (a NUL byte too) around it is ignored; an optional sign and
// decimal digits, or a lower-case "0x" and hexadecimal digits; it must fit in 32 bits.
std::optional<int32_t> ParseSettingsInteger(std::string_view text);

}  // namespace flopwright
