// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the table at the showdown of a seeded first hand, for the README:
//   flopwright-screenshot [--background N] OUTPUT.png [SEED]
// It checks the hand calls down to a showdown that shows at least three hands, trying the
// following seeds until one does. --background shows the table on background N (0 Casino,
// 1 Bricks, 2 Navy, 3 Wood) as the options panel would; QT_SCALE_FACTOR=2 makes a 2x shot.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "ui/start_up.h"

namespace {

int RevealedHands(const flopwright::TableState& s) {
  int shown = 0;
  for (int seat = 0; seat < flopwright::kSeatCount; ++seat)
    shown += !s.Folded[seat] && s.Chips[seat] > 0;
  return shown;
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
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QTemporaryDir config;  // a fresh settings file, never the user's
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));

  uint32_t seed =
      args.size() > 1 ? static_cast<uint32_t>(std::strtoul(args[1], nullptr, 10)) : 2026;
  for (int attempt = 0; attempt < 1000; ++attempt, ++seed) {
    auto form = flopwright::CreateTableWindow(std::cerr, [seed] { return seed; });
    if (!form) return 1;
    form->show();
    QApplication::processEvents();
    QPushButton* stay = form->button(flopwright::Button::CheckOrCall);
    // Check or call until the hand is over; nobody who folds gets shown.
    for (int click = 0; click < 20 && stay->isEnabled(); ++click) stay->click();
    const flopwright::TableState& s = form->game().state();
    if (s.Street < flopwright::Streets::HandOver || s.Folded[flopwright::Player] ||
        RevealedHands(s) < 3)
      continue;
    if (background >= 0) form->game().ChooseBackground(background);
    form->Refresh();
    QApplication::processEvents();
    if (!form->grab().save(QString::fromLocal8Bit(output))) {
      std::cerr << "cannot write " << output << "\n";
      return 1;
    }
    std::cout << "seed " << seed << ": " << output << "\n";
    return 0;
  }
  std::cerr << "no seed gave a showdown\n";
  return 1;
}
