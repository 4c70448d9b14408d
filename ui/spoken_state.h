// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that speak the state without leaving the table: 1 your cards, 2 the board, 3 the
// pot with what a call and a raise cost and your chips, 4 each seat's chips and whether it
// is in, 5 the last hand's result, 6 this hand's actions so far, Ctrl+End the history's
// last line; and the key help that lists every key of the table.
#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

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

// Every key of the table, for the README and the rules window's key help.
struct KeyHelpLine {
  const char* keys;
  const char* what;
};
inline constexpr std::array<KeyHelpLine, 17> kKeyHelp = {{
    {"D", "Deal"},
    {"C", "Check / Call"},
    {"R", "Raise"},
    {"F", "Fold"},
    {"Escape", "close the options panel"},
    {"H", "open the history window"},
    {"Alt+N, Alt+O, Alt+A, Alt+H", "New game, Options, About, History"},
    {"1", "say your cards"},
    {"2", "say the board"},
    {"3", "say the pot, what a call and a raise cost, your chips"},
    {"4", "say each seat's chips and whether it is in"},
    {"5", "say the last hand's result"},
    {"6", "say this hand's actions so far"},
    {"Ctrl+End", "say the history's last line"},
    {"7", "announcements: full, short, off"},
    {"8", "speak aloud on or off (without a screen reader)"},
    {"9", "speech rate: slower, normal, faster"},
}};

// The key help as lines of text: "D: Deal".
QString KeyHelpText();

}  // namespace flopwright
