// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/history/history_text.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/ports/hand_clock.h"
#include "game/state/card_text.h"
#include "game/state/decimal.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright::play {

namespace {

// Columns of a seat's line: the name, the move, the amount and the pot, right-aligned.
constexpr std::size_t kIndent = 2;
constexpr std::size_t kMoveColumn = 12;
constexpr std::size_t kChipsEnd = 18;  // the chips of the seat list end here
constexpr std::size_t kAmountEnd = 31;
constexpr std::size_t kPotColumn = 34;
constexpr std::size_t kPotEnd = 44;
constexpr std::size_t kNoteColumn = 46;
// Cards of the hand list and the showdown, and the showdown's best hand and name.
constexpr std::size_t kCardColumn = 21;
constexpr std::size_t kBestColumn = 12 + 17;
constexpr std::size_t kNameColumn = kBestColumn + 22;
constexpr std::size_t kCardCell = 3;  // "10♦" is the widest card

std::size_t Columns(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string_view Who(Seat seat) {
  return kSeatNames[static_cast<size_t>(seat)].subject;
}

// The verb as the seat's subject takes it: "You call", "Freak calls".
std::string Verb(Seat seat, std::string_view verb) {
  std::string out(verb);
  if (seat != Player) out += 's';
  return out;
}

std::string Chips(int64_t n) {
  return ChipsText(n);
}

}  // namespace

class HistoryText::Line {
 public:
  explicit Line(LineKind kind = LineKind::Entry) : kind_(kind) {}

  Line& Text(std::string_view text) {
    text_ += text;
    columns_ += Columns(text);
    return *this;
  }
  Line& Number(int64_t n) { return Text(std::to_string(n)); }
  // Spaces up to the column (at least one once the line holds text).
  Line& At(std::size_t column) {
    if (columns_ > 0 && columns_ >= column) return Text(" ");
    while (columns_ < column) Text(" ");
    return *this;
  }
  // `text` ending at the column.
  Line& EndingAt(std::size_t column, std::string_view text) {
    const std::size_t width = Columns(text);
    At(column > width ? column - width : 0);
    return Text(text);
  }
  Line& CardOf(Card c) {
    const std::string sign = CardSign(c);
    // The marks are small numbers; a card past them is left as plain text.
    if (IsRealCard(c) && columns_ <= UINT16_MAX && cards_.size() < UINT8_MAX)
      cards_.push_back({static_cast<uint16_t>(columns_), static_cast<uint8_t>(Columns(sign)),
                        static_cast<uint8_t>(c.suit)});
    return Text(sign);
  }
  // Cards in cells of one width, so that the columns after them line up.
  template <typename Cards>
  Line& CardCells(const Cards& cards) {
    bool first = true;
    for (const Card& c : cards) {
      if (!first) Text(" ");
      first = false;
      const std::size_t start = columns_;
      CardOf(c);
      while (columns_ < start + kCardCell) Text(" ");
    }
    return *this;
  }
  template <typename Cards>
  Line& CardList(const Cards& cards, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) Text(" ");
      CardOf(cards[i]);
    }
    return *this;
  }
  Line& Yours(bool yours = true) {
    yours_ = yours;
    return *this;
  }
  Line& Winner() {
    winner_ = true;
    return *this;
  }

  // The finished line, pointing into this builder.
  HistoryLine Done() {
    // No trailing spaces: the columns are padding only.
    while (!text_.empty() && text_.back() == ' ') {
      text_.pop_back();
      --columns_;
    }
    return {text_, kind_, yours_, winner_, cards_, nullptr};
  }
  std::size_t Width() const { return columns_; }

 private:
  std::string text_;
  std::vector<CardSpan> cards_;
  LineKind kind_ = LineKind::Entry;
  bool yours_ = false;
  bool winner_ = false;
  std::size_t columns_ = 0;
};

