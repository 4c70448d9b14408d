// SPDX-License-Identifier: GPL-3.0-or-later
// Every key the table window binds, in one table: the window makes its shortcuts from it,
// and the rules window's key help is written from it, so the two cannot part.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>
#include <array>
#include <string_view>

namespace flopwright {

enum class TableKey {
  Deal,
  CheckOrCall,
  Raise,
  Fold,
  CloseOptions,
  History,
  Statistics,
  PickOut,
  Chance,
  SayYourCards,
  SayBoard,
  SayMoney,
  SaySeats,
  SayLastResult,
  SayHandSoFar,
  SayHistoryLastLine,
  Verbosity,
  Aloud,
  Rate,
};

struct TableKeyInfo {
  TableKey key;
  QKeyCombination combination;
  const char* what;  // as the key help says it
};
inline constexpr std::array<TableKeyInfo, 19> kTableKeys = {{
    {TableKey::Deal, Qt::Key_D, "Deal"},
    {TableKey::CheckOrCall, Qt::Key_C, "Check / Call"},
    {TableKey::Raise, Qt::Key_R, "Raise"},
    {TableKey::Fold, Qt::Key_F, "Fold"},
    {TableKey::CloseOptions, Qt::Key_Escape, "close the options panel"},
    {TableKey::History, Qt::Key_H, "show or hide the history"},
    {TableKey::Statistics, Qt::Key_S, "open the statistics window"},
    {TableKey::PickOut, Qt::Key_B,
     "pick out the five cards of your hand (View menu), again to stop"},
    {TableKey::Chance, Qt::Key_W, "show your chance to win (View menu), again to stop"},
    {TableKey::SayYourCards, Qt::Key_1, "say your cards"},
    {TableKey::SayBoard, Qt::Key_2, "say the board"},
    {TableKey::SayMoney, Qt::Key_3, "say the pot, what a call and a raise cost, your chips"},
    {TableKey::SaySeats, Qt::Key_4, "say each seat's chips and whether it is in"},
    {TableKey::SayLastResult, Qt::Key_5, "say the last hand's result"},
    {TableKey::SayHandSoFar, Qt::Key_6, "say this hand's actions so far"},
    {TableKey::SayHistoryLastLine, Qt::CTRL | Qt::Key_End, "say the history's last line"},
    {TableKey::Verbosity, Qt::Key_7, "announcements: full, short, off"},
    {TableKey::Aloud, Qt::Key_8, "speak aloud on or off (without a screen reader)"},
    {TableKey::Rate, Qt::Key_9, "speech rate: slower, normal, faster"},
}};

QKeySequence SequenceOf(TableKey key);

// The menu bar's commands, by their captions with the mnemonic marked ("&New game"); the
// window builds its menus from them, and Alt with the marked letter opens each.
inline constexpr std::array<std::string_view, 6> kMenuCaptions = {
    "&New game", "&Options", "&About", "&History", "&Statistics", "&View"};

// The key help as lines of text: "D: Deal", one line for the keys, then the menus' line
// ("Alt+N, Alt+O, …: New game, Options, …").
QString KeyHelpText();

}  // namespace flopwright
