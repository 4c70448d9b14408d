// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/spoken_state.h"

#include <QShortcut>
#include <QWidget>
#include <array>

#include "game/play/game.h"
#include "ui/controls/table_keys.h"
#include "ui/speech/announcer.h"
#include "ui/text/qt_text.h"

namespace flopwright {

QKeySequence KeyOf(SpokenKey which) {
  constexpr std::array<TableKey, kSpokenKeyCount> kKeys = {
      TableKey::SayYourCards,      TableKey::SayBoard,      TableKey::SayMoney,
      TableKey::SaySeats,          TableKey::SayLastResult, TableKey::SayHandSoFar,
      TableKey::SayHistoryLastLine};
  return SequenceOf(kKeys[static_cast<size_t>(which)]);
}

QString SpokenState(SpokenKey which, const Game& game, const play::HistoryText& history,
                    const play::Announcements& said) {
  switch (which) {
    case SpokenKey::YourCards:
      return ToQString(play::SpeakYourCards(game.state()));
    case SpokenKey::Board:
      return ToQString(play::SpeakBoard(game.state()));
    case SpokenKey::Money:
      return ToQString(play::SpeakMoney(game));
    case SpokenKey::Seats:
      return ToQString(play::SpeakSeats(game.state()));
    case SpokenKey::LastResult:
      return ToQString(said.LastResult());
    case SpokenKey::HandSoFar:
      return ToQString(said.HandSoFar());
    case SpokenKey::HistoryLastLine:
      // The newest line that says something: blank lines only part the blocks.
      for (std::size_t i = history.size(); i > 0; --i) {
        const play::HistoryLine line = history.line(i - 1);
        if (line.kind != play::LineKind::Blank) return ToQString(play::SpokenHistoryLine(line));
      }
      return QObject::tr("The history is empty.");
  }
  return {};
}

void AddSpokenStateKeys(QWidget* window, const Game& game, const play::HistoryText& history,
                        Announcer& announcer) {
  for (int key = 0; key < kSpokenKeyCount; ++key) {
    const auto which = static_cast<SpokenKey>(key);
    auto* shortcut = new QShortcut(KeyOf(which), window);
    shortcut->setObjectName(QStringLiteral("say%1").arg(key + 1));
    QObject::connect(shortcut, &QShortcut::activated, &announcer,
                     [which, &game, &history, &announcer] {
                       announcer.Say(SpokenState(which, game, history, announcer.events()));
                     });
  }
}

}  // namespace flopwright