namespace {

constexpr uint8_t kKindMask = 0x07;
constexpr uint8_t kYoursFlag = 0x08;
constexpr uint8_t kWinnerFlag = 0x10;

// A packed line: its text's length (4 bytes), its cards and flags (a byte each), its card
// marks and its text, padded to an even size so that every line's marks stay aligned.
constexpr std::size_t kPackedHead = 6;
static_assert(alignof(CardSpan) <= 2);

// zlib's default level: about a ninth of the text's size, some 4 ms a block off the
// window's thread.
constexpr int kPackLevel = Z_DEFAULT_COMPRESSION;

HistoryLine LineFrom(const char* record, uint32_t length, uint8_t cards, uint8_t flags,
                     std::shared_ptr<const void> keep) {
  const auto* spans = reinterpret_cast<const CardSpan*>(record);
  const char* text = record + cards * sizeof(CardSpan);
  return {std::string_view(text, length),
          static_cast<LineKind>(flags & kKindMask),
          (flags & kYoursFlag) != 0,
          (flags & kWinnerFlag) != 0,
          std::span<const CardSpan>(spans, cards),
          std::move(keep)};
}

}  // namespace

// Compresses whole blocks of lines on a thread of its own, so that no click waits for it.
// A block's entries and records are complete when it is handed over and are neither
// changed nor freed until its packed form has been taken back.
class HistoryText::Packer {
 public:
  Packer() : thread_([this] { Work(); }) {}
  ~Packer() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;

  void Pack(const Entry* entries) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(entries);
    }
    wake_.notify_one();
  }
  bool HasPacked() const { return has_packed_.load(std::memory_order_acquire); }
  void WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty(); });
  }
  // The blocks packed since the last call, oldest first; an empty one could not be packed.
  std::vector<PackedBlock> TakePacked() {
    const std::lock_guard<std::mutex> lock(mutex_);
    has_packed_.store(false, std::memory_order_relaxed);
    return std::exchange(packed_, {});
  }

 private:
  void Work() {
    std::vector<unsigned char> lines;
    for (;;) {
      const Entry* entries = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        entries = jobs_.front();
      }
      PackedBlock block = PackBlock(entries, lines);
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.pop_front();
        packed_.push_back(std::move(block));
        has_packed_.store(true, std::memory_order_release);
      }
      idle_.notify_all();
    }
  }

  static PackedBlock PackBlock(const Entry* entries, std::vector<unsigned char>& lines) {
    lines.clear();
    for (std::size_t i = 0; i < kEntryBlock; ++i) {
      const Entry& entry = entries[i];
      unsigned char head[kPackedHead];
      std::memcpy(head, &entry.length, sizeof entry.length);
      head[4] = entry.cards;
      head[5] = entry.flags;
      lines.insert(lines.end(), head, head + kPackedHead);
      const auto* record = reinterpret_cast<const unsigned char*>(entry.record);
      lines.insert(lines.end(), record, record + entry.cards * sizeof(CardSpan) + entry.length);
      if ((entry.length & 1) != 0) lines.push_back(0);
    }
    PackedBlock block;
    uLongf size = compressBound(static_cast<uLong>(lines.size()));
    std::vector<unsigned char> out(size);
    if (compress2(out.data(), &size, lines.data(), static_cast<uLong>(lines.size()), kPackLevel) !=
        Z_OK) {
      return block;
    }
    block.bytes = std::make_unique<unsigned char[]>(size);
    std::copy(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size), block.bytes.get());
    block.size = static_cast<uint32_t>(size);
    block.unpacked_size = static_cast<uint32_t>(lines.size());
    return block;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<const Entry*> jobs_;  // the front one is being packed
  std::vector<PackedBlock> packed_;
  std::atomic<bool> has_packed_{false};
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

struct HistoryText::DecodedBlock {
  std::unique_ptr<unsigned char[]> bytes;
  std::array<uint32_t, kEntryBlock> at{};  // where each line starts in bytes
};

HistoryText::HistoryText() = default;
HistoryText::~HistoryText() = default;

void HistoryText::Tell(const Event& event) {
  std::visit([this](const auto& e) { On(e); }, event);
}

HistoryLine HistoryText::line(std::size_t index) const {
  if (index >= PackedLines()) return RecentLine(index);
  std::shared_ptr<const DecodedBlock> block = Decoded(index / kEntryBlock);
  const auto* record =
      reinterpret_cast<const char*>(block->bytes.get()) + block->at[index % kEntryBlock];
  uint32_t length = 0;
  std::memcpy(&length, record, sizeof length);
  const auto cards = static_cast<uint8_t>(record[4]);
  const auto flags = static_cast<uint8_t>(record[5]);
  return LineFrom(record + kPackedHead, length, cards, flags, std::move(block));
}

