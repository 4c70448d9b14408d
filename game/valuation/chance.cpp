// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/valuation/chance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/state/table_state.h"
#include "game/valuation/hand_rank.h"

namespace flopwright::chance {

namespace {

// xoshiro256** seeded by splitmix64: small, fast, and nothing to do with the table's draws.
class Generator {
 public:
  explicit Generator(uint64_t seed) {
    for (uint64_t& word : state_) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  uint64_t Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  // Evenly in 0..bound-1 (bound at most 52): the multiply-shift's bias is below 2^-26.
  uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(((Next() >> 32) * bound) >> 32); }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<uint64_t, 4> state_{};
};

// The cards the human cannot see.
int UnseenCards(const Position& p, std::array<Card, 52>& unseen) {
  uint64_t known = 0;
  for (const Card& c : p.hole) known |= uint64_t{1} << (13 * c.suit + c.rank);
  for (int j = 0; j < p.shown; ++j)
    known |= uint64_t{1} << (13 * p.board[j].suit + p.board[j].rank);
  int count = 0;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 0; rank < 13; ++rank)
      if ((known & (uint64_t{1} << (13 * suit + rank))) == 0) unseen[count++] = Card{suit, rank};
  return count;
}

int64_t Choose(int64_t n, int64_t k) {
  if (k < 0 || k > n) return 0;
  int64_t result = 1;
  for (int64_t i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

HandRank RankOn(const std::array<Card, 4>& hole, const OmahaBoard& board) {
  return FastOmahaRank(hole, board);
}
HandRank RankOn(const std::array<Card, 4>& hole, const OmahaBoardTable& board) {
  return FastBestOmaha(hole, board).rank;
}

// The human's share of one deal: 1 alone best, 1/k in a split of k, 0 beaten. `hand(i)`
// gives seat i's cards.
template <typename Hand, typename Board>
double ShareOfHands(HandRank mine, const Hand& hand, int count, const Board& board) {
  int tied = 1;
  for (int i = 0; i < count; ++i) {
    const HandRank theirs = RankOn(hand(i), board);
    if (theirs > mine) return 0;
    if (theirs == mine) ++tied;
  }
  return 1.0 / tied;
}
double ShareOf(const std::array<Card, 4>& hole, const std::array<Card, 4>* others, int count,
               const OmahaBoard& board) {
  return ShareOfHands(
      FastOmahaRank(hole, board), [others](int i) { return others[i]; }, count, board);
}

// The river against one seat: every four of the unseen cards.
Estimate Exact(const Position& p, const std::atomic<bool>* cancel) {
  std::array<Card, 52> unseen{};
  const int n = UnseenCards(p, unseen);
  const OmahaBoardTable board = PrepareOmahaBoardTable(p.board);
  const HandRank mine = FastBestOmaha(p.hole, board).rank;
  Estimate e;
  e.exact = true;
  double total = 0;
  for (int a = 0; a < n; ++a) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
      e.cancelled = true;
      return e;
    }
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d) {
          const HandRank theirs =
              FastBestOmaha({unseen[a], unseen[b], unseen[c], unseen[d]}, board).rank;
          total += theirs < mine ? 1.0 : theirs == mine ? 0.5 : 0.0;
          ++e.deals;
        }
  }
  e.win = e.deals > 0 ? total / static_cast<double>(e.deals) : 0;
  return e;
}

}  // namespace

double ShareOfDeal(const std::array<Card, 4>& hole, const std::array<Card, 4>* others, int count,
                   const std::array<Card, 5>& board) {
  return ShareOf(hole, others, count, PrepareOmahaBoard(board));
}

std::optional<Position> PositionOf(const TableState& s) {
  if (!IsLive(s, Player) || s.Street < Street::PreFlop || s.Street > Street::River)
    return std::nullopt;
  Position p;
  p.hole = s.HoleCards[Player];
  p.board = s.Board;
  p.shown = BoardCardsShown(s.Street, false);
  p.opponents = 0;
  for (int seat = 1; seat < kSeatCount; ++seat)
    if (IsLive(s, seat)) ++p.opponents;
  if (p.opponents == 0) return std::nullopt;
  return p;
}

std::optional<int64_t> ExactDeals(const Position& p) {
  // Only the river against one seat stays under the limit; every other exact count is
  // at least the turn's 44 * C(43, 4) = 5,430,040.
  if (p.shown != 5 || p.opponents != 1) return std::nullopt;
  const int64_t deals = Choose(52 - 4 - 5, 4);
  if (deals > kExactLimit) return std::nullopt;
  return deals;
}

