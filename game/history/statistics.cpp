// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history/statistics.h"

#include <charconv>
#include <type_traits>

#include "game/saturate.h"

namespace flopwright::stats {

namespace {

constexpr std::string_view kHeader =
    "# flopwright statistics 1: seat hands_dealt voluntary raised_preflop showdowns "
    "showdowns_won hands_won net_chips\n";

// The figures in their saved and JSON order.
constexpr std::array<int64_t SeatFigures::*, 7> kFields = {
    &SeatFigures::hands_dealt, &SeatFigures::voluntary,     &SeatFigures::raised_preflop,
    &SeatFigures::showdowns,   &SeatFigures::showdowns_won, &SeatFigures::hands_won,
    &SeatFigures::net_chips,
};
constexpr std::array<std::string_view, 7> kJsonNames = {
    "hands_dealt", "vpip", "pfr", "showdowns", "showdowns_won", "hands_won", "net_chips",
};

bool Consistent(const SeatFigures& f) {
  return f.hands_dealt >= 0 && f.voluntary >= 0 && f.raised_preflop >= 0 && f.showdowns >= 0 &&
         f.showdowns_won >= 0 && f.hands_won >= 0 && f.voluntary <= f.hands_dealt &&
         f.raised_preflop <= f.voluntary && f.showdowns <= f.hands_dealt &&
         f.showdowns_won <= f.showdowns && f.showdowns_won <= f.hands_won &&
         f.hands_won <= f.hands_dealt;
}

}  // namespace

SeatFigures& SeatFigures::operator+=(const SeatFigures& other) {
  // A file of ours may hold figures at the limits: the sum stops there, and saturated
  // counts stay consistent (each count that grows grows with hands_dealt).
  for (auto field : kFields) this->*field = SaturatingAdd64(this->*field, other.*field);
  return *this;
}

Figures& operator+=(Figures& total, const Figures& more) {
  for (size_t seat = 0; seat < total.size(); ++seat) total[seat] += more[seat];
  return total;
}

void Statistics::Tell(const play::Event& event) {
  if (std::holds_alternative<play::GameStarted>(event)) {
    this_game_ = {};
    chips_by_hand_.clear();
    in_hand_ = false;
  } else if (const auto* hand = std::get_if<play::HandStarted>(&event)) {
    // A point set between hands (the initial cash entered) gives way to the chips dealt with.
    if (chips_by_hand_.empty())
      chips_by_hand_.push_back(hand->chips);
    else
      chips_by_hand_.back() = hand->chips;
    in_hand_ = true;
    preflop_ = true;
    hand_ = {};
    chips_ = hand->chips;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (hand->chips[seat] > 0) hand_[seat].hands_dealt = 1;
  } else if (const auto* cash = std::get_if<play::InitialCashEntered>(&event)) {
    // Every seat holds the amount from now on, in the middle of a hand as well.
    if (in_hand_) {
      chips_.fill(cash->amount);
    } else if (!chips_by_hand_.empty()) {
      chips_by_hand_.back().fill(cash->amount);
    }
  } else if (!in_hand_) {
    return;
  } else if (const auto* blind = std::get_if<play::BlindPosted>(&event)) {
    hand_[blind->seat].net_chips -= blind->paid;
    chips_[blind->seat] = SaturatingSub(chips_[blind->seat], blind->paid);
  } else if (const auto* acted = std::get_if<play::SeatActed>(&event)) {
    SeatFigures& seat = hand_[acted->seat];
    seat.net_chips -= acted->paid;
    chips_[acted->seat] = SaturatingSub(chips_[acted->seat], acted->paid);
    if (preflop_ &&
        (acted->move == play::Move::Raise || (acted->move == play::Move::Call && acted->paid > 0)))
      seat.voluntary = 1;
    if (preflop_ && acted->move == play::Move::Raise) seat.raised_preflop = 1;
  } else if (std::holds_alternative<play::StreetOpened>(event)) {
    preflop_ = false;
  } else if (const auto* won = std::get_if<play::WonUncontested>(&event)) {
    hand_[won->seat].hands_won = 1;
    hand_[won->seat].net_chips += won->amount;
    chips_[won->seat] = SaturatingAdd(chips_[won->seat], won->amount);
    EndHand();
  } else if (const auto* held = std::get_if<play::ShowdownHeld>(&event)) {
    const bool contested = held->hand_count >= 2;
    if (contested) {
      for (int i = 0; i < held->hand_count; ++i) {
        const Seat seat = held->hands[static_cast<size_t>(i)].seat;
        hand_[seat].showdowns = 1;
        if (held->winner[seat]) hand_[seat].showdowns_won = 1;
      }
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!held->winner[seat]) continue;
      hand_[seat].hands_won = 1;
      if (held->paid_now) {
        const int32_t paid = SaturatingAdd(held->share, held->odd_chip[seat] ? 1 : 0);
        hand_[seat].net_chips += paid;
        chips_[seat] = SaturatingAdd(chips_[seat], paid);
      }
    }
    EndHand();
  }
}

void Statistics::EndHand() {
  in_hand_ = false;
  this_game_ += hand_;
  told_ += hand_;
  chips_by_hand_.push_back(chips_);
  if (hand_ended_) hand_ended_(hand_);
}

std::string FiguresText(const Figures& figures) {
  std::string text(kHeader);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    text += kSeatNames[static_cast<size_t>(seat)].name;
    for (auto field : kFields) {
      text += ' ';
      text += std::to_string(figures[static_cast<size_t>(seat)].*field);
    }
    text += '\n';
  }
  return text;
}

std::optional<Figures> ParseFiguresText(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  Figures figures{};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::string_view name = kSeatNames[static_cast<size_t>(seat)].name;
    if (!line.starts_with(name)) return std::nullopt;
    line.remove_prefix(name.size());
    SeatFigures& f = figures[static_cast<size_t>(seat)];
    for (auto field : kFields) {
      if (line.empty() || line.front() != ' ') return std::nullopt;
      line.remove_prefix(1);
      const auto [ptr, error] = std::from_chars(line.data(), line.data() + line.size(), f.*field);
      if (error != std::errc() || ptr == line.data()) return std::nullopt;
      line.remove_prefix(static_cast<size_t>(ptr - line.data()));
    }
    if (!line.empty() || !Consistent(f)) return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  return figures;
}

std::string FiguresJson(const Figures& figures) {
  std::string json = "{\n";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    json += "  \"";
    json += kSeatNames[static_cast<size_t>(seat)].name;
    json += "\": {";
    for (size_t i = 0; i < kFields.size(); ++i) {
      json += i == 0 ? "\"" : ", \"";
      json += kJsonNames[i];
      json += "\": ";
      json += std::to_string(figures[static_cast<size_t>(seat)].*kFields[i]);
    }
    json += seat + 1 < kSeatCount ? "},\n" : "}\n";
  }
  json += "}\n";
  return json;
}

}  // namespace flopwright::stats
