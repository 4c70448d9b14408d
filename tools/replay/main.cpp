// omaha-replay: plays the game without a window from a seed and a list of clicks on
// standard input, and writes one JSON record per step to standard output.
#include <QFile>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "file_settings_store.h"
#include "replay_parse.h"
#include "replay_session.h"
#include "settings_file.h"

namespace {

using namespace flopwright;
using namespace flopwright::replay;

constexpr int kExitMalformed = 2;
constexpr int kExitFailure = 1;

constexpr std::string_view kUsage =
    "usage: omaha-replay --ini PATH < actions.txt > records.jsonl\n";

std::optional<std::string> IniPathFromArguments(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--ini" || argv[2][0] == '\0') return std::nullopt;
  return std::string(argv[2]);
}

// A record goes out as soon as it is made, so that the steps before a bad line or a
// crash are all there.
bool WriteRecord(const std::string& record) {
  if (std::fwrite(record.data(), 1, record.size(), stdout) != record.size()) return false;
  return std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0;
}

int Run(const std::string& ini_path) {
  // Each line is played and its record written before the next one is read.
  std::ios::sync_with_stdio(false);
  ScriptReader reader(std::cin);
  SettingsFile(QFile::decodeName(ini_path.c_str())).RemoveStrayTemporaryFiles();
  FileSettingsStore store(ini_path);
  ReplaySession session(store);
  bool started = false;
  while (true) {
    ScriptReader::Result next = reader.Next();
    if (std::holds_alternative<ScriptReader::End>(next)) break;
    if (auto* error = std::get_if<ScriptReader::Error>(&next)) {
      std::cerr << "omaha-replay: " << error->message << '\n';
      return kExitMalformed;
    }
    const auto& line = std::get<ScriptReader::Line>(next);
    std::string record;
    if (!started) {
      try {
        record = session.StartUp(line.action.action.number, line.raw);
      } catch (const SettingsWriteError& e) {
        std::cerr << "omaha-replay: " << e.what() << '\n';
        return kExitFailure;
      }
      started = true;
    } else {
      record = session.Play(line.action, line.raw);
    }
    if (!WriteRecord(record)) {
      std::cerr << "omaha-replay: cannot write the records to standard output\n";
      return kExitFailure;
    }
  }
  if (!started) {
    std::cerr << "omaha-replay: the input holds no action; the first must be seed N\n";
    return kExitMalformed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  const std::optional<std::string> ini_path = IniPathFromArguments(argc, argv);
  if (!ini_path) {
    std::cerr << kUsage;
    return kExitMalformed;
  }
  try {
    return Run(*ini_path);
  } catch (const std::exception& e) {
    std::cerr << "omaha-replay: " << e.what() << '\n';
    return kExitFailure;
  }
}