namespace {

// The boards a sampled answer meets, each prepared once with its table of pairs and the
// human's rank on it: the river's board; on the turn each river card (46 boards at most,
// 21 KB), on the flop each turn and river (990 at most, 450 KB), as they first come up.
// Before the flop the boards are too many to keep, and each deal prepares its own.
class KnownBoards {
 public:
  explicit KnownBoards(const Position& p) : p_(p) {
    if (p.shown == 5) entries_.push_back(Make(p.board));
    if (p.shown == 4 || p.shown == 3) slot_.assign(p.shown == 4 ? 52 : 52 * 52, kNone);
  }
  bool Kept() const { return !entries_.empty() || !slot_.empty(); }

  struct Entry {
    OmahaBoardTable table;
    HandRank mine;
  };
  // The board of a deal, the shown cards and those dealt after them; only when Kept().
  const Entry& Of(const std::array<Card, 5>& board) {
    if (p_.shown == 5) return entries_[0];
    // The order of the cards to come changes no rank: the key ignores it.
    size_t key = Id(board[4]);
    if (p_.shown == 3) key = std::min(key, Id(board[3])) * 52 + std::max(key, Id(board[3]));
    if (slot_[key] == kNone) {
      slot_[key] = static_cast<uint32_t>(entries_.size());
      entries_.push_back(Make(board));
    }
    return entries_[slot_[key]];
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  static size_t Id(const Card& c) { return static_cast<size_t>(13 * c.suit + c.rank); }
  Entry Make(const std::array<Card, 5>& board) const {
    Entry e{PrepareOmahaBoardTable(board), {}};
    e.mine = FastBestOmaha(p_.hole, e.table).rank;
    return e;
  }
  const Position& p_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> slot_;
};

}  // namespace

Estimate ChanceToWin(const Position& p, uint64_t seed, double margin,
                     const std::atomic<bool>* cancel) {
  if (ExactDeals(p)) return Exact(p, cancel);
  std::array<Card, 52> unseen{};
  const int n = UnseenCards(p, unseen);
  const int opponents = std::clamp(p.opponents, 1, kSeatCount - 1);
  const int needed = 4 * opponents + (5 - p.shown);
  Estimate e;
  if (needed > n) return e;
  Generator random(seed);
  std::array<Card, 5> board = p.board;
  KnownBoards known(p);
  double sum = 0;
  double sum_squares = 0;
  constexpr int64_t kCheckEvery = 1000;
  constexpr int64_t kLimit = 4'000'000;  // far past any margin of half a point
  while (e.deals < kLimit) {
    for (int64_t batch = 0; batch < kCheckEvery; ++batch) {
      // The first `needed` places of a partial shuffle of the unseen cards.
      for (int k = 0; k < needed; ++k) {
        const int pick = k + static_cast<int>(random.Below(static_cast<uint32_t>(n - k)));
        std::swap(unseen[k], unseen[pick]);
      }
      const int to_come = 5 - p.shown;
      for (int j = 0; j < to_come; ++j) board[p.shown + j] = unseen[j];
      // Seat i's cards are the four after the board's and the seats' before it.
      const auto hand = [&unseen, to_come](int i) {
        const Card* c = &unseen[static_cast<size_t>(to_come + 4 * i)];
        return std::array<Card, 4>{c[0], c[1], c[2], c[3]};
      };
      double share = 0;
      if (known.Kept()) {
        const KnownBoards::Entry& kept = known.Of(board);
        share = ShareOfHands(kept.mine, hand, opponents, kept.table);
      } else {
        const OmahaBoard prepared = PrepareOmahaBoard(board);
        share = ShareOfHands(FastOmahaRank(p.hole, prepared), hand, opponents, prepared);
      }
      sum += share;
      sum_squares += share * share;
    }
    e.deals += kCheckEvery;
    const double count = static_cast<double>(e.deals);
    const double mean = sum / count;
    const double variance = std::max(0.0, sum_squares / count - mean * mean) * count / (count - 1);
    e.win = mean;
    e.margin = 1.96 * std::sqrt(variance / count);
    if (e.margin <= margin) break;
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
      e.cancelled = true;
      break;
    }
  }
  return e;
}

}  // namespace flopwright::chance
