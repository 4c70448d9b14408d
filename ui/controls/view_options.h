// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu in one table: each item's text, object name, key and the [View] key it is
// kept in, if any (that key's default and range are its row in ui/settings/window_keys.h).
// The window builds the menu from it and reads and writes the kept items by it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/controls/table_keys.h"
#include "ui/settings/window_keys.h"

namespace flopwright {

enum class ViewOption { Instant, Normal, Slow, Bets, NameHand, PickOut, Chance };
inline constexpr size_t kViewOptionCount = 7;

struct ViewOptionInfo {
  ViewOption option;
  const char* text;  // with its mnemonic marked
  std::string_view object_name;
  std::optional<TableKey> key;
  // The settings key the item is kept in; none: not kept, and checked at start as `on` says.
  std::optional<WindowKey> kept_in;
  // A choice among the key's values (the pace): the value it stands for. A switch: -1, the
  // key 1 when checked and 0 when not.
  int32_t value;
  bool on;
  bool after_separator;
};

inline constexpr std::array<ViewOptionInfo, kViewOptionCount> kViewOptions = {{
    {ViewOption::Instant, "&Instant", "paceInstant", std::nullopt, WindowKey::Pace,
     static_cast<int32_t>(Pace::Instant), false, false},
    {ViewOption::Normal, "&Normal pace", "paceNormal", std::nullopt, WindowKey::Pace,
     static_cast<int32_t>(Pace::Normal), false, false},
    {ViewOption::Slow, "&Slow pace", "paceSlow", std::nullopt, WindowKey::Pace,
     static_cast<int32_t>(Pace::Slow), false, false},
    {ViewOption::Bets, "&Bets on the table", "betsShown", std::nullopt, WindowKey::Bets, -1, false,
     true},
    // The hints about your hand are for this run only.
    {ViewOption::NameHand, "Name my &hand", "namehand", std::nullopt, std::nullopt, -1, true, true},
    {ViewOption::PickOut, "&Pick out my five cards", "pickout", TableKey::PickOut, std::nullopt, -1,
     false, false},
    {ViewOption::Chance, "&Chance to win", "chance", TableKey::Chance, std::nullopt, -1, false,
     false},
}};

constexpr const ViewOptionInfo& InfoOf(ViewOption option) {
  return kViewOptions[static_cast<size_t>(option)];
}

// The item of a choice that stands for `value` of its key.
constexpr ViewOption ChoiceFor(WindowKey key, int32_t value) {
  for (const ViewOptionInfo& info : kViewOptions)
    if (info.kept_in == key && info.value == value) return info.option;
  return ViewOption::Normal;
}

constexpr bool ViewOptionsHold() {
  for (size_t i = 0; i < kViewOptionCount; ++i) {
    const ViewOptionInfo& info = kViewOptions[i];
    if (static_cast<size_t>(info.option) != i) return false;
    if (!info.kept_in) continue;
    const WindowKeyInfo& key = InfoOf(*info.kept_in);
    // A choice stands for a value its key may hold; a switch's key holds 0 and 1.
    if (info.value >= 0 && (info.value < key.lowest || info.value > key.highest)) return false;
    if (info.value < 0 && (key.lowest != 0 || key.highest != 1)) return false;
  }
  // Every value of the pace has its item.
  for (int32_t pace = InfoOf(WindowKey::Pace).lowest; pace <= InfoOf(WindowKey::Pace).highest;
       ++pace)
    if (InfoOf(ChoiceFor(WindowKey::Pace, pace)).value != pace) return false;
  return true;
}
static_assert(ViewOptionsHold(), "each View item in its place, each kept one within its key");

}  // namespace flopwright
