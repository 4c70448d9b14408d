// A TableView that records what the game shows, for the replay tool and the tests.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "table_view.h"

namespace flopwright {

struct DrawOp {
  enum Kind { Background, Clear, Card } kind;
  int a = 0;  // Background: choice; Clear: area index; Card: x
  int b = 0;  // Card: y
  int c = 0;  // Card: picture
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

struct ButtonState {
  bool enabled = true;
  std::string caption;
};

class RecordingView : public TableView {
 public:
  RecordingView();

  // What the window shows now.
  std::array<std::string, kLabelCount> labels;
  std::array<LabelColor, kLabelCount> colors{};
  std::array<ButtonState, kButtonCount> buttons;
  std::array<int, 3> selected = {-1, -1, -1};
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
  // When set, writes throw SettingsWriteError with this text.
  std::string fail_writes;

  const std::string& Text(Label l) const { return labels[static_cast<int>(l)]; }
  bool IsYellow(Label l) const { return colors[static_cast<int>(l)] == LabelColor::Yellow; }
  const ButtonState& ButtonOf(Button b) const { return buttons[static_cast<int>(b)]; }

  void SetLabelText(Label label, std::string_view text) override;
  void SetLabelColor(Label label, LabelColor color) override;
  void SetButtonEnabled(Button button, bool enabled) override;
  void SetButtonCaption(Button button, std::string_view caption) override;
  std::string EditText(Label field) override;
  int SelectedItem(RadioGroup group) override;
  void SelectItem(RadioGroup group, int item) override;
  bool PanelVisible() override;
  void SetPanelVisible(bool visible) override;
  void PaintBackground(int32_t choice) override;
  void DrawCard(int x, int y, int32_t picture) override;
  void ClearCardArea(CardArea area) override;
  void ShowMessage(std::string_view title, std::string_view text) override;
  bool Ask(std::string_view title, std::string_view text) override;
  void ShowError(std::string_view text) override;
  int32_t ReadSettingsInteger(std::string_view section, std::string_view key,
                              int32_t default_value) override;
  void WriteSettingsInteger(std::string_view section, std::string_view key,
                            int32_t value) override;
  void ShowAboutBox() override;
};

}  // namespace flopwright
