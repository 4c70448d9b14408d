// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store of the command-line tool: the game's own settings file service on
// the file named by --ini.
#pragma once

#include <memory>
#include <string>

#include "tools/replay/snapshot_store.h"

namespace flopwright {
class SettingsFile;
}

namespace flopwright::replay {

class FileSettingsStore : public SnapshotStore {
 public:
  explicit FileSettingsStore(const std::string& path);
  ~FileSettingsStore() override;

  void ReadIntegers(std::span<SettingsValue> values) override;
  void ReadAndWriteBack(std::span<SettingsValue> values) override;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override;
  void WriteIntegers(std::span<const SettingsValue> values) override;
  IniSnapshot Snapshot() override;

 private:
  std::string path_;
  std::unique_ptr<SettingsFile> file_;
};

}  // namespace flopwright::replay
