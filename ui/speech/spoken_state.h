// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that speak the state without leaving the table: 1 your cards, 2 the board, 3 the
// pot with what a call and a raise cost and your chips, 4 each seat's chips and whether it
// is in, 5 the last hand's result, 6 this hand's actions so far, Ctrl+End the history's
// last line (their keys are in the window's table of keys, table_keys.h).
#pragma once

#include <QKeySequence>
#include <QString>

#include "game/history/announcements.h"
#include "game/history/history_text.h"

class QWidget;

namespace flopwright {

class Announcer;
class Game;

enum class SpokenKey { YourCards, Board, Money, Seats, LastResult, HandSoFar, HistoryLastLine };
inline constexpr int kSpokenKeyCount = 7;

QKeySequence KeyOf(SpokenKey which);

// What the key says now.
QString SpokenState(SpokenKey which, const Game& game, const play::HistoryText& history,
                    const play::Announcements& said);

// One shortcut per key on `window`, each answered through the announcer.
void AddSpokenStateKeys(QWidget* window, const Game& game, const play::HistoryText& history,
                        Announcer& announcer);

}  // namespace flopwright
