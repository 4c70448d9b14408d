// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's part for players who listen: the announcer and its keys, the speech
// settings, and where the focus goes after a click. Kept apart from the window's layout.
#include <QShortcut>

#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "ui/app/table_window.h"
#include "ui/controls/options_panel.h"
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

void TableWindow::BuildSpeech() {
  announcer_ = new Announcer(this);
  AddSpokenStateKeys(this, game_, history_, *announcer_);

  voice_ = new Voice(
      Voice::WindowFactory(), [this](const QString& problem) { announcer_->Say(problem); }, this);
  announcer_->SetVoice([this](const QString& text) { voice_->Say(text); });

  // 7 announcements full, short, off; 8 speaking aloud on or off; 9 the voice's rate.
  const auto key = [this](TableKey which, const char* name, auto change) {
    auto* shortcut = new QShortcut(SequenceOf(which), this);
    shortcut->setObjectName(QString::fromLatin1(name));
    connect(shortcut, &QShortcut::activated, this, [this, change] {
      SpeechSettings speech = window_settings_.speech();
      const QString said = change(speech);
      if (!KeepSpeech(speech)) return;
      ApplySpeech();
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

void TableWindow::ApplySpeech() {
  const SpeechSettings& speech = window_settings_.speech();
  announcer_->SetVerbosity(speech.verbosity);
  voice_->SetRate(speech.rate, SpeechSettings::kRateSteps);
  if (voice_->on() != speech.aloud) voice_->SetOn(speech.aloud);
}

bool TableWindow::KeepSpeech(const SpeechSettings& speech) {
  try {
    window_settings_.WriteSpeech(speech);
  } catch (const SettingsWriteError& error) {
    ShowError(error.what());
    return false;
  }
  return true;
}

void TableWindow::AfterAction(const Action& action, ActionResult result, bool steps_told) {
  const Control control = action.control;
  if (result == ActionResult::Performed && control != Control::StartUp) {
    // A new hand or game puts the focus on its first enabled button, and so does any
    // click that left it nowhere or on a button that turned disabled.
    QWidget* focused = focusWidget();
    if (control == Control::Deal || control == Control::NewGame || focused == nullptr ||
        !focused->isEnabled())
      FocusTable();
  }
  QString extra;
  if (result == ActionResult::Performed && panel_ != nullptr) {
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
