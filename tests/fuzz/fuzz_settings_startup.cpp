// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as omaha.ini, then the game's start-up through a view whose settings go to the
// real settings file service on that file. Every value read must be the file's integer or
// the default, start-up must take exactly those values, and the file it writes back must
// give them again.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "game/play/game.h"
#include "game/ports/settings_keys.h"
#include "game/state/decimal.h"
#include "game/state/saturate.h"
#include "settings/settings_file.h"
#include "tools/recording/recording_view.h"

namespace {

using namespace flopwright;

// The table with its settings in the file rather than in memory.
// A folder of our own, in memory where the machine has one: every write syncs the file.
// Removed again when the fuzzer ends normally.
class FuzzFolder {
 public:
  FuzzFolder() {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    folder_ = std::string(base) + "/flopwright-fuzz-XXXXXX";
    if (::mkdtemp(folder_.data()) == nullptr) std::abort();
  }
  ~FuzzFolder() {
    ::unlink(File().c_str());
    ::unlink(LockFilePath(File()).c_str());
    ::rmdir(folder_.c_str());
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;
  std::string File() const { return folder_ + "/omaha.ini"; }

 private:
  std::string folder_;
};

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz-settings: %s\n", what);
  std::abort();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two defaults that no file value can be mistaken for at once.
constexpr int32_t kFirstDefault = 1234567;
constexpr int32_t kSecondDefault = -7654321;

// The value of each key as the file gives it, or the key's own default.
std::array<int32_t, 12> ValuesIn(SettingsFile& file, bool must_hold_all) {
  std::array<int32_t, 12> values{};
  for (std::size_t k = 0; k < kSettingsKeys.size(); ++k) {
    const SettingsKey& key = kSettingsKeys[k];
    const int32_t a = file.ReadInteger(key.section, key.key, kFirstDefault);
    const int32_t b = file.ReadInteger(key.section, key.key, kSecondDefault);
    if (a == b) {
      values[k] = a;
    } else {
      Require(a == kFirstDefault && b == kSecondDefault, "a read gave neither value nor default");
      Require(!must_hold_all, "start-up left a key unreadable");
      values[k] = key.default_value;
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzFolder folder;
  static const std::string path = folder.File();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  SettingsFile file(path);

  const std::array<int32_t, 12> read = ValuesIn(file, false);
  Require(ReadFile(path) == bytes, "reading changed the file");

  RecordingView view;
  Game game(view, file);
  try {
    game.StartUp(1);
  } catch (const SettingsWriteError& e) {
    std::fprintf(stderr, "fuzz-settings: start-up could not write: %s\n", e.what());
    std::abort();
  }

  // Start-up took the values read, and wrote every one of them back.
  TableState& s = game.state();
  for (std::size_t k = 0; k < kSettingsKeys.size(); ++k) {
    int32_t want = read[k];
    const int32_t& member = kSettingsKeys[k].member(s);
    // The first hand's blinds have come off Expert's and Robot's chips already.
    if (&member == &s.Chips[Expert] && want > 0) want = SaturatingSub(want, s.SmallBlind);
    if (&member == &s.Chips[Robot] && want > 0) want = SaturatingSub(want, s.BigBlind);
    Require(member == want, "start-up did not take the value read");
  }
  Require(view.Text(Label::InitialCash) == Decimal(s.InitialCash).view(), "money field");
  Require(view.Text(Label::Target) == Decimal(s.UntilAmount).view(), "until field");
  Require(ValuesIn(file, true) == read, "the file written back gives other values");
  return 0;
}
