// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history as text: hears the game's events and writes one line per thing that
// happened, each game and hand a block with its street headings, names and amounts in
// columns, cards with their suit signs. The window, the replay tool and the tests all
// read the same lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/play_events.h"

namespace flopwright::play {

enum class LineKind {
  Blank,
  GameHeading,    // "Game 1: ..."
  HandHeading,    // "Hand 3   button: Master   limits 2/4"
  StreetHeading,  // "Blinds", "Pre-flop", "Flop   K♠ 7♦ 2♣", "Showdown"
  Entry,          // a seat's line, a setting, a note
};

// Where a card stands in a line's text, in code points (each sign is one).
struct CardSpan {
  uint16_t start = 0;
  uint8_t length = 0;
  uint8_t suit = 0;
};

// One line of the history. The text and the cards point into a block of the history's
// store, which never moves what it holds, or, for an older line kept compressed, into the
// block decoded for it; the line holds that block, so it stays valid as long as itself.
struct HistoryLine {
  std::string_view text;  // UTF-8, no line end
  LineKind kind = LineKind::Entry;
  bool yours = false;   // about the human
  bool winner = false;  // tells a win
  std::span<const CardSpan> cards;
  std::shared_ptr<const void> keep;  // the block the text and the cards are in
};

class HistoryText : public PlayListener {
 public:
  HistoryText();
  ~HistoryText() override;
  HistoryText(const HistoryText&) = delete;
  HistoryText& operator=(const HistoryText&) = delete;

  void Tell(const Event& event) override;

  // The newest kRecentLines lines (and the block of 4,096 being filled past them) are kept
  // as they are; each older block of 4,096 lines is compressed with zlib on a thread of the
  // history's own, to about a ninth of its size, and decoded again when one of its lines is
  // read (the last few decoded blocks are kept). Lines are read and told on one thread:
  // the decoded blocks are a cache.
  static constexpr std::size_t kRecentLines = 16384;  // about 340 hands

  std::size_t size() const { return count_; }
  HistoryLine line(std::size_t index) const;
  // How many of the lines are kept compressed.
  std::size_t PackedLines() const { return packed_.size() * kEntryBlock; }
  // Waits for the blocks being compressed and puts them in place (for measurements).
  void FinishPacking();
  // The lines in order, each read from the store as it is asked for.
  class Lines;
  Lines lines() const;
  // Every line, each ended by "\n".
  std::string Text() const;
  // The line with the most code points (0 when there is none), for a view's width.
  std::size_t WidestLine() const { return widest_; }
  // What the store has allocated for the lines, in bytes.
  std::size_t StoredBytes() const;

  // Runs for each line as it is added.
  void SetLineAdded(std::function<void(const HistoryLine&)> line_added) {
    line_added_ = std::move(line_added);
  }

 private:
  void On(const GameStarted& e);
  void On(const HandStarted& e);
  void On(const BlindPosted& e);
  void On(const SeatActed& e);
  void On(const StreetOpened& e);
  void On(const ShowdownHeld& e);
  void On(const WonUncontested& e);
  void On(const GameOver& e);
  void On(const LimitsChanged& e);
  void On(const LevelChanged& e);
  void On(const InitialCashEntered& e);
  void On(const TargetEntered& e);
  // The presses and the ends of answers add no line: the actions they lead to do.
  void On(const ButtonPressed&) {}
  void On(const AnswersEnded&) {}

  // Builds one line: pieces of text and of cards, with the widths of columns.
  class Line;
  void Add(Line line);
  void Blank();
  void Store(const HistoryLine& line, std::size_t columns);

