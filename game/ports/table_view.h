// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow interface through which the game reaches the table window: it only tells
// the window what to show. The window implements it with Qt; the replay tool and the
// tests implement it by recording.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/table_state.h"

namespace flopwright {

// Labels and edit fields whose text the game writes, in the order the replay records
// list them; their objectNames are in kLabelNames.
enum class Label : int {
  PlayerStatus,
  FreakStatus,
  GeekStatus,
  MasterStatus,
  ChampStatus,
  PinheadStatus,
  ExpertStatus,
  RobotStatus,
  PlayerChips,
  FreakChips,
  GeekChips,
  MasterChips,
  ChampChips,
  PinheadChips,
  ExpertChips,
  RobotChips,
  Pot,
  Result,
  SmallBet,  // the options panel's limits
  BigBet,
  InitialCash,  // the options panel's edit fields
  Target,
};
inline constexpr int kLabelCount = 22;
inline constexpr std::array<std::string_view, kLabelCount> kLabelNames = {
    "playerstatus", "freakstatus", "geekstatus", "masterstatus", "champstatus", "pinheadstatus",
    "expertstatus", "robotstatus", "cash",       "lblfcash",     "lblgcash",    "lblmcash",
    "lblccash",     "lblpinhcash", "lblecash",   "lblrcash",     "betsize",     "theresult",
    "Label3",       "Label4",      "money",      "until"};

constexpr Label StatusLabel(Seat s) {
  return static_cast<Label>(static_cast<int>(s));
}
constexpr Label ChipLabel(Seat s) {
  return static_cast<Label>(static_cast<int>(Label::PlayerChips) + static_cast<int>(s));
}

enum class LabelColor { White, Yellow };

// The action buttons; their objectNames are in kButtonNames.
enum class Button : int { Deal, CheckOrCall, Raise, Fold };
inline constexpr int kButtonCount = 4;
inline constexpr std::array<std::string_view, kButtonCount> kButtonNames = {"btnnew", "btnstay",
                                                                            "btnbet", "btnpass"};

// The options panel's radio groups; their objectNames are in kRadioGroupNames.
enum class RadioGroup : int { AiLevel, Background, CardBack };
inline constexpr std::array<std::string_view, 3> kRadioGroupNames = {"Levels", "background",
                                                                     "cardbacks"};

// The items of the background and card back groups, as the options panel shows them and the
// announcements say them (the AI levels' are kLevelNames, play_events.h).
inline constexpr std::array<std::string_view, 4> kBackgroundNames = {"Casino", "Bricks", "Navy",
                                                                     "Wood"};
inline constexpr std::array<std::string_view, 2> kCardBackNames = {"Egypt", "Palm tree"};

// Card areas that ClearCardArea erases: the community cards, then one per seat.
enum class CardArea : int { Community, Player, Freak, Geek, Master, Champ, Pinhead, Expert, Robot };
inline constexpr std::array<std::string_view, 9> kCardAreaNames = [] {
  std::array<std::string_view, 9> names{"Community"};
  for (int seat = 0; seat < kSeatCount; ++seat) names[seat + 1] = kSeatNames[seat].name;
  return names;
}();
constexpr CardArea SeatCardArea(Seat s) {
  return static_cast<CardArea>(static_cast<int>(s) + 1);
}

struct AreaRect {
  int left, top, right, bottom;  // left and top inclusive, right and bottom exclusive
};
inline constexpr std::array<AreaRect, 9> kCardAreaRects = {{
    {230, 250, 600, 430},  // Community
    {10, 275, 180, 395},   // Player
    {10, 65, 150, 175},    // Freak
    {180, 65, 320, 175},   // Geek
    {345, 65, 500, 175},   // Master
    {510, 65, 650, 175},   // Champ
    {675, 65, 815, 175},   // Pinhead
    {675, 275, 815, 410},  // Expert
    {510, 275, 650, 410},  // Robot
}};

// Where the cards lie: card 0's top-left corner and the step from one card to the next.
// The computer seats' cards are fanned; the human's lie in a row 25 pixels apart, the board
// in one 40 apart.
struct CardOrigin {
  int x, y;
  int dx, dy;
};
inline constexpr std::array<CardOrigin, kSeatCount> kHoleCardOrigins = {{
    {15, 280, 25, 0},   // Player
    {15, 65, 13, 2},    // Freak
    {185, 65, 13, 2},   // Geek
    {350, 65, 13, 2},   // Master
    {515, 65, 13, 2},   // Champ
    {680, 65, 13, 2},   // Pinhead
    {680, 275, 13, 2},  // Expert
    {515, 275, 13, 2},  // Robot
}};
inline constexpr CardOrigin kBoardOrigin = {230, 250, 40, 0};

// The card area and the place in it of a card drawn at (x, y) by those origins; an area
// of -1 for a place where no card of the table lies.
struct CardSpot {
  int area = -1;  // a CardArea
  int index = 0;
};
constexpr CardSpot CardSpotAt(int x, int y) {
  for (int i = 0; i < 5; ++i)
    if (x == kBoardOrigin.x + kBoardOrigin.dx * i && y == kBoardOrigin.y + kBoardOrigin.dy * i)
      return {static_cast<int>(CardArea::Community), i};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const CardOrigin& o = kHoleCardOrigins[static_cast<size_t>(seat)];
    for (int i = 0; i < 4; ++i)
      if (x == o.x + o.dx * i && y == o.y + o.dy * i)
        return {static_cast<int>(SeatCardArea(static_cast<Seat>(seat))), i};
  }
  return {};
}
// Where card `index` of an area lies.
constexpr CardOrigin CardPlace(CardArea area, int index) {
  const CardOrigin& o =
      area == CardArea::Community ? kBoardOrigin : kHoleCardOrigins[static_cast<size_t>(area) - 1];
  return {o.x + o.dx * index, o.y + o.dy * index, o.dx, o.dy};
}

