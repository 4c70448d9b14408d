#include "settings_file.h"
#include "settings_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// Debian's SimpleIni keeps the template bodies behind this switch. Instantiating them in
// this file needs no link to Debian's library, which is built for ICU conversion.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace flopwright {
namespace {

// A settings file is a few hundred bytes; anything far larger is not one, and reading it
// whole on every call would cost memory and time for nothing.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

// Deeper than any sane chain of links; stops a loop of dangling links.
constexpr int kMaxLinkDepth = 40;

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view TrimWhiteSpace(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

int DigitValue(char c, int base) {
  int digit = -1;
  if (c >= '0' && c <= '9') {
    digit = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    digit = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    digit = c - 'A' + 10;
  }
  return digit < base ? digit : -1;
}

std::optional<int32_t> ParseDigits(std::string_view digits, int base, bool negative) {
  if (digits.empty()) return std::nullopt;
  const int64_t limit = negative ? int64_t{std::numeric_limits<int32_t>::max()} + 1
                                 : int64_t{std::numeric_limits<int32_t>::max()};
  int64_t magnitude = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Section and key names as SimpleIni could write them back and find them again.
bool IsValidName(std::string_view name, char forbidden) {
  if (name.empty() || TrimWhiteSpace(name).size() != name.size()) return false;
  if (name.front() == ';' || name.front() == '#' || name.front() == '[') return false;
  for (const char c : name) {
    if (c == '\0' || c == '\r' || c == '\n' || c == forbidden) return false;
  }
  return true;
}

enum class FileState { Missing, Read, Unusable };

struct FileContent {
  FileState state = FileState::Missing;
  std::string data;
  QString reason;
};

FileContent Unusable(QString reason) {
  return {FileState::Unusable, {}, std::move(reason)};
}

QString ErrnoText(int error) {
  return QString::fromStdString(std::generic_category().message(error));
}

class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

// The whole file, read only when it is a regular file of sane size. Opened without
// blocking and checked on the open descriptor, so a FIFO or a device at the path can
// neither hang nor stream forever.
FileContent ReadWholeFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return {};
    return Unusable(QStringLiteral("it cannot be opened (%1)").arg(ErrnoText(error)));
  }
  const FdCloser closer(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    return Unusable(QStringLiteral("it cannot be examined (%1)").arg(ErrnoText(errno)));
  }
  if (S_ISDIR(info.st_mode)) return Unusable(QStringLiteral("it is a folder, not a file"));
  if (!S_ISREG(info.st_mode)) return Unusable(QStringLiteral("it is not a regular file"));
  const QString too_large = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileSize);
  if (info.st_size > kMaxFileSize) return Unusable(too_large);

  FileContent content{FileState::Read, {}, {}};
  content.data.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Unusable(QStringLiteral("it cannot be read (%1)").arg(ErrnoText(errno)));
    }
    content.data.append(buffer, static_cast<size_t>(count));
    if (content.data.size() > static_cast<size_t>(kMaxFileSize)) return Unusable(too_large);
  }
  return content;
}

// The file a write must replace. QSaveFile renames its temporary file over the name it
// is given, which would turn a symbolic link into a regular file; so links are followed
// here, also dangling ones, whose target the write then creates.
std::optional<QString> ResolveLinks(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  QString current = info.absoluteFilePath();
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    const QFileInfo link(current);
    if (!link.isSymLink()) return current;
    current = link.symLinkTarget();
  }
  return std::nullopt;
}

bool IsCommentLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && (line[first] == ';' || line[first] == '#');
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Lines as SimpleIni splits them: at "\r\n", "\r" or "\n".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

// The comment lines after the last line that is neither blank nor a comment, each ended
// with "\n". SimpleIni keeps a comment with the entry that follows it, so it drops these;
// they are put back after its text. A file of comments alone is its file comment, which
// SimpleIni keeps itself.
std::string TrailingComments(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  size_t first = lines.size();
  while (first > 0 && (IsBlankLine(lines[first - 1]) || IsCommentLine(lines[first - 1]))) {
    --first;
  }
  if (first == 0) return {};
  while (first < lines.size() && IsBlankLine(lines[first])) ++first;
  size_t last = lines.size();
  while (last > first && IsBlankLine(lines[last - 1])) --last;
  std::string comments;
  for (size_t i = first; i < last; ++i) {
    std::string_view line = lines[i];
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    comments.append(line);
    comments.push_back('\n');
  }
  return comments;
}

// Case-insensitive names, "key=value" without spaces, every duplicate kept (SimpleIni
// without multi-key folds duplicates into one entry holding the last value, and drops
// the others when saving), no multi-line values, no quotes.
void Configure(CSimpleIniA& ini) {
  ini.SetSpaces(false);
  ini.SetMultiKey(true);
  ini.SetMultiLine(false);
  ini.SetQuotes(false);
  ini.SetAllowKeyOnly(false);
}

// The first entry of the key as it stands in the file. Equivalent keys sit in a multimap
// in load order, so the first of their range is the first in the file.
const char* const* FindFirstValue(const CSimpleIniA& ini, const std::string& section,
                                  const std::string& key) {
  const CSimpleIniA::TKeyVal* entries = ini.GetSection(section.c_str());
  if (entries == nullptr) return nullptr;
  const auto range = entries->equal_range(CSimpleIniA::Entry(key.c_str()));
  if (range.first == range.second) return nullptr;
  return &range.first->second;
}

