// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's part for players who listen: the announcer and its keys, the speech
// settings, and where the focus goes after a click. Kept apart from the window's layout.
#include <QShortcut>

#include "announcer.h"
#include "options_panel.h"
#include "radio_group.h"
#include "spoken_state.h"
#include "table_window.h"

namespace flopwright {

namespace {

// The item's caption without its mnemonic mark.
QString ItemText(RadioGroupBox* group, int item) {
  QRadioButton* button = group != nullptr ? group->Item(item) : nullptr;
  return button != nullptr ? button->text().remove(QLatin1Char('&')) : QString();
}

}  // namespace

void TableWindow::BuildSpeech() {
  announcer_ = new Announcer(this);
  AddSpokenStateKeys(this, game_, history_, *announcer_);

  auto* verbosity = new QShortcut(QKeySequence(Qt::Key_7), this);
  verbosity->setObjectName(QStringLiteral("verbosity"));
  connect(verbosity, &QShortcut::activated, this, [this] {
    SpeechSettings speech = store_.speech();
    speech.verbosity = static_cast<play::Verbosity>((static_cast<int>(speech.verbosity) + 1) %
                                                    play::kVerbosityCount);
    try {
      store_.WriteSpeech(speech);
    } catch (const SettingsWriteError& error) {
      ShowError(error.what());
      return;
    }
    announcer_->SetVerbosity(speech.verbosity);
    const std::string_view name = play::VerbosityName(speech.verbosity);
    announcer_->Say(
        tr("Announcements %1")
            .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
  });
}

void TableWindow::AfterAction(const Action& action, ActionResult result) {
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
      extra = tr("Background %1.").arg(ItemText(panel_->Background(), item));
    if (control == Control::Level)
      extra = tr("AI level %1 from the next deal.").arg(ItemText(panel_->Levels(), item));
    if (control == Control::CardBack)
      extra = tr("Card back %1.").arg(ItemText(panel_->CardBacks(), item));
  }
  announcer_->AfterAction(game_, action, result, extra);
}

}  // namespace flopwright
