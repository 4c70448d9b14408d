// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/speech_host.h"

#include <QShortcut>
#include <QWidget>

#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "ui/controls/table_keys.h"
#include "ui/speech/announcer.h"
#include "ui/speech/spoken_state.h"
#include "ui/speech/voice.h"
#include "ui/text/qt_text.h"

namespace flopwright {

namespace {

// An item's name in the game's table of them; nothing for one outside it.
template <size_t N>
QString ItemName(const std::array<std::string_view, N>& names, int item) {
  return item >= 0 && item < static_cast<int>(N) ? ToQString(names[static_cast<size_t>(item)])
                                                 : QString();
}

}  // namespace

SpeechHost::SpeechHost(QWidget* window, const Game& game, const play::HistoryText& history,
                       WindowSettings& settings, ShowError show_error)
    : QObject(window), game_(game), settings_(settings), show_error_(std::move(show_error)) {
  announcer_ = new Announcer(window);
  AddSpokenStateKeys(window, game, history, *announcer_);

  voice_ = new Voice(
      Voice::WindowFactory(), [this](const QString& problem) { announcer_->Say(problem); }, window);
  announcer_->SetVoice([this](const QString& text) { voice_->Say(text); });

  // 7 announcements full, short, off; 8 speaking aloud on or off; 9 the voice's rate.
  const auto key = [this, window](TableKey which, const char* name, auto change) {
    auto* shortcut = new QShortcut(SequenceOf(which), window);
    shortcut->setObjectName(QString::fromLatin1(name));
    connect(shortcut, &QShortcut::activated, this, [this, change] {
      SpeechSettings speech = settings_.speech();
      const QString said = change(speech);
      if (!Keep(speech)) return;
      Apply();
      // Turned on where it cannot speak, the key says why instead.
      const QString problem = voice_->Problem();
      announcer_->Say(problem.isEmpty() ? said : problem);
    });
  };
  key(TableKey::Verbosity, "verbosity", [](SpeechSettings& speech) {
    speech.verbosity = static_cast<play::Verbosity>((static_cast<int>(speech.verbosity) + 1) %
                                                    play::kVerbosityCount);
    const std::string_view name = play::VerbosityName(speech.verbosity);
    return tr("Announcements %1")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  });
  key(TableKey::Aloud, "aloud", [](SpeechSettings& speech) {
    speech.aloud = !speech.aloud;
    return speech.aloud ? tr("Speaking aloud") : tr("Speaking aloud off");
  });
  key(TableKey::Rate, "rate", [](SpeechSettings& speech) {
    // Slower, normal, faster, fastest, then round again from the slowest.
    constexpr int kSteps[] = {-2, 0, 2, 4};
    int next = kSteps[0];
    for (int step : kSteps)
      if (step > speech.rate) {
        next = step;
        break;
      }
    speech.rate = next;
    return next == 0  ? tr("Speech rate normal")
           : next < 0 ? tr("Speech rate slower")
                      : tr("Speech rate faster %1").arg(next / 2);
  });
}

void SpeechHost::Apply() {
  const SpeechSettings speech = settings_.speech();
  announcer_->SetVerbosity(speech.verbosity);
  voice_->SetRate(speech.rate, SpeechSettings::kRateSteps);
  if (voice_->on() != speech.aloud) voice_->SetOn(speech.aloud);
}

bool SpeechHost::Keep(const SpeechSettings& speech) {
  try {
    settings_.WriteSpeech(speech);
  } catch (const SettingsWriteError& error) {
    show_error_(error.what());
    return false;
  }
  return true;
}

void SpeechHost::AfterAction(const Action& action, ActionResult result, bool options_built,
                             bool steps_told) {
  const Control control = action.control;
  QString extra;
  if (result == ActionResult::Performed && options_built) {
    const int item = static_cast<int>(action.number);
    if (control == Control::Background)
      extra = tr("Background %1.").arg(ItemName(kBackgroundNames, item));
    if (control == Control::Level)
      extra = tr("AI level %1 from the next deal.").arg(ItemName(play::kLevelNames, item));
    if (control == Control::CardBack)
      extra = tr("Card back %1.").arg(ItemName(kCardBackNames, item));
  }
  announcer_->AfterAction(game_, action, result, extra, steps_told);
}

}  // namespace flopwright
