// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's part for players who listen: the announcer and its voice, the keys
// that speak the state, the keys that change the speech settings (kept in the file), and
// what is said after each click.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

#include "game/history/history_text.h"
#include "game/play/game.h"
#include "game/ports/action.h"
#include "ui/settings/speech_settings.h"
#include "ui/settings/window_settings.h"

class QWidget;

namespace flopwright {

class Announcer;
class Voice;

class SpeechHost : public QObject {
  Q_OBJECT

 public:
  using ShowError = std::function<void(std::string_view)>;

  // Binds the keys on `window`; `show_error` tells a failed write of the settings.
  SpeechHost(QWidget* window, const Game& game, const play::HistoryText& history,
             WindowSettings& settings, ShowError show_error);

  Announcer* announcer() const { return announcer_; }
  Voice* voice() const { return voice_; }

  // The speech settings read at start-up put in force.
  void Apply();
  // What follows a performed action; `options_built` whether the options panel's choices
  // can have been made (their names are said with the click).
  void AfterAction(const Action& action, ActionResult result, bool options_built, bool steps_told);

 private:
  // A change kept in the file; false (the error told) when the write failed.
  bool Keep(const SpeechSettings& speech);

  const Game& game_;
  WindowSettings& settings_;
  ShowError show_error_;
  Announcer* announcer_ = nullptr;
  Voice* voice_ = nullptr;
};

}  // namespace flopwright
