// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/recording/recording_view.h"

#include <cctype>
#include <string>

namespace flopwright {

namespace {
// Builds the key under which settings are stored and looked up, in lower case so that lookups
// ignore case: "Options" and "Sound" give "options/sound".
std::string SettingsId(std::string_view section, std::string_view key) {
  std::string id;
  // The cast to unsigned char matters, because tolower is undefined for negative values other than
  // EOF.
  for (char c : section) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  id += '/';
  for (char c : key) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}
}  // namespace

// Sets the starting texts directly in the fields rather than through the setters, so a new view
// begins with no events logged.
RecordingView::RecordingView() {
  buttons[static_cast<int>(Button::Deal)].caption = "Deal";
  buttons[static_cast<int>(Button::CheckOrCall)].caption = "Check";
  buttons[static_cast<int>(Button::Raise)].caption = "Raise";
  buttons[static_cast<int>(Button::Fold)].caption = "Fold";
  labels[static_cast<int>(Label::Target)] = "1000";
}

// Empties only the recorded history. Labels, buttons, settings and the preset answer and failures
// keep their values.
void RecordingView::ClearLog() {
  messages.clear();
  draws.clear();
  events.clear();
}

// Keeps the latest text as state and also logs the call, even when the text has not changed. The
// setters for colours, button states and captions work the same way.
void RecordingView::SetLabelText(Label label, std::string_view text) {
  labels[static_cast<int>(label)] = std::string(text);
  events.push_back("label " + std::string(kLabelNames[static_cast<int>(label)]) + "=" +
                   std::string(text));
}
void RecordingView::SetLabelColor(Label label, LabelColor color) {
  colors[static_cast<int>(label)] = color;
  events.push_back("color " + std::string(kLabelNames[static_cast<int>(label)]) +
                   (color == LabelColor::Yellow ? "=yellow" : "=white"));
}
void RecordingView::SetButtonEnabled(Button button, bool enabled) {
  buttons[static_cast<int>(button)].enabled = enabled;
  events.push_back("enable " + std::string(kButtonNames[static_cast<int>(button)]) +
                   (enabled ? "=1" : "=0"));
}
void RecordingView::SetButtonCaption(Button button, std::string_view caption) {
  buttons[static_cast<int>(button)].caption = std::string(caption);
  events.push_back("caption " + std::string(kButtonNames[static_cast<int>(button)]) + "=" +
                   std::string(caption));
}
// Only the latest value is kept here, and no event is logged; the same holds for the selected item
// and the panel's visibility.
void RecordingView::SetSpinPosition(int position) {
  spin_position = position;
}
void RecordingView::SelectItem(RadioGroup group, int item) {
  selected[static_cast<int>(group)] = item;
}
void RecordingView::SetPanelVisible(bool visible) {
  panel_visible = visible;
}
// Drawing goes into two logs: a structured operation in draws and a line of text in events, which
// also shows its order among the other logged calls.
void RecordingView::PaintBackground(int32_t choice) {
  draws.push_back(DrawOp::PaintedBackground(choice));
  events.push_back("background " + std::to_string(choice));
}
// DrawCard(10, 20, 7) logs "card 10 20 7".
void RecordingView::DrawCard(int x, int y, int32_t picture) {
  draws.push_back(DrawOp::DrawnCard(x, y, picture));
  events.push_back("card " + std::to_string(x) + " " + std::to_string(y) + " " +
                   std::to_string(picture));
}
void RecordingView::ClearCardArea(CardArea area) {
  draws.push_back(DrawOp::ClearedArea(area));
  events.push_back("clear " + std::string(kCardAreaNames[static_cast<int>(area)]));
}
// The first argument is not recorded; only the text is.
void RecordingView::ShowMessage(std::string_view, std::string_view text) {
  messages.emplace_back(text);
  events.push_back("message " + std::string(text));
}
// Returns the answer set beforehand instead of waiting for anyone. The question joins the messages
// but leaves no event.
bool RecordingView::Ask(std::string_view, std::string_view text) {
  messages.emplace_back(text);
  return answer;
}
// The prefix tells errors apart from ordinary messages in the same list. No event is logged.
void RecordingView::ShowError(std::string_view text) {
  messages.push_back("error: " + std::string(text));
}
// A missing setting returns the default and is not stored. The preset read failure applies only to
// ReadIntegers.
int32_t RecordingView::ReadInteger(std::string_view section, std::string_view key,
                                   int32_t default_value) {
  auto it = settings.find(SettingsId(section, key));
  return it == settings.end() ? default_value : it->second;
}
void RecordingView::ReadIntegers(std::span<SettingsValue> values) {
  // Thrown before the loop, so a failed read leaves every value as the caller passed it.
  if (!fail_reads.empty()) throw SettingsReadError(fail_reads);
  // Each entry's value serves as the default going in and holds the result coming out.
  for (SettingsValue& v : values) v.value = ReadInteger(v.section, v.key, v.value);
}
void RecordingView::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  // Thrown before anything changes, so a failed write leaves neither a setting nor an event.
  if (!fail_writes.empty()) throw SettingsWriteError(fail_writes);
  settings[SettingsId(section, key)] = value;
  // The event keeps the caller's spelling of section and key, while the stored id is in lower
  // case.
  events.push_back("write " + std::string(section) + "/" + std::string(key) + "=" +
                   std::to_string(value));
}
void RecordingView::ShowRulesWindow() {
  ++about_shown;
}

}  // namespace flopwright
