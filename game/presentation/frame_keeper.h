// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper of the table's frame: it stands between the game and its view, passes every
// write on unchanged (the replay records and the tests see the same writes), and keeps
// what they show as one frame, with the betting that the events tell. At each step of a
// click worth showing it hands a copy to the frame view, and at the end of the click the
// final frame. It keeps the frame only while a frame view is set (set it before start-up):
// a game that nobody watches pays for no frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/ports/controls.h"
#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "game/presentation/table_frame.h"
#include "game/state/table_state.h"

namespace flopwright {

class FrameKeeper final : public TableView {
 public:
  FrameKeeper(TableView& next, const TableState& state, const ControlState& controls)
      : next_(next), state_(state), controls_(controls) {
    // The result line is yellow from the start; the game never writes its colour.
    frame_.color[static_cast<size_t>(Label::Result)] = LabelColor::Yellow;
  }

  void SetFrameView(FrameView* view) { frame_view_ = view; }
  bool Keeping() const { return frame_view_ != nullptr; }
  // The table as the writes and events so far have made it (the hints and buttons as now).
  TableFrame Now(FrameStep step) const;

  // The steps of a click. An event that makes a step is told to Before before the table
  // shows it (the click's first one hands the table as the click's own move left it) and
  // to After once it does; a new street's step is handed once its cards are drawn.
  void BeginClick() {
    stepped_ = false;
    lead_in_.reset();
  }
  void Before(const play::Event& event);
  void After(const play::Event& event);
  void StreetDrawn();
  void EndClick();

  // TableView: passed on, and kept.
  void SetLabelText(Label label, std::string_view text) override;
  void SetLabelColor(Label label, LabelColor color) override;
  void SetButtonEnabled(Button button, bool enabled) override {
    next_.SetButtonEnabled(button, enabled);
  }
  void SetButtonCaption(Button button, std::string_view caption) override {
    next_.SetButtonCaption(button, caption);
  }
  void SelectItem(RadioGroup group, int item) override { next_.SelectItem(group, item); }
  void SetSpinPosition(int position) override { next_.SetSpinPosition(position); }
  void SetPanelVisible(bool visible) override { next_.SetPanelVisible(visible); }
  void PaintBackground(int32_t choice) override;
  void DrawCard(int x, int y, int32_t picture) override;
  void ClearCardArea(CardArea area) override;
  void ShowMessage(std::string_view title, std::string_view text) override {
    next_.ShowMessage(title, text);
  }
  bool Ask(std::string_view title, std::string_view text) override {
    return next_.Ask(title, text);
  }
  void ShowError(std::string_view text) override { next_.ShowError(text); }
  void ShowRulesWindow() override { next_.ShowRulesWindow(); }

 private:
  void Hand(FrameStep step);
  void Keep(const play::Event& event);

  TableView& next_;
  const TableState& state_;
  const ControlState& controls_;
  FrameView* frame_view_ = nullptr;
  // What the writes show, and the betting the events tell.
  TableFrame frame_;
  bool stepped_ = false;  // a frame of this click's steps has been handed
  // Before the first step: the table as the last event shown left it.
  std::optional<TableFrame> lead_in_;
};

}  // namespace flopwright
