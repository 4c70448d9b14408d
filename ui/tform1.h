// The table window: the drawn table with its labels and the four action buttons, the
// menu bar, the options panel; it owns the game and is the game's TableView.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>

#include "game.h"
#include "settings_file.h"
#include "table_pictures.h"
#include "table_view.h"

class QAction;
class QLineEdit;

namespace flopwright {

class OptionsPanel;
class TableCanvas;
class TAboutBox;

// The wall clock in whole seconds, the seed of "New game" and of start-up.
uint32_t SecondsSinceEpoch();

class TForm1 : public QMainWindow, public TableView {
  Q_OBJECT

 public:
  using Clock = std::function<uint32_t()>;

  // Builds the window and runs the game's start-up, which deals the first hand. A failed
  // write of the settings file escapes as SettingsWriteError.
  explicit TForm1(Clock clock = SecondsSinceEpoch, QWidget* parent = nullptr);
  ~TForm1() override;

  Game& game() { return game_; }
  TableCanvas* canvas() const { return canvas_; }
  OptionsPanel* panel() const { return panel_; }
  QPushButton* button(Button which) const { return buttons_[static_cast<size_t>(which)]; }
  QLabel* label(Label which) const;
  QAction* menuCommand(int index) const { return menu_commands_[static_cast<size_t>(index)]; }

  // The rules window shown by "About"; made on first use when none is given.
  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }
  TAboutBox* AboutBox();

  // Draws the whole table anew, as a forced refresh of the window does.
  void Refresh();

  // TableView.
  void SetLabelText(Label which, std::string_view text) override;
  void SetLabelColor(Label which, LabelColor color) override;
  void SetButtonEnabled(Button which, bool enabled) override;
  void SetButtonCaption(Button which, std::string_view caption) override;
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
  void WriteSettingsInteger(std::string_view section, std::string_view key, int32_t value) override;
  void ShowAboutBox() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  void BuildLabels();
  void BuildButtons();
  void BuildPanel();
  void BuildShortcuts();
  // Runs one handler of the game; a failed settings write ends it with the error box.
  void RunHandler(const std::function<void()>& handler);
  QLineEdit* EditField(Label field) const;
  class RadioGroupBox* Group(RadioGroup group) const;

  Clock clock_;
  Game game_;
  SettingsFile settings_;
  TablePictures pictures_;
  TableCanvas* canvas_ = nullptr;
  OptionsPanel* panel_ = nullptr;
  TAboutBox* about_box_ = nullptr;
  std::array<QLabel*, kLabelCount> labels_{};
  std::array<QPushButton*, kButtonCount> buttons_{};
  std::array<QAction*, 3> menu_commands_{};
};

}  // namespace flopwright
