// SPDX-License-Identifier: GPL-3.0-or-later
// The table's voice for screen readers: an element of the Notification role that each
// announcement shows anew (Orca speaks a notification as it is shown; a focused widget's
// changed name or text it does not), posted after the current event so that the focus
// moved by a click is spoken first and does not cut it off.
#pragma once

#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>

#include "game/history/announcements.h"
#include "game/ports/action.h"

namespace flopwright {

class Game;

// The element. A label of its own class, so the accessibility factory gives it its role.
class AnnouncementLabel : public QLabel {
  Q_OBJECT

 public:
  explicit AnnouncementLabel(QWidget* parent);
};

class Announcer : public QObject {
  Q_OBJECT

 public:
  // The element goes into `window`, out of sight: one transparent pixel.
  explicit Announcer(QWidget* window);

  // Hears the game's events (add it to the game's listeners before start-up).
  play::Announcements& events() { return events_; }

  play::Verbosity verbosity() const { return verbosity_; }
  void SetVerbosity(play::Verbosity verbosity) { verbosity_ = verbosity; }

  // What a click or key did: the gist of its events, or why a disabled button did nothing.
  // `extra` is said after it (an option's new value that no event tells).
  // With `steps_told` a play-back has said the seats' actions and the streets step by step,
  // and only the rest is said (the blinds, the showdown, what the player faces).
  void AfterAction(const Game& game, const Action& action, ActionResult result,
                   const QString& extra = {}, bool steps_told = false);
  // A step of a play-back as it is shown: "Freak raises 2.", "Turn: King of spades."
  void SayStep(const play::Event& event);
  // Drops the events of an action that failed half-way: they are not said later.
  void Discard(const Game& game);

  // Says `text` once the current event has been handled; a later call before then
  // replaces it. An empty text says nothing.
  void Say(const QString& text);

  // Also hands each announcement to a voice (self-voicing); an empty function for none.
  void SetVoice(std::function<void(const QString&)> voice) { voice_ = std::move(voice); }

  AnnouncementLabel* element() const { return element_; }
  // The last text shown (for the tests and the probe).
  QString LastSaid() const { return element_->text(); }
  // How many announcements were shown.
  int count() const { return count_; }

 private:
  void Show();

  AnnouncementLabel* element_;
  play::Announcements events_;
  play::Verbosity verbosity_ = play::Verbosity::Full;
  std::function<void(const QString&)> voice_;
  QString pending_;
  bool posted_ = false;
  int count_ = 0;
};

}  // namespace flopwright