HistoryLine HistoryText::RecentLine(std::size_t index) const {
  const Entry& entry = EntryAt(index);
  const std::size_t block = (entry.block - first_record_block_) & 0xFFFF;
  return LineFrom(entry.record, entry.length, entry.cards, entry.flags,
                  record_blocks_[block].bytes);
}

std::shared_ptr<const HistoryText::DecodedBlock> HistoryText::Decoded(std::size_t block) const {
  ++reads_;
  KeptDecoded* oldest = &decoded_[0];
  for (KeptDecoded& kept : decoded_) {
    if (kept.block == block && kept.decoded) {
      kept.used = reads_;
      return kept.decoded;
    }
    if (kept.used < oldest->used) oldest = &kept;
  }
  const PackedBlock& packed = packed_[block];
  auto decoded = std::make_shared<DecodedBlock>();
  decoded->bytes = std::make_unique<unsigned char[]>(packed.unpacked_size);
  uLongf size = packed.unpacked_size;
  // Only a store that memory has corrupted fails to decode: nothing can be shown of it.
  if (uncompress(decoded->bytes.get(), &size, packed.bytes.get(), packed.size) != Z_OK ||
      size != packed.unpacked_size) {
    std::abort();
  }
  std::size_t at = 0;
  for (uint32_t& start : decoded->at) {
    start = static_cast<uint32_t>(at);
    uint32_t length = 0;
    std::memcpy(&length, decoded->bytes.get() + at, sizeof length);
    const std::size_t cards = decoded->bytes[at + 4];
    at += kPackedHead + cards * sizeof(CardSpan) + length + (length & 1);
  }
  *oldest = {block, std::move(decoded), reads_};
  return oldest->decoded;
}

std::string HistoryText::Text() const {
  std::string out;
  out.reserve(text_bytes_ + count_);
  for (std::size_t i = 0; i < count_; ++i) {
    out += line(i).text;
    out += '\n';
  }
  return out;
}

std::size_t HistoryText::StoredBytes() const {
  return record_bytes_ + entry_blocks_.size() * kEntryBlock * sizeof(Entry) + packed_bytes_ +
         record_blocks_.capacity() * sizeof(record_blocks_[0]) +
         entry_blocks_.capacity() * sizeof(entry_blocks_[0]) +
         packed_.capacity() * sizeof(packed_[0]);
}

std::pair<char*, std::size_t> HistoryText::Allocate(std::size_t bytes) {
  // Records start where a CardSpan may.
  constexpr std::size_t kAlign = alignof(CardSpan);
  bytes = (bytes + kAlign - 1) / kAlign * kAlign;
  if (bytes > record_room_ || filling_block_ == SIZE_MAX) {
    // A record larger than a block gets a block of its own; the newest block stays in use.
    const std::size_t size = std::max(bytes, kRecordBlock);
    record_blocks_.push_back({std::shared_ptr<char[]>(new char[size]), size, count_});
    record_bytes_ += size;
    char* block = record_blocks_.back().bytes.get();
    const std::size_t number = first_record_block_ + record_blocks_.size() - 1;
    if (size > kRecordBlock) return {block, number};
    record_free_ = block;
    record_room_ = size;
    filling_block_ = number;
  }
  char* at = record_free_;
  record_free_ += bytes;
  record_room_ -= bytes;
  return {at, filling_block_};
}

