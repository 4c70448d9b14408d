// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/tracker_reader.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <variant>

namespace flopwright::testing {

namespace {

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

namespace {

// Small matchers over a line, each taking what it matched off its front.
bool Take(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

bool TakeNumber(std::string_view& s, int64_t& n) {
  std::size_t i = s.starts_with('-') ? 1 : 0;
  const std::size_t digits = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i == digits) return false;
  n = std::stoll(std::string(s.substr(0, i)));
  s.remove_prefix(i);
  return true;
}

// A name: letters only, as the seats are named.
bool TakeName(std::string_view& s, std::string& name) {
  std::size_t i = 0;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
  if (i == 0) return false;
  name = std::string(s.substr(0, i));
  s.remove_prefix(i);
  return true;
}

// "[Ah Kd]" at the front, as its cards.
bool TakeCards(std::string_view& s, std::vector<std::string>& cards) {
  if (!Take(s, "[")) return false;
  const std::size_t close = s.find(']');
  if (close == std::string_view::npos) return false;
  cards = Words(std::string(s.substr(0, close)));
  s.remove_prefix(close + 1);
  return true;
}

// "2020/01/01 0:00:00" as seconds since 1970.
bool TakeSiteTime(std::string_view& s, int64_t& seconds) {
  int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  if (!TakeNumber(s, y) || !Take(s, "/") || !TakeNumber(s, mo) || !Take(s, "/") ||
      !TakeNumber(s, d) || !Take(s, " ") || !TakeNumber(s, h) || !Take(s, ":") ||
      !TakeNumber(s, mi) || !Take(s, ":") || !TakeNumber(s, se))
    return false;
  seconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + se;
  return true;
}

// What is left of an action line after its amount: nothing, or that the seat is all-in.
bool Ends(std::string_view s) {
  return s.empty() || s == " and is all-in";
}

}  // namespace

std::vector<ReadHand> ReadTrackerText(const std::string& text, std::vector<std::string>& faults) {
  std::vector<ReadHand> hands;
  std::istringstream in(text);
  ReadHand* hand = nullptr;
  bool in_summary = false;
  std::map<std::string, int64_t> on_street;  // as a tracker counts "raises X to Y"
  int line_number = 0;
  for (std::string whole; std::getline(in, whole);) {
    ++line_number;
    const auto fault = [&](const std::string& what) {
      faults.push_back("text line " + std::to_string(line_number) + ": " + what + ": " + whole);
    };
    std::string_view s = whole;
    if (s.empty() || s.starts_with("# ")) continue;
    int64_t a = 0;
    int64_t b = 0;
    if (Take(s, "PokerStars Hand #")) {
      hand = &hands.emplace_back();
      in_summary = false;
      on_street.clear();
      int64_t id = 0;
      if (!TakeNumber(s, id) || !Take(s, ":  Omaha Limit (") || !TakeNumber(s, a) ||
          !Take(s, "/") || !TakeNumber(s, b) || !Take(s, ") - ") ||
          !TakeSiteTime(s, hand->utc_seconds) || !Take(s, " UTC [") || !s.ends_with(" ET]"))
        fault("not a hand's header");
      hand->id = std::to_string(id);
      continue;
    }
    if (hand == nullptr) {
      fault("before the first hand");
      continue;
    }
    const auto put = [&](const std::string& who, int64_t amount) {
      if (!hand->seat.contains(who)) fault("a player not seated");
      hand->put_in[who] += amount;
      on_street[who] += amount;
    };
    std::string name;
    std::vector<std::string> cards;
    if (in_summary) {
      if (Take(s, "Total pot ")) {
        if (!TakeNumber(s, hand->pot) || s != " | Rake 0") fault("not a total");
      } else if (Take(s, "Board ")) {
        if (!TakeCards(s, cards) || cards != hand->board)
          fault("the summary's board is not the streets'");
      } else if (!Take(s, "Seat ") || !TakeNumber(s, a) || !Take(s, ": ") || !TakeName(s, name)) {
        fault("not a summary line");
      }
      continue;
    }
    if (Take(s, "Table 'Flopwright' 8-max (Play Money) Seat #")) {
      if (!TakeNumber(s, a) || s != " is the button") fault("not the table line");
    } else if (Take(s, "Seat ")) {
      if (!TakeNumber(s, a) || !Take(s, ": ") || !TakeName(s, name) || !Take(s, " (") ||
          !TakeNumber(s, b) || s != " in chips)") {
        fault("not a seat");
      } else {
        hand->seat[name] = static_cast<int>(a);
        hand->stack[name] = b;
      }
    } else if (s == "*** HOLE CARDS ***" || s == "*** SHOW DOWN ***") {
    } else if (s == "*** SUMMARY ***") {
      in_summary = true;
    } else if (Take(s, "*** ")) {
      const bool flop = Take(s, "FLOP *** ");
      const bool later = !flop && (Take(s, "TURN *** ") || Take(s, "RIVER *** "));
      if (!flop && !later) {
        fault("not a street");
      } else if (!TakeCards(s, cards)) {
        fault("a street without its cards");
      } else if (flop) {
        if (cards.size() != 3 || !hand->board.empty() || !s.empty()) fault("a flop out of place");
        hand->board = cards;
      } else {
        std::vector<std::string> card;
        if (cards != hand->board || !Take(s, " ") || !TakeCards(s, card) || card.size() != 1 ||
            !s.empty()) {
          fault("a street that does not follow the board");
        } else {
          hand->board.push_back(card[0]);
        }
      }
      on_street.clear();
    } else if (Take(s, "Dealt to You ")) {
      if (!TakeCards(s, hand->dealt_to_you) || !s.empty()) fault("not your cards");
    } else if (!TakeName(s, name)) {
      fault("not a line of the format");
    } else if (Take(s, " collected ")) {
      if (!TakeNumber(s, a) || s != " from pot") fault("not a collection");
      hand->collected[name] += a;
    } else if (!Take(s, ": ")) {
      fault("not a line of the format");
    } else if (Take(s, "posts small blind ") || Take(s, "posts big blind ") || Take(s, "calls ") ||
               Take(s, "bets ")) {
      if (!TakeNumber(s, a) || !Ends(s)) fault("not an amount");
      put(name, a);
    } else if (Take(s, "raises ")) {
      if (!TakeNumber(s, a) || !Take(s, " to ") || !TakeNumber(s, b) || !Ends(s))
        fault("not a raise");
      put(name, b - on_street[name]);
    } else if (s == "checks" || s == "folds") {
      if (!hand->seat.contains(name)) fault("a player not seated");
    } else if (Take(s, "shows ")) {
      if (!TakeCards(s, cards) || !s.starts_with(" (") || !s.ends_with(")")) fault("not a show");
      hand->shown[name] = cards;
    } else {
      fault("not a line of the format");
    }
  }
  return hands;
}

// --- a small JSON reader --------------------------------------------------------------

namespace {

struct Json;
using JsonObject = std::map<std::string, Json>;
using JsonArray = std::vector<Json>;
struct Json {
  std::variant<std::nullptr_t, bool, int64_t, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value;
  const Json& operator[](const std::string& key) const {
    static const Json none;
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value);
    if (object == nullptr) return none;
    const auto it = (*object)->find(key);
    return it == (*object)->end() ? none : it->second;
  }
  const JsonArray& items() const {
    static const JsonArray none;
    const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value);
    return array == nullptr ? none : **array;
  }
  int64_t number() const {
    const auto* n = std::get_if<int64_t>(&value);
    return n == nullptr ? -999999 : *n;
  }
  std::string text() const {
    const auto* s = std::get_if<std::string>(&value);
    return s == nullptr ? "" : *s;
  }
  bool is_object() const { return std::holds_alternative<std::shared_ptr<JsonObject>>(value); }
};

class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : text_(text) {}
  bool AtEnd() {
    Skip();
    return pos_ >= text_.size();
  }
  bool Parse(Json& out) {
    Skip();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      auto object = std::make_shared<JsonObject>();
      Skip();
      if (Peek('}')) {
        out.value = object;
        return true;
      }
      do {
        Json key;
        Skip();
        if (!ParseString(key)) return false;
        Skip();
        if (!Peek(':')) return false;
        if (!Parse((*object)[key.text()])) return false;
        Skip();
      } while (Peek(','));
      if (!Peek('}')) return false;
      out.value = object;
      return true;
    }
    if (c == '[') {
      ++pos_;
      auto array = std::make_shared<JsonArray>();
      Skip();
      if (Peek(']')) {
        out.value = array;
        return true;
      }
      do {
        if (!Parse(array->emplace_back())) return false;
        Skip();
      } while (Peek(','));
      if (!Peek(']')) return false;
      out.value = array;
      return true;
    }
    if (c == '"') return ParseString(out);
    if (text_.compare(pos_, 4, "true") == 0) {
      pos_ += 4;
      out.value = true;
      return true;
    }
    if (text_.compare(pos_, 5, "false") == 0) {
      pos_ += 5;
      out.value = false;
      return true;
    }
    if (text_.compare(pos_, 4, "null") == 0) {
      pos_ += 4;
      out.value = nullptr;
      return true;
    }
    std::size_t end = pos_;
    if (end < text_.size() && text_[end] == '-') ++end;
    while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
    if (end == pos_) return false;
    out.value = std::stoll(text_.substr(pos_, end - pos_));
    pos_ = end;
    return true;
  }

 private:
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool Peek(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool ParseString(Json& out) {
    if (!Peek('"')) return false;
    std::string s;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') {
        ++pos_;
        if (pos_ >= text_.size()) return false;
        if (text_[pos_] == 'u') {
          s += static_cast<char>(std::stoi(text_.substr(pos_ + 1, 4), nullptr, 16));
          pos_ += 4;
        } else {
          s += text_[pos_];
        }
      } else {
        s += text_[pos_];
      }
      ++pos_;
    }
    if (!Peek('"')) return false;
    out.value = s;
    return true;
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

