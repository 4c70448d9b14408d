// SPDX-License-Identifier: GPL-3.0-or-later
// omaha-replay: plays the game without a window from a seed and a list of clicks on
// standard input, and writes one JSON record per step to standard output.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "game/history/play_fan_out.h"
#include "game/history/statistics.h"
#include "game/history/tracker_export.h"
#include "settings/atomic_file.h"
#include "settings/settings_file.h"
#include "tools/replay/file_settings_store.h"
#include "tools/replay/history_file.h"
#include "tools/replay/replay_parse.h"
#include "tools/replay/replay_session.h"

namespace {

using namespace flopwright;
using namespace flopwright::replay;

constexpr int kExitMalformed = 2;
constexpr int kExitFailure = 1;

constexpr std::string_view kUsage =
    "usage: omaha-replay --ini PATH [--history FILE] [--stats FILE] [--tracker FILE] [--ohh FILE] "
    "< actions.txt > records.jsonl\n";

struct Arguments {
  std::string ini_path;
  std::optional<std::string> history_path;
  std::optional<std::string> stats_path;
  std::optional<std::string> tracker_path;
  std::optional<std::string> ohh_path;
};

// `--ini PATH` and optionally `--history FILE`, `--stats FILE`, `--tracker FILE` and
// `--ohh FILE`, in any order, each once.
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments args;
  bool have_ini = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc || argv[i + 1][0] == '\0') return std::nullopt;
    if (option == "--ini" && !have_ini) {
      args.ini_path = argv[i + 1];
      have_ini = true;
    } else if (option == "--history" && !args.history_path) {
      args.history_path = argv[i + 1];
    } else if (option == "--stats" && !args.stats_path) {
      args.stats_path = argv[i + 1];
    } else if (option == "--tracker" && !args.tracker_path) {
      args.tracker_path = argv[i + 1];
    } else if (option == "--ohh" && !args.ohh_path) {
      args.ohh_path = argv[i + 1];
    } else {
      return std::nullopt;
    }
  }
  if (!have_ini) return std::nullopt;
  return args;
}

// A record goes out as soon as it is made, so that the steps before a bad line or a
// crash are all there.
bool WriteRecord(const std::string& record) {
  if (std::fwrite(record.data(), 1, record.size(), stdout) != record.size()) return false;
  return std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0;
}

int Run(const std::string& ini_path, play::PlayListener* history) {
  // Each line is played and its record written before the next one is read.
  std::ios::sync_with_stdio(false);
  ScriptReader reader(std::cin);
  SettingsFile(ini_path).RemoveStrayTemporaryFiles();
  FileSettingsStore store(ini_path);
  ReplaySession session(store);
  session.SetPlayListener(history);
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
      } catch (const SettingsError& e) {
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
  // A reader that goes away (| head) makes the next record fail with EPIPE, which is
  // reported, and the history is still written.
  std::signal(SIGPIPE, SIG_IGN);
  const std::optional<Arguments> args = ParseArguments(argc, argv);
  if (!args) {
    std::cerr << kUsage;
    return kExitMalformed;
  }
  // An output would replace the settings with its text, or another output.
  struct Output {
    const char* option;
    const char* what;
    const std::optional<std::string>& path;
  };
  const Output outputs[] = {Output{"--history", "the history", args->history_path},
                            Output{"--stats", "the statistics", args->stats_path},
                            Output{"--tracker", "the tracker export", args->tracker_path},
                            Output{"--ohh", "the Open Hand History export", args->ohh_path}};
  for (const Output& output : outputs) {
    if (output.path && NameSameFile(*output.path, args->ini_path)) {
      std::cerr << "omaha-replay: " << output.option << ' ' << *output.path
                << " names the settings file; give " << output.what << " a file of its own\n";
      return kExitMalformed;
    }
  }
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      if (outputs[i].path && outputs[j].path && NameSameFile(*outputs[i].path, *outputs[j].path)) {
        std::cerr << "omaha-replay: " << outputs[i].option << " and " << outputs[j].option
                  << " name the same file; give each its own\n";
        return kExitMalformed;
      }
    }
  }
  try {
    play::HistoryText history;
    stats::Statistics statistics;
    play::TrackerExport hands;
    play::FanOut listeners;
    if (args->history_path) listeners.Add(&history);
    if (args->stats_path) listeners.Add(&statistics);
    const bool exporting = args->tracker_path || args->ohh_path;
    if (exporting) listeners.Add(&hands);
    const bool listening = args->history_path || args->stats_path || exporting;
    const int status = Run(args->ini_path, listening ? &listeners : nullptr);
    // The history and the figures of the steps played, also when a bad line ended the input.
    bool failed = false;
    if (args->history_path) {
      const std::string failure = WriteHistoryFile(*args->history_path, history.Text());
      if (!failure.empty()) {
        std::cerr << "omaha-replay: cannot write the history to " << *args->history_path << ": "
                  << failure << '\n';
        failed = true;
      }
    }
    if (args->stats_path) {
      const std::string failure =
          WriteHistoryFile(*args->stats_path, stats::FiguresJson(statistics.Told()));
      if (!failure.empty()) {
        std::cerr << "omaha-replay: cannot write the statistics to " << *args->stats_path << ": "
                  << failure << '\n';
        failed = true;
      }
    }
    for (const auto& [path, option, text] :
         {std::tuple{args->tracker_path, "--tracker", &play::TrackerTextOf},
          std::tuple{args->ohh_path, "--ohh", &play::OpenHandHistoryOf}}) {
      if (!path) continue;
      const std::string failure = WriteHistoryFile(*path, text(hands.hands()));
      if (!failure.empty()) {
        std::cerr << "omaha-replay: cannot write the hands to " << *path << ": " << failure << '\n';
        failed = true;
      }
    }
    // The finished hands the formats cannot tell whole are counted, never silently lost.
    if (exporting && hands.left_out().total() > 0)
      std::cerr << "omaha-replay: " << hands.hands().size()
                << (hands.hands().size() == 1 ? " hand" : " hands") << " exported, "
                << play::LeftOutText(hands.left_out()) << '\n';
    if (failed) return kExitFailure;
    return status;
  } catch (const std::exception& e) {
    std::cerr << "omaha-replay: " << e.what() << '\n';
    return kExitFailure;
  }
}
