// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/tracker_reader.h"

#include <memory>
#include <regex>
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

int64_t Seconds(const std::smatch& m, int first) {
  const auto n = [&](int i) { return std::stoll(m[first + i].str()); };
  return DaysFromCivil(n(0), n(1), n(2)) * 86400 + n(3) * 3600 + n(4) * 60 + n(5);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

std::vector<ReadHand> ReadTrackerText(const std::string& text, std::vector<std::string>& faults) {
  static const std::regex header(
      R"(PokerStars Hand #(\d+):  Omaha Limit \((\d+)/(\d+)\) - (\d{4})/(\d\d)/(\d\d) (\d{1,2}):(\d\d):(\d\d) UTC \[.* ET\])");
  static const std::regex table(
      R"(Table 'Flopwright' 8-max \(Play Money\) Seat #[1-8] is the button)");
  static const std::regex seat_line(R"(Seat ([1-8]): (\w+) \((-?\d+) in chips\))");
  static const std::regex blind(R"((\w+): posts (small|big) blind (\d+)( and is all-in)?)");
  static const std::regex quiet(R"((\w+): (checks|folds))");
  static const std::regex pays(R"((\w+): (calls|bets) (\d+)( and is all-in)?)");
  static const std::regex raises(R"((\w+): raises (\d+) to (\d+)( and is all-in)?)");
  static const std::regex street(R"(\*\*\* (FLOP|TURN|RIVER) \*\*\* \[([^\]]*)\](?: \[(\w\w)\])?)");
  static const std::regex dealt(R"(Dealt to You \[([^\]]*)\])");
  static const std::regex shows(R"((\w+): shows \[([^\]]*)\] \(.*\))");
  static const std::regex collected(R"((\w+) collected (\d+) from pot)");
  static const std::regex total(R"(Total pot (\d+) \| Rake 0)");
  static const std::regex board_line(R"(Board \[([^\]]*)\])");
  static const std::regex summary_seat(R"(Seat [1-8]: \w+.*)");

  std::vector<ReadHand> hands;
  std::istringstream in(text);
  ReadHand* hand = nullptr;
  bool in_summary = false;
  std::map<std::string, int64_t> on_street;  // as a tracker counts "raises X to Y"
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    std::smatch m;
    const auto fault = [&](const std::string& what) {
      faults.push_back("text line " + std::to_string(line_number) + ": " + what + ": " + line);
    };
    if (line.empty() || line.rfind("# ", 0) == 0) continue;
    if (std::regex_match(line, m, header)) {
      hand = &hands.emplace_back();
      hand->id = m[1];
      hand->utc_seconds = Seconds(m, 4);
      in_summary = false;
      on_street.clear();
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
    if (in_summary) {
      if (std::regex_match(line, m, total)) {
        hand->pot = std::stoll(m[1]);
      } else if (std::regex_match(line, m, board_line)) {
        if (Words(m[1]) != hand->board) fault("the summary's board is not the streets'");
      } else if (!std::regex_match(line, summary_seat)) {
        fault("not a summary line");
      }
    } else if (std::regex_match(line, table)) {
    } else if (std::regex_match(line, m, seat_line)) {
      hand->seat[m[2]] = std::stoi(m[1]);
      hand->stack[m[2]] = std::stoll(m[3]);
    } else if (std::regex_match(line, m, blind)) {
      put(m[1], std::stoll(m[3]));
    } else if (std::regex_match(line, m, quiet)) {
      if (!hand->seat.contains(m[1])) fault("a player not seated");
    } else if (std::regex_match(line, m, pays)) {
      put(m[1], std::stoll(m[3]));
    } else if (std::regex_match(line, m, raises)) {
      put(m[1], std::stoll(m[3]) - on_street[m[1]]);
    } else if (line == "*** HOLE CARDS ***" || line == "*** SHOW DOWN ***") {
    } else if (std::regex_match(line, m, street)) {
      std::vector<std::string> cards = Words(m[2]);
      if (m[1] == "FLOP") {
        if (cards.size() != 3 || !hand->board.empty()) fault("a flop out of place");
        hand->board = cards;
      } else {
        if (cards != hand->board || !m[3].matched) fault("a street that does not follow the board");
        hand->board.push_back(m[3]);
      }
      on_street.clear();
    } else if (std::regex_match(line, m, dealt)) {
      hand->dealt_to_you = Words(m[1]);
    } else if (std::regex_match(line, m, shows)) {
      hand->shown[m[1]] = Words(m[2]);
    } else if (std::regex_match(line, m, collected)) {
      hand->collected[m[1]] += std::stoll(m[2]);
    } else if (line == "*** SUMMARY ***") {
      in_summary = true;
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
  static const std::regex date(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)Z)");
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
    std::smatch m;
    const std::string when = h["start_date_utc"].text();
    if (std::regex_match(when, m, date)) {
      hand.utc_seconds = Seconds(m, 1);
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
