// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the table window with its history docked after a few seeded hands, for the
// README:
//   flopwright-history-screenshot OUTPUT.png [SEED] [HANDS]
// Each hand is called down to its end; the picture shows the last one's showdown.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

#include "ui/app/start_up.h"
#include "ui/history/history_window.h"
#include "ui/screenshot/offscreen_setup.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: flopwright-history-screenshot OUTPUT.png [SEED] [HANDS]\n";
    return 2;
  }
  QTemporaryDir config;  // a fresh settings file, never the user's
  if (!flopwright::SetUpOffscreen(config)) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));

  const auto seed = static_cast<uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 12);
  const int hands = argc > 3 ? std::atoi(argv[3]) : 4;
  auto form = flopwright::CreateTableWindow(std::cerr, [seed] { return seed; });
  if (!form) return 1;
  form->SetPace(flopwright::Pace::Instant);  // each click played out at once
  form->show();
  QApplication::processEvents();
  QPushButton* stay = form->button(flopwright::Button::CheckOrCall);
  QPushButton* deal = form->button(flopwright::Button::Deal);
  for (int hand = 0; hand < hands; ++hand) {
    if (hand > 0 && deal->isEnabled()) deal->click();
    for (int click = 0; click < 20 && stay->isEnabled(); ++click) stay->click();
  }
  form->ShowHistory();
  flopwright::HistoryWindow* history = form->historyWindow();
  QApplication::processEvents();
  history->TextView()->verticalScrollBar()->setValue(
      history->TextView()->verticalScrollBar()->maximum());
  form->Refresh();
  QApplication::processEvents();
  const QPixmap both = form->grab();
  if (!both.save(QString::fromLocal8Bit(argv[1]))) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << "seed " << seed << ", " << hands << " hands: " << argv[1] << "\n";
  return 0;
}
