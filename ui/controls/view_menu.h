// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu, built from the table of its items (view_options.h): a kept item chosen is
// written to its settings key, then put in force; the others only tell that they changed.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/controls/view_options.h"
#include "ui/settings/window_settings.h"

class QAction;
class QMenuBar;

namespace flopwright {

class ViewMenu : public QObject {
  Q_OBJECT

 public:
  // What the menu asks of the window.
  struct Hooks {
    // Ends a play-back running now and says whether one was.
    std::function<bool()> finish_playback;
    // A kept key's value as the window shows it now, and a value put in force.
    std::function<int32_t(WindowKey)> in_force;
    std::function<void(WindowKey, int32_t)> apply;
    // One of the items not kept was checked or unchecked.
    std::function<void()> hints_changed;
    std::function<void(std::string_view)> show_error;
  };

  // Adds the menu at the end of `bar`.
  ViewMenu(QMenuBar* bar, WindowSettings& settings, Hooks hooks, QObject* parent);

  QAction* command(ViewOption option) const { return commands_[static_cast<size_t>(option)]; }
  // The items of `key` checked as `value` says.
  void Check(WindowKey key, int32_t value);

 private:
  void Choose(ViewOption option, bool checked);

  WindowSettings& settings_;
  Hooks hooks_;
  std::array<QAction*, kViewOptionCount> commands_{};
};

}  // namespace flopwright
