// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's share of start-up: every key read, then every key written back (as
// start-up does it, and key by key with a read and a replace each for comparison), on a
// file of a usual size and on one of 1 MiB (many other keys, the game's own at the end, so
// that every read scans the whole file).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ports/settings_keys.h"
#include "settings/settings_file.h"

namespace {

using namespace flopwright;

std::string FileOfSize(size_t size) {
  std::string text = "; other programs' keys\n[Other]\n";
  for (int i = 0; text.size() + 400 < size; ++i) {
    text += "key" + std::to_string(i) + " = " + std::to_string(i * 7919) + "\n";
  }
  text +=
      "[Background]\nColor=2\n\n[Cash]\nfreak=1200\nplayer=1200\ngeek=1200\nmaster=1200\n"
      "champ=1200\npinhead=1200\nexpert=1200\nrobot=1200\nuntil=600\ninitial=1200\n\n"
      "[Card]\nback=53\n";
  if (text.size() < size) text.insert(text.size() - 1, size - text.size(), ' ');
  return text;
}

void StartUp(benchmark::State& state, bool together) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/omaha.ini";
  const std::string text = FileOfSize(static_cast<size_t>(state.range(0)));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
      state.SkipWithError("cannot write the file");
      return;
    }
  }
  SettingsFile settings(QFile::encodeName(path).toStdString());
  for (auto _ : state) {
    std::vector<SettingsValue> values;
    if (together) {
      // What start-up does: one read and one replace under the lock.
      for (const SettingsKey& k : kSettingsKeys)
        values.push_back({k.section, k.key, k.default_value});
      settings.ReadAndWriteBack(values);
      continue;
    }
    for (const SettingsKey& k : kSettingsKeys) {
      values.push_back({k.section, k.key, settings.ReadInteger(k.section, k.key, k.default_value)});
    }
    for (const SettingsValue& v : values) settings.WriteInteger(v.section, v.key, v.value);
  }
  state.SetLabel(std::to_string(QFile(path).size()) + " bytes");
}

void StartUpOneReplace(benchmark::State& state) {
  StartUp(state, true);
}
void StartUpTwelveReplaces(benchmark::State& state) {
  StartUp(state, false);
}

BENCHMARK(StartUpOneReplace)->Arg(250)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpTwelveReplaces)->Arg(250)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
