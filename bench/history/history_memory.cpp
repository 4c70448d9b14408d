// SPDX-License-Identifier: GPL-3.0-or-later
// Plays hands through the table window's own buttons (Check/Call to the end of each hand,
// New game when a game is over) and prints, at 1,000 hands and at the end, the bytes the
// hand history holds and the process's resident set. With --shown the history window is
// open and painted after every click; without it the window is opened once at the end,
// to show what opening late costs.
//
// With --save FILE the whole history is then saved there, as Save… does, and the time and
// the resident set after it are printed.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench-history-memory --hands 10000 [--shown] [--save FILE]
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "ui/history_window.h"
#include "ui/table_window.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void Report(const char* when, int hands, const flopwright::TableWindow& form) {
  const flopwright::play::HistoryText& history = form.history();
  std::printf("%-22s hands %6d  lines %8zu  history %10zu B (%5.0f B/hand)  RSS %7ld KiB\n", when,
              hands, history.size(), history.StoredBytes(),
              static_cast<double>(history.StoredBytes()) / hands, ResidentKiB());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int hands = 10000;
  bool shown = false;
  const char* save_to = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hands") == 0 && i + 1 < argc) {
      hands = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--shown") == 0) {
      shown = true;
    } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
      save_to = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--hands N] [--shown] [--save FILE]\n", argv[0]);
      return 2;
    }
  }
  // A settings file and a statistics file of its own, so that the run leaves the player's
  // alone (the statistics of all games are written as it plays).
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", (config.path() + QStringLiteral("/data")).toLocal8Bit());
  QApplication app(argc, argv);

  // Every box the game asks (game over, "Are you sure?") is answered Yes.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->done(QMessageBox::Yes);
  });
  answer.start(0);

  flopwright::TableWindow form([] { return 20260101u; });
  form.SetPace(flopwright::Pace::Instant);
  form.show();
  if (shown) form.ShowHistory();
  QApplication::processEvents();
  Report("start", 1, form);

  QPushButton* stay = form.button(flopwright::Button::CheckOrCall);
  QPushButton* deal = form.button(flopwright::Button::Deal);
  const auto started = std::chrono::steady_clock::now();
  // The time of each thousand hands: a click must not get slower as the history grows.
  auto thousand_started = started;
  std::clock_t thousand_cpu = std::clock();
  int played = 1;
  while (played < hands) {
    if (stay->isEnabled()) {
      stay->click();
    } else if (deal->isEnabled()) {
      deal->click();
      if (++played % 1000 == 0) {
        const auto now = std::chrono::steady_clock::now();
        const std::clock_t cpu = std::clock();
        std::printf("hands %6d to %6d took %.2f s (%.2f s of CPU)\n", played - 999, played,
                    std::chrono::duration<double>(now - thousand_started).count(),
                    static_cast<double>(cpu - thousand_cpu) / CLOCKS_PER_SEC);
        thousand_started = now;
        thousand_cpu = cpu;
      }
      if (played == 1000) Report("after 1,000 hands", played, form);
    } else {
      form.menuCommand(0)->trigger();  // New game
    }
    if (shown) QApplication::processEvents();
  }
  QApplication::processEvents();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Report(shown ? "end, history shown" : "end, history hidden", played, form);
  if (!shown) {
    const auto opening = std::chrono::steady_clock::now();
    form.ShowHistory();
    QApplication::processEvents();
    const double open_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening)
            .count();
    Report("opened at the end", played, form);
    std::printf("opening the history took %.1f ms\n", open_ms);
  }
  if (save_to != nullptr) {
    const auto saving = std::chrono::steady_clock::now();
    const QString error =
        flopwright::SaveHistoryText(form.history(), QString::fromLocal8Bit(save_to));
    const double save_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - saving)
            .count();
    if (!error.isEmpty()) std::printf("saving failed: %s\n", error.toLocal8Bit().constData());
    Report("saved", played, form);
    std::printf("saving the history took %.0f ms\n", save_ms);
  }
  std::printf("%d hands played in %.1f s\n", played, seconds);
  return 0;
}