  // A history of a long run holds millions of lines, so each recent one is kept as one
  // record (its cards, then its text) in large blocks, and found through a small fixed
  // entry. Blocks are never grown or moved: adding a line costs the same at any length, and
  // no copy of the whole is ever made.
  struct Entry {
    const char* record = nullptr;
    uint32_t length = 0;  // bytes of text
    uint8_t cards = 0;
    uint8_t flags = 0;   // the kind, yours, winner
    uint16_t block = 0;  // the record's block, by its number's low bits (a few dozen live)
  };
  // Shared with the lines read from it, so that a line outlives the packing of its block.
  struct RecordBlock {
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t last_line = 0;  // the newest line with a record in it
  };
  // An older block of kEntryBlock lines, compressed: each line's length, cards and flags,
  // its card marks and its text, one after the other.
  struct PackedBlock {
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t size = 0;
    uint32_t unpacked_size = 0;
  };
  struct DecodedBlock;
  class Packer;
  static constexpr std::size_t kRecordBlock = 64 * 1024;
  static constexpr std::size_t kEntryBlock = 4096;
  static constexpr std::size_t kDecodedKept = 4;
  // Room for a record, and the number of the block it is in.
  std::pair<char*, std::size_t> Allocate(std::size_t bytes);
  const Entry& EntryAt(std::size_t index) const {
    return entry_blocks_[index / kEntryBlock - packed_.size()][index % kEntryBlock];
  }
  HistoryLine RecentLine(std::size_t index) const;
  // Hands the block that has fallen kRecentLines behind the newest line to the packer, and
  // puts the blocks it has packed in their place.
  void PackOlderLines();
  std::shared_ptr<const DecodedBlock> Decoded(std::size_t block) const;

  std::vector<RecordBlock> record_blocks_;  // oldest first
  std::size_t first_record_block_ = 0;      // the number of record_blocks_[0]
  std::size_t filling_block_ = SIZE_MAX;    // the number of the block record_free_ is in
  char* record_free_ = nullptr;             // the unused end of the block being filled
  std::size_t record_room_ = 0;
  std::size_t record_bytes_ = 0;                        // allocated for records
  std::vector<std::unique_ptr<Entry[]>> entry_blocks_;  // of the lines from PackedLines() on
  std::vector<PackedBlock> packed_;
  std::size_t packed_bytes_ = 0;
  std::size_t blocks_to_packer_ = 0;
  bool packing_failed_ = false;
  struct KeptDecoded {
    std::size_t block = SIZE_MAX;
    std::shared_ptr<const DecodedBlock> decoded;
    uint64_t used = 0;
  };
  mutable std::array<KeptDecoded, kDecodedKept> decoded_{};
  mutable uint64_t reads_ = 0;
  // Made when the first block is packed; it reads the entries and records above, so it
  // goes before them.
  std::unique_ptr<Packer> packer_;
  std::size_t count_ = 0;
  std::size_t text_bytes_ = 0;
  std::size_t widest_ = 0;
  std::size_t widest_columns_ = 0;

  std::function<void(const HistoryLine&)> line_added_;
  int game_ = 0;
  int hand_ = 0;
  bool hand_open_ = false;  // dealt and not yet decided
  int64_t initial_cash_ = 0;
  int64_t target_ = 0;
};

class HistoryText::Lines {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = HistoryLine;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = HistoryLine;

    iterator() = default;
    iterator(const HistoryText* text, std::size_t at) : text_(text), at_(at) {}
    HistoryLine operator*() const { return text_->line(at_); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    const HistoryText* text_ = nullptr;
    std::size_t at_ = 0;
  };

  explicit Lines(const HistoryText& text) : text_(&text) {}
  std::size_t size() const { return text_->size(); }
  bool empty() const { return size() == 0; }
  HistoryLine operator[](std::size_t index) const { return text_->line(index); }
  HistoryLine back() const { return text_->line(size() - 1); }
  iterator begin() const { return {text_, 0}; }
  iterator end() const { return {text_, size()}; }

 private:
  const HistoryText* text_;
};

inline HistoryText::Lines HistoryText::lines() const {
  return Lines(*this);
}

}  // namespace flopwright::play
