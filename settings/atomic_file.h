// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file whole: the new bytes go to a temporary file beside it, which is synced
// and renamed over the old one, so a reader sees the old file or the new, never a part.
// Paths are bytes as the system takes them; no text encoding is assumed.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace flopwright {

// `path` made absolute against the working folder (no links followed).
std::string AbsolutePath(const std::string& path);

// The file a write must replace. A rename over the name it is given would turn a symbolic
// link into a regular file; so links are followed here, also dangling ones, whose target
// the write then creates. Empty when the links loop.
std::optional<std::string> ResolveLinks(const std::string& path);

// Makes the folder and its parents (as mkdir -p); false when that fails.
bool MakeFolders(const std::string& folder);

// The name of a write's temporary file for the target named `target_name`, with `suffix`
// (six characters) at the end: a leading dot and a mark of this program that nobody types,
// so that the clean-up of leftovers can never take a file of the user's for one.
std::string TemporaryName(std::string_view target_name, std::string_view suffix);
// Whether `name` is one TemporaryName makes for `target_name`.
bool IsTemporaryName(std::string_view name, std::string_view target_name);

// Replaces the regular file at `target` (no links: see ResolveLinks) with `data`, keeping its
// permission bits; a new file gets 0666 under the umask. A file without its owner's write
// bit is left alone, also for root, whom the system would let replace it. Returns the reason
// it failed ("it is not writable", "No space left on device"), empty on success; on failure
// the old file stays as it was and no temporary file is left.
std::string ReplaceFile(const std::string& target, std::string_view data);

// Gives a write its bytes piece by piece: each call the next piece, an empty one at the end.
using FilePieces = std::function<std::string_view()>;
// ReplaceFile with the bytes in pieces, so that a long text need never be held whole.
std::string ReplaceFileFrom(const std::string& target, const FilePieces& next);

// Whether `a` and `b` name the same file: the same path, the same file by device and inode
// (a hard link, a symbolic link), or links that end at the same name not made yet.
bool NameSameFile(const std::string& a, const std::string& b);

// A file of the game's own that a file the player names must never replace.
struct OwnFile {
  std::string path;
  std::string_view what;  // "settings file"
};

// Writes a file the player named (a saved history, a replay's outputs) as the settings file
// is written: through links to their target, refused where ReplaceFile refuses, and never
// over one of `own`, by any spelling or link ("it is the game's settings file").
std::string WriteNamedFile(const std::string& path, std::span<const OwnFile> own,
                           const FilePieces& next);

// What would make ReplaceFile fail before it writes a byte: `target` is a folder or no
// regular file, it is not writable (as ReplaceFile judges it), or its folder takes no new
// file. Empty when a replace may go ahead. A write of the very bytes the file holds needs
// this and nothing more.
std::string CheckReplaceable(const std::string& target);

}  // namespace flopwright