void HistoryText::Store(const HistoryLine& line, std::size_t columns) {
  if (count_ % kEntryBlock == 0) entry_blocks_.push_back(std::make_unique<Entry[]>(kEntryBlock));
  const std::size_t card_bytes = line.cards.size() * sizeof(CardSpan);
  const auto [record, block] = Allocate(card_bytes + line.text.size());
  std::uninitialized_copy(line.cards.begin(), line.cards.end(),
                          reinterpret_cast<CardSpan*>(record));
  std::copy(line.text.begin(), line.text.end(), record + card_bytes);
  record_blocks_[block - first_record_block_].last_line = count_;
  Entry& entry = entry_blocks_.back()[count_ % kEntryBlock];
  entry.record = record;
  entry.length = static_cast<uint32_t>(line.text.size());
  entry.cards = static_cast<uint8_t>(line.cards.size());
  entry.flags = static_cast<uint8_t>(static_cast<uint8_t>(line.kind) & kKindMask) |
                (line.yours ? kYoursFlag : 0) | (line.winner ? kWinnerFlag : 0);
  entry.block = static_cast<uint16_t>(block);
  if (columns > widest_columns_) {
    widest_columns_ = columns;
    widest_ = count_;
  }
  ++count_;
  text_bytes_ += line.text.size();
  PackOlderLines();
}

void HistoryText::FinishPacking() {
  if (!packer_) return;
  packer_->WaitUntilIdle();
  PackOlderLines();
}

void HistoryText::PackOlderLines() {
  if (packing_failed_) return;
  // A block goes to the packer once its newest line is kRecentLines behind the newest.
  if (count_ >= blocks_to_packer_ * kEntryBlock + kEntryBlock + kRecentLines) {
    try {
      if (!packer_) packer_ = std::make_unique<Packer>();
      packer_->Pack(entry_blocks_[blocks_to_packer_ - packed_.size()].get());
      ++blocks_to_packer_;
    } catch (const std::exception&) {
      // No thread or no memory for one: the lines stay as they are, as they always could.
      packing_failed_ = true;
      return;
    }
  }
  if (!packer_ || !packer_->HasPacked()) return;
  for (PackedBlock& block : packer_->TakePacked()) {
    if (!block.bytes) {
      // Out of memory on the way: the lines stay as they are, and nothing more is packed.
      packing_failed_ = true;
      return;
    }
    // A whole block: its lines are read from the packed form from now on.
    packed_bytes_ += block.size;
    packed_.push_back(std::move(block));
    entry_blocks_.erase(entry_blocks_.begin());
    while (!record_blocks_.empty() && first_record_block_ != filling_block_ &&
           record_blocks_.front().last_line < PackedLines()) {
      record_bytes_ -= record_blocks_.front().size;
      record_blocks_.erase(record_blocks_.begin());
      ++first_record_block_;
    }
  }
}

void HistoryText::Add(Line line) {
  const HistoryLine done = line.Done();
  Store(done, line.Width());
  if (line_added_) line_added_(this->line(count_ - 1));
}

void HistoryText::Blank() {
  Add(Line(LineKind::Blank));
}

void HistoryText::On(const GameStarted& e) {
  if (e.new_game && hand_open_)
    Add(std::move(Line().At(kIndent).Text("New game: this hand is left unfinished")));
  hand_open_ = false;
  if (count_ > 0) Blank();
  ++game_;
  hand_ = 0;
  initial_cash_ = e.initial_cash;
  target_ = e.target;
  Line heading(LineKind::GameHeading);
  heading.Text("Game ").Number(game_);
  if (e.new_game) {
    heading.Text(" (New game): every seat starts with ").Text(Chips(e.initial_cash));
  } else {
    heading.Text(": initial cash ").Number(e.initial_cash);
  }
  heading.Text("; the first to hold ").Number(initial_cash_ + target_).Text(" wins");
  Add(std::move(heading));
  Line options;
  options.Text("AI level ");
  options.Text(e.ai_level >= 0 && e.ai_level < static_cast<int>(kLevelNames.size())
                   ? kLevelNames[static_cast<size_t>(e.ai_level)]
                   : std::string_view("unknown"));
  options.Text(", limits ").Number(e.small_bet).Text("/").Number(e.big_bet);
  Add(std::move(options));
}

