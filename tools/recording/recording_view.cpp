#include "recording_view.h"

#include <cctype>

namespace flopwright {

namespace {
std::string SettingsId(std::string_view section, std::string_view key) {
  std::string id;
  for (char c : section) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  id += '/';
  for (char c : key) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}
}  // namespace

RecordingView::RecordingView() {
  buttons[static_cast<int>(Button::btnnew)].caption = "Deal";
  buttons[static_cast<int>(Button::btnstay)].caption = "Check";
  buttons[static_cast<int>(Button::btnbet)].caption = "Raise";
  buttons[static_cast<int>(Button::btnpass)].caption = "Fold";
  labels[static_cast<int>(Label::until)] = "1000";
}

void RecordingView::ClearLog() {
  messages.clear();
  draws.clear();
}

void RecordingView::SetLabelText(Label label, std::string_view text) {
  labels[static_cast<int>(label)] = std::string(text);
}
void RecordingView::SetLabelColor(Label label, LabelColor color) {
  colors[static_cast<int>(label)] = color;
}
void RecordingView::SetButtonEnabled(Button button, bool enabled) {
  buttons[static_cast<int>(button)].enabled = enabled;
}
void RecordingView::SetButtonCaption(Button button, std::string_view caption) {
  buttons[static_cast<int>(button)].caption = std::string(caption);
}
std::string RecordingView::EditText(Label field) { return labels[static_cast<int>(field)]; }
int RecordingView::SelectedItem(RadioGroup group) { return selected[static_cast<int>(group)]; }
void RecordingView::SelectItem(RadioGroup group, int item) {
  selected[static_cast<int>(group)] = item;
}
bool RecordingView::PanelVisible() { return panel_visible; }
void RecordingView::SetPanelVisible(bool visible) { panel_visible = visible; }
void RecordingView::PaintBackground(int32_t choice) {
  draws.push_back({DrawOp::Background, choice});
}
void RecordingView::DrawCard(int x, int y, int32_t picture) {
  draws.push_back({DrawOp::Card, x, y, picture});
}
void RecordingView::ClearCardArea(CardArea area) {
  draws.push_back({DrawOp::Clear, static_cast<int>(area)});
}
void RecordingView::ShowMessage(std::string_view, std::string_view text) {
  messages.emplace_back(text);
}
bool RecordingView::Ask(std::string_view, std::string_view text) {
  messages.emplace_back(text);
  return answer;
}
void RecordingView::ShowError(std::string_view text) {
  messages.push_back("error: " + std::string(text));
}
int32_t RecordingView::ReadSettingsInteger(std::string_view section, std::string_view key,
                                           int32_t default_value) {
  auto it = settings.find(SettingsId(section, key));
  return it == settings.end() ? default_value : it->second;
}
void RecordingView::WriteSettingsInteger(std::string_view section, std::string_view key,
                                         int32_t value) {
  if (!fail_writes.empty()) throw SettingsWriteError(fail_writes);
  settings[SettingsId(section, key)] = value;
}
void RecordingView::ShowAboutBox() { ++about_shown; }

}  // namespace flopwright
