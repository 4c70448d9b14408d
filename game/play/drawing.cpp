// SPDX-License-Identifier: GPL-3.0-or-later
// The cards on the table: which card goes where, face up or face down. The view draws
// the pictures and rounds their corners.
#include "game/play/game.h"
#include "game/state/seat_lists.h"

namespace flopwright {

namespace {

constexpr bool IsFacePicture(int32_t picture) {
  return picture >= 0 && picture < 52;
}

}  // namespace

void Game::Redraw() const {
  view_.PaintBackground(state_.BackgroundChoice);
  ShowCards();
}

void Game::DrawCards() {
  TableState& s = state_;
  s.NoContest = s.Folded[Player] && OneComputerSeatLeft(s);
  ShowCards();
}

CardsOnTable CardsShownOn(const TableState& s) {
  CardsOnTable shown;
  const bool reveal = s.Street == Street::HandOver && !s.NoContest;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (s.Folded[seat] || s.Chips[seat] <= 0) continue;
    const bool face_up = seat == Player || reveal;
    // A back read from the file that names a card face must not show that face.
    if (!face_up && IsFacePicture(s.CardBackImage)) continue;
    auto& area = shown.area[static_cast<size_t>(SeatCardArea(static_cast<Seat>(seat)))];
    for (int i = 0; i < 4; ++i)
      area.picture[area.count++] = face_up ? Picture(s.HoleCards[seat][i]) : s.CardBackImage;
  }
  auto& board = shown.area[static_cast<size_t>(CardArea::Community)];
  const int on_board = BoardCardsShown(s.Street, s.NoContest);
  for (int j = 0; j < on_board; ++j) board.picture[board.count++] = Picture(s.Board[j]);
  return shown;
}

void Game::ShowCards() const {
  const CardsOnTable shown = CardsShownOn(state_);
  // Card i of every seat goes down before card i + 1 of any seat, then the board.
  for (int i = 0; i < 4; ++i) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const auto& area = shown.area[static_cast<size_t>(SeatCardArea(static_cast<Seat>(seat)))];
      if (i >= area.count) continue;
      const CardOrigin& o = kHoleCardOrigins[seat];
      view_.DrawCard(o.x + o.dx * i, o.y + o.dy * i, area.picture[i]);
    }
  }
  const auto& board = shown.area[static_cast<size_t>(CardArea::Community)];
  for (int j = 0; j < board.count; ++j)
    view_.DrawCard(kBoardOrigin.x + kBoardOrigin.dx * j, kBoardOrigin.y, board.picture[j]);
}

}  // namespace flopwright
