// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/view_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/text/qt_text.h"

namespace flopwright {

ViewMenu::ViewMenu(QMenuBar* bar, WindowSettings& settings, Hooks hooks, QObject* parent)
    : QObject(parent), settings_(settings), hooks_(std::move(hooks)) {
  QMenu* view = bar->addMenu(ToQString(kMenuCaptions[5]));
  view->setObjectName(QStringLiteral("View"));
  auto* choices = new QActionGroup(this);
  choices->setExclusive(true);
  for (const ViewOptionInfo& item : kViewOptions) {
    if (item.after_separator) view->addSeparator();
    QAction* action = view->addAction(tr(item.text));
    action->setObjectName(ToQString(item.object_name));
    action->setCheckable(true);
    if (item.key) action->setShortcut(SequenceOf(*item.key));
    if (item.value >= 0) choices->addAction(action);
    commands_[static_cast<size_t>(item.option)] = action;
    if (item.kept_in) {
      connect(action, &QAction::triggered, this,
              [this, option = item.option](bool checked) { Choose(option, checked); });
    } else {
      // Like the history, the hints change nothing in the game.
      action->setChecked(item.on);
      connect(action, &QAction::toggled, this, [this] { hooks_.hints_changed(); });
    }
  }
}

void ViewMenu::Check(WindowKey key, int32_t value) {
  for (const ViewOptionInfo& item : kViewOptions) {
    if (item.kept_in != key) continue;
    command(item.option)->setChecked(item.value >= 0 ? item.value == value : value != 0);
  }
}

void ViewMenu::Choose(ViewOption option, bool checked) {
  const ViewOptionInfo& item = InfoOf(option);
  const WindowKey key = *item.kept_in;
  if (hooks_.finish_playback()) {
    // As every other command: the end of the play-back first, and nothing else.
    Check(key, hooks_.in_force(key));
    return;
  }
  const int32_t value = item.value >= 0 ? item.value : (checked ? 1 : 0);
  try {
    settings_.Write(key, value);
  } catch (const SettingsError& error) {
    // The menu keeps showing the value in force.
    Check(key, hooks_.in_force(key));
    hooks_.show_error(error.what());
    return;
  }
  hooks_.apply(key, value);
}

}  // namespace flopwright
