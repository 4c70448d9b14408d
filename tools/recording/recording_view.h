// SPDX-License-Identifier: GPL-3.0-or-later
// A TableView that records what the game shows, for the replay tool and the tests. It is
// also an in-memory SettingsStore whose writes go into the same log, in order.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ports/settings_store.h"
#include "game/ports/table_view.h"

namespace flopwright {

// One canvas operation: PaintBackground(choice), ClearCardArea(area) or
// DrawCard(x, y, picture); the fields another kind does not use stay 0.
struct DrawOp {
  enum Kind { Background, Clear, Card } kind;
  int choice = 0;
  int area = 0;  // a CardArea
  int x = 0, y = 0, picture = 0;

  static DrawOp PaintedBackground(int choice) { return {Background, choice}; }
  static DrawOp ClearedArea(CardArea area) { return {Clear, 0, static_cast<int>(area)}; }
  static DrawOp DrawnCard(int x, int y, int picture) { return {Card, 0, 0, x, y, picture}; }
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

struct ButtonState {
  bool enabled = true;
  std::string caption;
};

class RecordingView : public TableView, public SettingsStore {
 public:
  RecordingView();

  // What the window shows now.
  std::array<std::string, kLabelCount> labels;
  std::array<LabelColor, kLabelCount> colors{};
  std::array<ButtonState, kButtonCount> buttons;
  std::array<int, 3> selected = {-1, -1, -1};
  int spin_position = 1;  // UpDown1 starts at 1 and keeps its place across new games
  bool panel_visible = false;

  // What happened since the last ClearLog(): message box texts (errors prefixed with
  // "error: ", the question included) and canvas operations.
  std::vector<std::string> messages;
  std::vector<DrawOp> draws;
  // Everything the game did to the view since the last ClearLog(), in order, one short
  // line each: "label NAME=TEXT", "color NAME=white|yellow", "enable BUTTON=0|1",
  // "caption BUTTON=TEXT", "card X Y N", "clear AREA", "background C",
  // "write SECTION/KEY=VALUE", "message TEXT".
  std::vector<std::string> events;
  int about_shown = 0;
  void ClearLog();

  // The answer to the next questions; true is Yes.
  bool answer = true;

  // In-memory settings, keyed by "section/key" in lower case, unless a backend is set.
  std::map<std::string, int32_t> settings;
  // When set, reads throw SettingsReadError with this text.
  std::string fail_reads;
  // When set, writes throw SettingsWriteError with this text.
  std::string fail_writes;

  const std::string& Text(Label l) const { return labels[static_cast<int>(l)]; }
  bool IsYellow(Label l) const { return colors[static_cast<int>(l)] == LabelColor::Yellow; }
  const ButtonState& ButtonOf(Button b) const { return buttons[static_cast<int>(b)]; }

  void SetLabelText(Label label, std::string_view text) override;
  void SetLabelColor(Label label, LabelColor color) override;
  void SetButtonEnabled(Button button, bool enabled) override;
  void SetButtonCaption(Button button, std::string_view caption) override;
  void SelectItem(RadioGroup group, int item) override;
  void SetSpinPosition(int position) override;
  void SetPanelVisible(bool visible) override;
  void PaintBackground(int32_t choice) override;
  void DrawCard(int x, int y, int32_t picture) override;
  void ClearCardArea(CardArea area) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  bool Ask(std::string_view title, std::string_view text) override;
  void ShowError(std::string_view text) override;
  void ShowRulesWindow() override;

  // SettingsStore.
  void ReadIntegers(std::span<SettingsValue> values) override;
  // The value of one key, or `default_value`.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t default_value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override;
};

}  // namespace flopwright