std::vector<std::string> CardsOf(const Json& array) {
  std::vector<std::string> out;
  for (const Json& card : array.items()) out.push_back(card.text());
  return out;
}

}  // namespace

std::vector<ReadHand> ReadOpenHandHistory(const std::string& text,
                                          std::vector<std::string>& faults) {
  std::vector<ReadHand> hands;
  JsonParser parser(text);
  while (!parser.AtEnd()) {
    Json wrapper;
    if (!parser.Parse(wrapper)) {
      faults.push_back("ohh: not JSON after hand " + std::to_string(hands.size()));
      break;
    }
    const Json& h = wrapper["ohh"];
    if (!h.is_object()) {
      faults.push_back("ohh: an object without \"ohh\"");
      continue;
    }
    ReadHand& hand = hands.emplace_back();
    hand.id = h["game_number"].text();
    if (h["spec_version"].text().empty() || h["game_type"].text() != "Omaha" ||
        h["bet_limit"]["bet_type"].text() != "FL" || h["table_size"].number() != 8)
      faults.push_back("ohh " + hand.id + ": not a fixed-limit Omaha hand at 8 seats");
    const std::string when = h["start_date_utc"].text();
    int y = 0, mo = 0, d = 0, hh = 0, mi = 0, se = 0;
    char zone = 0;
    if (std::sscanf(when.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &hh, &mi, &se, &zone) ==
            7 &&
        zone == 'Z' && when.size() == 20) {
      hand.utc_seconds = DaysFromCivil(y, mo, d) * 86400 + hh * 3600 + mi * 60 + se;
    } else {
      faults.push_back("ohh " + hand.id + ": start_date_utc " + when);
    }
    std::map<int64_t, std::string> names;
    for (const Json& p : h["players"].items()) {
      const std::string name = p["name"].text();
      names[p["id"].number()] = name;
      hand.seat[name] = static_cast<int>(p["seat"].number());
      hand.stack[name] = p["starting_stack"].number();
    }
    const auto who = [&](const Json& action) {
      const auto it = names.find(action["player_id"].number());
      if (it != names.end()) return it->second;
      faults.push_back("ohh " + hand.id + ": an action of no player");
      return std::string("?");
    };
    for (const Json& round : h["rounds"].items()) {
      for (const std::string& card : CardsOf(round["cards"])) hand.board.push_back(card);
      for (const Json& action : round["actions"].items()) {
        const std::string kind = action["action"].text();
        if (kind == "Dealt Cards") {
          hand.dealt_to_you = CardsOf(action["cards"]);
        } else if (kind == "Shows Cards") {
          hand.shown[who(action)] = CardsOf(action["cards"]);
        } else if (kind == "Post SB" || kind == "Post BB" || kind == "Call" || kind == "Bet" ||
                   kind == "Raise") {
          hand.put_in[who(action)] += action["amount"].number();
        } else if (kind != "Check" && kind != "Fold") {
          faults.push_back("ohh " + hand.id + ": action " + kind);
        }
      }
    }
    for (const Json& pot : h["pots"].items()) {
      hand.pot += pot["amount"].number();
      for (const Json& win : pot["player_wins"].items())
        hand.collected[who(win)] += win["win_amount"].number();
    }
  }
  return hands;
}

}  // namespace flopwright::testing