void HistoryText::On(const HandStarted& e) {
  Blank();
  ++hand_;
  hand_open_ = true;
  Line heading(LineKind::HandHeading);
  heading.Text("Hand ").Number(hand_);
  heading.Text("   limits ").Number(e.small_bet).Text("/").Number(e.big_bet);
  heading.Text("   button: ").Text(Who(DealerSeat(e.big_blind)));
  // The id and time a tracker's export gives the hand, so that the two can be matched.
  heading.Text("   #").Text(std::to_string(e.hand_id));
  heading.Text("   ").Text(DateTimeText(UtcTimeOf(e.dealt_at_ms))).Text(" UTC");
  Add(std::move(heading));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    Line line;
    line.Yours(seat == Player).At(kIndent).Text(Who(static_cast<Seat>(seat)));
    line.EndingAt(kChipsEnd, std::to_string(e.chips[static_cast<size_t>(seat)]));
    if (e.chips[static_cast<size_t>(seat)] <= 0) {
      line.At(kCardColumn).Text("out: no chips");
      // The human's cards are dealt all the same, and the human is told them.
      if (seat == Player) line.Text("  ").CardCells(e.your_cards);
    } else if (seat == Player) {
      line.At(kCardColumn).CardCells(e.your_cards);
    }
    Add(std::move(line));
  }
  if (e.pot > 0)
    Add(std::move(Line()
                      .At(kIndent)
                      .Text("The pot of ")
                      .Number(e.pot)
                      .Text(" from the last hand is in this hand's pot")));
  Add(std::move(Line(LineKind::StreetHeading).Text("Blinds")));
}

void HistoryText::On(const BlindPosted& e) {
  Line line;
  line.Yours(e.seat == Player).At(kIndent).Text(Who(e.seat));
  line.At(kMoveColumn).Text(e.big ? "big blind" : "small blind");
  line.EndingAt(kAmountEnd, std::to_string(e.paid));
  line.At(kPotColumn).Text("pot").EndingAt(kPotEnd, std::to_string(e.pot));
  if (e.paid == 0) line.At(kNoteColumn).Text("no chips to pay with");
  if (e.out_of_chips) line.At(kNoteColumn).Text("no chips left: out of the hand");
  Add(std::move(line));
  if (e.big) Add(std::move(Line(LineKind::StreetHeading).Text(StreetName(Street::PreFlop))));
}

void HistoryText::On(const SeatActed& e) {
  static constexpr std::string_view kVerbs[] = {"check", "call", "raise", "fold"};
  Line line;
  line.Yours(e.seat == Player).At(kIndent).Text(Who(e.seat));
  line.At(kMoveColumn).Text(Verb(e.seat, kVerbs[static_cast<int>(e.move)]));
  if (e.move == Move::Call || e.move == Move::Raise)
    line.EndingAt(kAmountEnd, std::to_string(e.paid));
  line.At(kPotColumn).Text("pot").EndingAt(kPotEnd, std::to_string(e.pot));
  if (e.cannot_pay) line.At(kNoteColumn).Text("cannot pay the whole bet");
  if (e.out_of_chips) line.At(kNoteColumn).Text("no chips left: out of the hand");
  Add(std::move(line));
}

void HistoryText::On(const StreetOpened& e) {
  const std::string_view name = StreetName(e.street);
  Line line(LineKind::StreetHeading);
  line.Text(name).At(8).CardList(e.board, static_cast<std::size_t>(e.shown));
  Add(std::move(line));
}

