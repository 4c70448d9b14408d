// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/file_settings_store.h"

#include "settings/settings_file.h"

namespace flopwright::replay {

// Forwards each read and write to the one SettingsFile that the store makes here and owns, and
// does not catch what it throws. The path is kept as well because a snapshot is parsed afresh from
// disk.
FileSettingsStore::FileSettingsStore(const std::string& path)
    : path_(path), file_(std::make_unique<SettingsFile>(path)) {}

// Defined here, where SettingsFile is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
FileSettingsStore::~FileSettingsStore() = default;

void FileSettingsStore::ReadIntegers(std::span<SettingsValue> values) {
  file_->ReadIntegers(values);
}

void FileSettingsStore::ReadAndWriteBack(std::span<SettingsValue> values) {
  file_->ReadAndWriteBack(values);
}

void FileSettingsStore::WriteInteger(std::string_view section, std::string_view key,
                                     int32_t value) {
  file_->WriteInteger(section, key, value);
}

void FileSettingsStore::WriteIntegers(std::span<const SettingsValue> values) {
  file_->WriteIntegers(values);
}

IniSnapshot FileSettingsStore::Snapshot() {
  return ReadIniSnapshot(path_);
}

}  // namespace flopwright::replay
