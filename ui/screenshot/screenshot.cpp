// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a seeded first hand for the README:
//   flopwright-screenshot [--background N] OUTPUT.png [SEED]
// Without --background: the table window mid-hand, on the flop or later with at least
// three seats' bets on the table, its history docked. With --background N (0 Casino,
// 1 Bricks, 2 Navy, 3 Wood): the table alone at a showdown that shows at least three
// hands, on that background as the options panel would show it. Either tries the
// following seeds until one gives such a hand; QT_SCALE_FACTOR=2 makes a 2x shot.
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "ui/app/start_up.h"
#include "ui/screenshot/offscreen_setup.h"
#include "ui/table/bets_layer.h"

namespace {

int RevealedHands(const flopwright::TableState& s) {
  int shown = 0;
  for (int seat = 0; seat < flopwright::kSeatCount; ++seat) shown += flopwright::IsLive(s, seat);
  return shown;
}

// The window drawn anew and written to `output`; the exit status of the program.
int Save(flopwright::TableWindow& form, const char* output, uint32_t seed) {
  form.Refresh();
  QApplication::processEvents();
  if (!form.grab().save(QString::fromLocal8Bit(output))) {
    std::cerr << "cannot write " << output << "\n";
    return 1;
  }
  std::cout << "seed " << seed << ": " << output << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int background = -1;
  std::vector<const char*> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--background") == 0 && i + 1 < argc) {
      background = std::atoi(argv[++i]);
    } else {
      args.push_back(argv[i]);
    }
  }
  if (args.empty() || args.size() > 2 || background < -1 || background > 3) {
    std::cerr << "usage: flopwright-screenshot [--background 0-3] OUTPUT.png [SEED]\n";
    return 2;
  }
  const char* output = args[0];
  QTemporaryDir config;  // a fresh settings file, never the user's
  if (!flopwright::SetUpOffscreen(config)) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));

  uint32_t seed =
      args.size() > 1 ? static_cast<uint32_t>(std::strtoul(args[1], nullptr, 10)) : 2026;
  for (int attempt = 0; attempt < 1000; ++attempt, ++seed) {
    auto form = flopwright::CreateTableWindow(std::cerr, [seed] { return seed; });
    if (!form) return 1;
    form->SetPace(flopwright::Pace::Instant);  // each click played out at once
    form->show();
    QApplication::processEvents();
    QPushButton* stay = form->button(flopwright::Button::CheckOrCall);
    if (background < 0) {
      // Mid-hand: a click at a time until the flop or later shows three seats' bets.
      bool found = false;
      for (int click = 0; click < 8 && stay->isEnabled() && !found; ++click) {
        stay->click();
        const flopwright::TableFrame& m = form->shownFrame();
        int betting = 0;
        for (int32_t bet : m.bets) betting += bet > 0;
        found = stay->isEnabled() && m.street >= flopwright::Street::Flop && betting >= 3;
      }
      if (!found) continue;
      form->ShowHistory();
      QApplication::processEvents();
      return Save(*form, output, seed);
    }
    form->SetBetsShown(false);  // the table alone, as the game draws it
    // Check or call until the hand is over; nobody who folds gets shown.
    for (int click = 0; click < 20 && stay->isEnabled(); ++click) stay->click();
    const flopwright::TableState& s = form->game().state();
    if (s.Street < flopwright::Street::HandOver || s.Folded[flopwright::Player] ||
        RevealedHands(s) < 3)
      continue;
    if (background >= 0) {
      form->game().ChooseBackground(background);
      form->ShowFrame(form->game().Frame());
    }
    return Save(*form, output, seed);
  }
  std::cerr << "no seed gave a showdown\n";
  return 1;
}