// Sets the first entry of the key and leaves its duplicates as they are; SimpleIni's own
// SetValue would add another duplicate, or with forced replacement drop all the others.
// The value must outlive the next Save. A new key goes after the last entry of its
// section, a new section at the end, as SimpleIni orders them by the time they were added.
SI_Error SetFirstValue(CSimpleIniA& ini, const std::string& section, const std::string& key,
                       const std::string& value) {
  const char* const* first = FindFirstValue(ini, section, key);
  if (first == nullptr) return ini.SetValue(section.c_str(), key.c_str(), value.c_str());
  // The multimap belongs to `ini`, which is not const; only the accessor adds const.
  const_cast<const char*&>(*first) = value.c_str();
  return SI_UPDATED;
}

// SimpleIni writes "\n" only. A file that came with CRLF line ends (say, one carried over
// from Windows) keeps them, so an editor that chose them sees a consistent file.
bool UsesCrlf(std::string_view data) {
  const size_t newline = data.find('\n');
  return newline != std::string_view::npos && newline > 0 && data[newline - 1] == '\r';
}

std::string ToCrlf(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    if (c == '\n') result.push_back('\r');
    result.push_back(c);
  }
  return result;
}

[[noreturn]] void ThrowWriteError(const QString& shown_path, const QString& reason) {
  throw SettingsWriteError(QStringLiteral("The settings file \"%1\" cannot be written: %2.")
                               .arg(shown_path, reason)
                               .toStdString());
}

// The file's text with the key set to the value, in SimpleIni's layout.
std::string NewText(const std::string& old_data, std::string_view section, std::string_view key,
                    int32_t value, const QString& shown_path) {
  CSimpleIniA ini;
  Configure(ini);
  const std::string old_text = PrepareSettingsText(old_data);
  if (ini.LoadData(old_text) < 0) {
    ThrowWriteError(shown_path, QStringLiteral("its text cannot be taken in"));
  }
  const std::string value_text = std::to_string(value);
  if (SetFirstValue(ini, std::string(section), std::string(key), value_text) < 0) {
    ThrowWriteError(shown_path, QStringLiteral("the value cannot be set"));
  }
  std::string text;
  // A UTF-8 byte order mark read from the file switches SimpleIni to UTF-8; write it back.
  if (ini.Save(text, ini.IsUnicode()) < 0) {
    ThrowWriteError(shown_path, QStringLiteral("its new text cannot be made"));
  }
  const std::string trailing_comments = TrailingComments(old_text);
  if (!trailing_comments.empty()) text += "\n" + trailing_comments;
  return UsesCrlf(old_data) ? ToCrlf(text) : text;
}

// The temporary file beside the target is renamed over it only after every byte is
// written and on disk; on any failure QSaveFile removes it and the old file stays.
void ReplaceFile(const QString& target, const std::string& data, const QString& shown_path) {
  QSaveFile file(target);
  file.setDirectWriteFallback(false);
  // Unbuffered, so that a short write (file size limit, full disk) shows here. Through the
  // buffer it would only come up in the flush inside commit(), which QSaveFile ignores,
  // and a truncated file would replace the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    ThrowWriteError(shown_path, file.errorString());
  }
  const auto size = static_cast<qint64>(data.size());
  for (qint64 done = 0; done < size;) {
    // After a short write the next call fails and tells why.
    const qint64 count = file.write(data.data() + done, size - done);
    if (count <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      ThrowWriteError(shown_path, reason);
    }
    done += count;
  }
  // QSaveFile ignores a failed sync as well; a full disk may show only there.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    const QString reason = ErrnoText(errno);
    file.cancelWriting();
    ThrowWriteError(shown_path, reason);
  }
  if (!file.commit()) ThrowWriteError(shown_path, file.errorString());
}

}  // namespace

std::optional<int32_t> ParseSettingsInteger(std::string_view text) {
  text = TrimWhiteSpace(text);
  // Only a lower-case prefix means hexadecimal; "0X1F" is no number at all.
  if (text.size() > 2 && text[0] == '0' && text[1] == 'x') {
    return ParseDigits(text.substr(2), 16, false);
  }
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  return ParseDigits(text, 10, negative);
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

QString SettingsFile::DefaultPath() {
  // The same folder as AppConfigLocation for the application "flopwright" without an
  // organisation, without depending on the names set on the running application.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/flopwright/omaha.ini");
}

int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                  int32_t default_value) {
  if (!IsValidName(section, ']') || !IsValidName(key, '=')) return default_value;
  try {
    const FileContent file = ReadWholeFile(path_);
    if (file.state != FileState::Read) return default_value;
    CSimpleIniA ini;
    Configure(ini);
    if (ini.LoadData(PrepareSettingsText(file.data)) < 0) return default_value;
    const char* const* value = FindFirstValue(ini, std::string(section), std::string(key));
    if (value == nullptr) return default_value;
    return ParseSettingsInteger(*value).value_or(default_value);
  } catch (const std::bad_alloc&) {
    return default_value;
  }
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                int32_t value) {
  const QString shown_path = QFileInfo(path_).absoluteFilePath();
  if (!IsValidName(section, ']') || !IsValidName(key, '=')) {
    ThrowWriteError(shown_path, QStringLiteral("the section or key name is not valid"));
  }
  try {
    const std::optional<QString> target = ResolveLinks(path_);
    if (!target) ThrowWriteError(shown_path, QStringLiteral("too many symbolic links"));
    const QString folder = QFileInfo(*target).absolutePath();
    if (!QDir().mkpath(folder)) {
      ThrowWriteError(shown_path, QStringLiteral("the folder \"%1\" cannot be made").arg(folder));
    }
    const FileContent old = ReadWholeFile(*target);
    if (old.state == FileState::Unusable) ThrowWriteError(shown_path, old.reason);

    ReplaceFile(*target, NewText(old.data, section, key, value, shown_path), shown_path);
  } catch (const std::bad_alloc&) {
    ThrowWriteError(shown_path, QStringLiteral("out of memory"));
  }
}

}  // namespace flopwright
