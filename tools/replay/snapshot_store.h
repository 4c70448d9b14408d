// SPDX-License-Identifier: GPL-3.0-or-later
// Where the replay's settings go: the real file given by --ini, or a stand-in in the tests;
// either can show the file as it stands for the records.
#pragma once

#include "game/ports/settings_store.h"
#include "tools/replay/ini_snapshot.h"

namespace flopwright::replay {

class SnapshotStore : public SettingsStore {
 public:
  // The file's sections and keys as they stand now.
  virtual IniSnapshot Snapshot() = 0;
};

}  // namespace flopwright::replay