// The table's tiles (PaintBackground's choices) and card backs.
inline constexpr int kBackgroundCount = 4;

class TableView {
 public:
  virtual ~TableView() = default;

  virtual void SetLabelText(Label label, std::string_view text) = 0;
  virtual void SetLabelColor(Label label, LabelColor color) = 0;
  virtual void SetButtonEnabled(Button button, bool enabled) = 0;
  virtual void SetButtonCaption(Button button, std::string_view caption) = 0;

  // The edit fields `money` and `until` (Label::InitialCash, Label::Target) are written with
  // SetLabelText. The view is only told: the game keeps every control's state
  // (Game::controls()) and never reads a control back.

  // The selected item of a radio group, -1 for none; showing it never runs a handler.
  virtual void SelectItem(RadioGroup group, int item) = 0;

  // Position 1..5 of the spin control of the betting limits; showing it runs no handler.
  virtual void SetSpinPosition(int position) = 0;

  virtual void SetPanelVisible(bool visible) = 0;

  // Canvas. DrawCard draws picture n of the card list opaquely at (x, y) and then rounds
  // its corners; a picture number outside 0..53 draws nothing. PaintBackground fills the
  // client area with the tile of the given choice and makes it the brush that
  // ClearCardArea fills with; a choice outside 0..3 draws nothing.
  virtual void PaintBackground(int32_t choice) = 0;
  virtual void DrawCard(int x, int y, int32_t picture) = 0;
  virtual void ClearCardArea(CardArea area) = 0;

  // Modal boxes. ShowMessage has one OK button; Ask has Yes and No and returns true for
  // Yes; ShowError is the toolkit's error box.
  virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
  virtual bool Ask(std::string_view title, std::string_view text) = 0;
  virtual void ShowError(std::string_view text) = 0;

  // The rules window, shown modally.
  virtual void ShowRulesWindow() = 0;
};

}  // namespace flopwright