void HistoryText::On(const ShowdownHeld& e) {
  hand_open_ = false;
  if (e.hand_count > 0) {
    Line heading(LineKind::StreetHeading);
    heading.Text(kShowdownName)
        .At(kMoveColumn)
        .CardList(e.board, static_cast<std::size_t>(e.board_shown));
    Add(std::move(heading));
    for (int i = 0; i < e.hand_count; ++i) {
      const ShownHand& h = e.hands[static_cast<size_t>(i)];
      Line line;
      line.Yours(h.seat == Player).At(kIndent).Text(Who(h.seat));
      line.At(kMoveColumn).CardCells(h.hole);
      line.At(kBestColumn).CardList(h.best.hole, 2).Text(" + ").CardList(h.best.board, 3);
      line.At(kNameColumn).Text(FullHandName(h.best.value, h.best.counted));
      Add(std::move(line));
    }
  }
  if (e.carried) {
    Add(std::move(Line()
                      .At(kIndent)
                      .Text("Nobody is left in the hand; the pot of ")
                      .Number(e.pot)
                      .Text(" goes to the next hand")));
    return;
  }
  if (e.winners == 0) return;  // paid before the showdown: the uncontested win told it
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!e.winner[static_cast<size_t>(seat)]) continue;
    const auto who = static_cast<Seat>(seat);
    Line line;
    line.Yours(who == Player).Winner().At(kIndent).Text(Who(who)).Text(" ").Text(Verb(who, "win"));
    if (e.paid_now) {
      line.Text(" ").Text(
          Chips(SaturatingAdd(e.share, e.odd_chip[static_cast<size_t>(seat)] ? 1 : 0)));
      if (e.no_contest) line.Text(": every other seat has folded");
    } else {
      line.Text(": the pot was paid when the last computer seat folded");
    }
    Add(std::move(line));
  }
  if (e.paid_now && e.winners > 1) {
    Line split;
    split.At(kIndent)
        .Text("The pot of ")
        .Number(e.pot)
        .Text(" is split ")
        .Number(e.winners)
        .Text(" ways");
    if (e.left_over > 0) {
      // Who got the chips that do not divide: "the odd chip goes to Freak", "the 2 odd chips
      // go to you and Geek".
      std::vector<std::string_view> takers;
      for (int seat = 0; seat < kSeatCount; ++seat)
        if (e.odd_chip[static_cast<size_t>(seat)])
          takers.push_back(seat == Player ? "you" : Who(static_cast<Seat>(seat)));
      if (e.left_over == 1) {
        split.Text("; the odd chip goes to ");
      } else {
        split.Text("; the ").Number(e.left_over).Text(" odd chips go to ");
      }
      for (size_t i = 0; i < takers.size(); ++i) {
        if (i > 0) split.Text(i + 1 == takers.size() ? " and " : ", ");
        split.Text(takers[i]);
      }
    }
    Add(std::move(split));
  }
}

void HistoryText::On(const WonUncontested& e) {
  hand_open_ = false;
  Line line;
  line.Yours(e.seat == Player)
      .Winner()
      .At(kIndent)
      .Text(Who(e.seat))
      .Text(" ")
      .Text(Verb(e.seat, "win"));
  line.Text(" ").Text(Chips(e.amount)).Text(": every computer seat has folded");
  Add(std::move(line));
}

void HistoryText::On(const GameOver& e) {
  hand_open_ = false;
  Line line;
  line.Text("Game over: ");
  switch (e.reason) {
    case GameEnd::ReachedTarget:
      line.Yours(e.seat == Player).Winner();
      line.Text(Who(e.seat)).Text(e.seat == Player ? " hold " : " holds ").Text(Chips(e.chips));
      line.Text(", the target of ").Number(initial_cash_ + target_);
      line.Text(e.seat == Player ? ": you win" : ": " + std::string(Who(e.seat)) + " wins");
      break;
    case GameEnd::YouAreOutOfChips:
      line.Yours().Text("you have no chips left: you lose");
      break;
    case GameEnd::ComputersOutOfChips:
      line.Yours().Winner().Text("every computer seat is out of chips: you win");
      break;
  }
  Add(std::move(line));
  Add(std::move(Line().Text("\"New game\" starts another game")));
}

void HistoryText::On(const LimitsChanged& e) {
  Add(std::move(Line().Text("Limits now ").Number(e.small_bet).Text("/").Number(e.big_bet)));
}

void HistoryText::On(const LevelChanged& e) {
  Line line;
  line.Text("AI level ");
  line.Text(e.level >= 0 && e.level < static_cast<int>(kLevelNames.size())
                ? kLevelNames[static_cast<size_t>(e.level)]
                : std::string_view("unknown"));
  line.Text(" from this hand on");
  Add(std::move(line));
}

void HistoryText::On(const InitialCashEntered& e) {
  initial_cash_ = e.amount;
  Line line;
  line.Text("Initial cash ").Number(e.amount).Text(": every seat now holds ").Text(Chips(e.amount));
  if (hand_open_) line.Text(", in the middle of the hand");
  Add(std::move(line));
}

void HistoryText::On(const TargetEntered& e) {
  target_ = e.amount;
  Add(std::move(Line()
                    .Text("Target ")
                    .Number(e.amount)
                    .Text(" above the initial cash: the first to hold ")
                    .Number(initial_cash_ + target_)
                    .Text(" wins")));
}

}  // namespace flopwright::play
