// SPDX-License-Identifier: GPL-3.0-or-later
// The standard order by lookup tables, built by the compiler. Without a flush, a hand's
// place depends only on its ranks, so one table holds it for every hole pair of ranks
// beside every board triple of ranks; a flush is the same five ranks one category up.
#include <algorithm>
#include <bit>
#include <utility>

#include "game/valuation/hand_rank.h"
#include "game/valuation/hand_value_internal.h"

namespace flopwright {
namespace {

constexpr int kRanks = 13;
constexpr int kPairSets = kRanks * (kRanks + 1) / 2;                   // 91 pairs of ranks
constexpr int kTripleSets = kRanks * (kRanks + 1) * (kRanks + 2) / 6;  // 455 triples
constexpr int kPlaceBits = 6;  // below a key in kUnsuited: keys take 24 bits, places 60

// The key of five cards of these ranks (four bits per rank, its count, none above four)
// that are not all of one suit. Same rules as RankFiveCards: the groups by size, then from
// the highest rank. Plain integers only, which the compilers evaluate quickly.
constexpr uint32_t UnsuitedKey(uint64_t counts) {
  std::array<uint32_t, 5> group{};  // by size: its ranks, four bits each, highest first
  std::array<int, 5> n{};
  uint32_t present = 0;
  for (int32_t r = kRanks - 1; r >= 0; --r) {
    const auto held = static_cast<size_t>((counts >> (4 * r)) & 0xF);
    if (held == 0) continue;
    present |= 1u << r;
    group[held] = group[held] << 4 | static_cast<uint32_t>(r);
    ++n[held];
  }
  if (n[1] == 5) {
    const int high = std::bit_width(present) - 1;
    uint32_t top = 0;
    bool straight = false;
    if (present == 0x1Fu << (high - 4)) top = static_cast<uint32_t>(high), straight = true;
    if (present == 0x100Fu) top = 3, straight = true;  // A-2-3-4-5
    if (straight) return static_cast<uint32_t>(HandCategory::Straight) << 20 | top << 16;
  }
  uint32_t ranks = 0;
  int k = 0;
  for (size_t held = 4; held >= 1; --held) {
    ranks = ranks << (4 * n[held]) | group[held];
    k += n[held];
  }
  HandCategory category = HandCategory::HighCard;
  if (n[4] == 1) {
    category = HandCategory::FourOfAKind;
  } else if (n[3] == 1) {
    category = n[2] == 1 ? HandCategory::FullHouse : HandCategory::ThreeOfAKind;
  } else if (n[2] >= 1) {
    category = n[2] == 2 ? HandCategory::TwoPair : HandCategory::OnePair;
  }
  return static_cast<uint32_t>(category) << 20 | ranks << (4 * (5 - k));
}

// Index of a pair of ranks, either order, already multiplied by the triples' count so that
// a pair's index plus a triple's is the place in kUnsuited.
constexpr std::array<uint16_t, kRanks * kRanks> MakePairIndex() {
  std::array<uint16_t, kRanks * kRanks> index{};
  int n = 0;
  for (int a = 0; a < kRanks; ++a)
    for (int b = a; b < kRanks; ++b, ++n) {
      index[static_cast<size_t>(a * kRanks + b)] = static_cast<uint16_t>(n * kTripleSets);
      index[static_cast<size_t>(b * kRanks + a)] = static_cast<uint16_t>(n * kTripleSets);
    }
  return index;
}
constexpr std::array<uint16_t, kRanks* kRanks> kPairIndex = MakePairIndex();
// The pair's number alone, 0..90, for OmahaBoardTable.
constexpr std::array<uint8_t, kRanks * kRanks> MakePairNumber() {
  std::array<uint8_t, kRanks * kRanks> number{};
  for (size_t i = 0; i < number.size(); ++i)
    number[i] = static_cast<uint8_t>(kPairIndex[i] / kTripleSets);
  return number;
}
constexpr std::array<uint8_t, kRanks* kRanks> kPairNumber = MakePairNumber();

// Index of a triple of ranks, any order.
constexpr std::array<uint16_t, kRanks * kRanks * kRanks> MakeTripleIndex() {
  std::array<uint16_t, kRanks * kRanks * kRanks> index{};
  int n = 0;
  for (int a = 0; a < kRanks; ++a)
    for (int b = a; b < kRanks; ++b)
      for (int c = b; c < kRanks; ++c, ++n)
        for (const auto& [x, y, z] :
             {std::array{a, b, c}, std::array{a, c, b}, std::array{b, a, c}, std::array{b, c, a},
              std::array{c, a, b}, std::array{c, b, a}})
          index[static_cast<size_t>((x * kRanks + y) * kRanks + z)] = static_cast<uint16_t>(n);
  return index;
}
constexpr std::array<uint16_t, kRanks* kRanks* kRanks> kTripleIndex = MakeTripleIndex();

// The unsuited key of the ranks a <= b beside every triple of ranks, shifted up to leave
// room for a place in the order of trial (FastBestOmaha); 0 where the five would hold one
// rank five times, which real, different cards never do. One row per constant, so that
// each stays within the compilers' default limits on constant evaluation.
using Row = std::array<uint32_t, kTripleSets>;
constexpr Row MakeRow(int a, int b) {
  Row row{};
  const uint64_t pair = (uint64_t{1} << (4 * a)) + (uint64_t{1} << (4 * b));
  size_t n = 0;  // the triples in MakeTripleIndex's order
  for (int c = 0; c < kRanks; ++c)
    for (int d = c; d < kRanks; ++d)
      for (int e = d; e < kRanks; ++e, ++n) {
        const uint64_t counts =
            pair + (uint64_t{1} << (4 * c)) + (uint64_t{1} << (4 * d)) + (uint64_t{1} << (4 * e));
        if (((counts >> (4 * a)) & 0xF) < 5) row[n] = UnsuitedKey(counts) << kPlaceBits;
      }
  return row;
}
// Pair number n (in MakePairIndex's order) as its two ranks.
constexpr std::array<int, 2> PairRanks(int n) {
  for (int a = 0; a < kRanks; ++a)
    for (int b = a; b < kRanks; ++b, --n)
      if (n == 0) return {a, b};
  return {0, 0};
}
template <int N>
constexpr Row kRow = MakeRow(PairRanks(N)[0], PairRanks(N)[1]);

template <int... N>
constexpr std::array<uint32_t, kPairSets * kTripleSets> MakeUnsuited(
    std::integer_sequence<int, N...>) {
  std::array<uint32_t, kPairSets * kTripleSets> table{};
  ((std::copy(kRow<N>.begin(), kRow<N>.end(), table.begin() + N * kTripleSets)), ...);
  return table;
}
constexpr std::array<uint32_t, kPairSets* kTripleSets> kUnsuited =
    MakeUnsuited(std::make_integer_sequence<int, kPairSets>{});

// Five cards of one suit: a straight becomes a straight flush, high card a flush, with the
// same deciding ranks.
constexpr uint32_t SuitedKey(uint32_t unsuited) {
  constexpr uint32_t kStraight = static_cast<uint32_t>(HandCategory::Straight);
  constexpr uint32_t kUp = static_cast<uint32_t>(HandCategory::StraightFlush) - kStraight;
  constexpr uint32_t kHighUp = static_cast<uint32_t>(HandCategory::Flush);
  return unsuited + (((unsuited >> 20) == kStraight ? kUp : kHighUp) << 20);
}

// The triples (bit t: kBoardTriples[t]) made only of the board cards in `cards` (bit i:
// board card i), and likewise the hole pairs of the hole cards in `cards`.
template <size_t Cards, size_t Sets, size_t Size>
constexpr std::array<uint16_t, size_t{1} << Cards> MakeWithin(
    const std::array<std::array<size_t, Size>, Sets>& sets) {
  std::array<uint16_t, size_t{1} << Cards> within{};
  for (size_t cards = 0; cards < within.size(); ++cards)
    for (size_t k = 0; k < sets.size(); ++k) {
      bool all = true;
      for (size_t i : sets[k]) all = all && (cards >> i & 1);
      if (all) within[cards] |= static_cast<uint16_t>(1u << k);
    }
  return within;
}
constexpr std::array<uint16_t, 32> kTriplesWithin =
    MakeWithin<5>(hand_value_internal::kBoardTriples);
constexpr std::array<uint16_t, 16> kPairsWithin = MakeWithin<4>(hand_value_internal::kHolePairs);

constexpr bool IsReal(const Card& c) {
  return static_cast<uint32_t>(c.rank) <= 12 && static_cast<uint32_t>(c.suit) <= 3;
}

// Adds the cards to `seen`; false unless each is real and none was there before. No
// branch per card: the shift is kept in range for any card, and its bit counts only when
// the card is real.
template <size_t N>
inline bool AddDifferent(const std::array<Card, N>& cards, uint64_t& seen) {
  bool real = true;
  uint64_t again = 0;
  for (const Card& c : cards) {
    real = IsReal(c) && real;
    const uint64_t bit = uint64_t{1} << ((c.suit * 13 + c.rank) & 63);
    again |= seen & bit;
    seen |= bit;
  }
  return real && again == 0;
}

// The ten triples' indices, written out: a load each, from ranks kept in registers.
template <size_t... T>
void TripleIndices(const std::array<Card, 5>& board, std::array<uint16_t, 10>& out,
                   std::index_sequence<T...>) {
  using hand_value_internal::kBoardTriples;
  const std::array<int, 5> r = {board[0].rank, board[1].rank, board[2].rank, board[3].rank,
                                board[4].rank};
  ((out[T] = kTripleIndex[static_cast<size_t>(
        (r[kBoardTriples[T][0]] * kRanks + r[kBoardTriples[T][1]]) * kRanks +
        r[kBoardTriples[T][2]])]),
   ...);
}

// The six pairs' rows of kUnsuited, likewise: a row's address leaves one addition per
// candidate to the load itself.
template <size_t... P>
void PairRows(const std::array<Card, 4>& hole, std::array<const uint32_t*, 6>& out,
              std::index_sequence<P...>) {
  using hand_value_internal::kHolePairs;
  const std::array<int, 4> r = {hole[0].rank, hole[1].rank, hole[2].rank, hole[3].rank};
  ((out[P] = kUnsuited.data() +
             kPairIndex[static_cast<size_t>(r[kHolePairs[P][0]] * kRanks + r[kHolePairs[P][1]])]),
   ...);
}

// The six pairs' ranks as one index, likewise.
template <size_t... P>
void PairRanks(const std::array<Card, 4>& hole, std::array<size_t, 6>& out,
               std::index_sequence<P...>) {
  using hand_value_internal::kHolePairs;
  const std::array<int, 4> r = {hole[0].rank, hole[1].rank, hole[2].rank, hole[3].rank};
  ((out[P] = static_cast<size_t>(r[kHolePairs[P][0]] * kRanks + r[kHolePairs[P][1]])), ...);
}

uint32_t TripleOf(const Card& x, const Card& y, const Card& z) {
  return kTripleIndex[static_cast<size_t>((x.rank * kRanks + y.rank) * kRanks + z.rank)];
}
uint32_t PairOf(const Card& x, const Card& y) {
  return kPairIndex[static_cast<size_t>(x.rank * kRanks + y.rank)];
}

constexpr size_t kTableBytes = sizeof kPairIndex + sizeof kPairNumber + sizeof kTripleIndex +
                               sizeof kUnsuited + sizeof kTriplesWithin + sizeof kPairsWithin;
static_assert(kTableBytes <= 1 << 20, "the tables stay within a megabyte");

}  // namespace

size_t FastRankTableBytes() {
  return kTableBytes;
}

HandRank FastRankFiveCards(const std::array<Card, 5>& cards) {
  // Anything but five real, different cards is left to the plain form, which decides it.
  uint64_t seen = 0;
  if (!AddDifferent(cards, seen)) return RankFiveCards(cards);
  const uint32_t unsuited =
      kUnsuited[PairOf(cards[0], cards[1]) + TripleOf(cards[2], cards[3], cards[4])] >> kPlaceBits;
  const int s = cards[0].suit;
  const bool flush =
      cards[1].suit == s && cards[2].suit == s && cards[3].suit == s && cards[4].suit == s;
  return HandRank{flush ? SuitedKey(unsuited) : unsuited};
}

OmahaBoard PrepareOmahaBoard(const std::array<Card, 5>& board) {
  using hand_value_internal::kBoardTriples;
  OmahaBoard b;
  b.cards = board;
  uint64_t seen = 0;
  if (!AddDifferent(board, seen)) return b;
  b.real = true;
  b.seen = seen;
  TripleIndices(board, b.triple, std::make_index_sequence<kBoardTriples.size()>{});
  // Five cards hold three of at most one suit; without three, no hand is a flush.
  // Without branches on the suits, which are as good as random.
  uint32_t suit_counts = 0;  // four bits a suit
  uint32_t of_suit = 0;      // a byte a suit, bit i of it board card i: no array in memory
  for (size_t i = 0; i < board.size(); ++i) {
    suit_counts += 1u << (4 * board[i].suit);
    of_suit |= (1u << i) << (8 * board[i].suit);
  }
  // A count of 3..5 reaches the top bit of its four when 5 is added.
  const uint32_t three_or_more = (suit_counts + 0x5555u) & 0x8888u;
  if (three_or_more != 0) {
    const int s = std::countr_zero(three_or_more) / 4;
    b.flush_suit = s;
    b.suited_triples = kTriplesWithin[(of_suit >> (8 * s)) & 0x1F];
  }
  return b;
}

namespace {

// A candidate is its key with, in the six bits below, 63 less its place in the order of
// trial: the greatest is the best hand and, among equal hands, the first tried.
constexpr uint32_t kLast = (1u << kPlaceBits) - 1;

// The flushes beside `best`, the greatest candidate without one, and the hand they make.
// Without places (kPlaced false) only the rank is right.
template <bool kPlaced>
inline OmahaBest WithFlushes(const std::array<Card, 4>& hole, const OmahaBoard& board,
                             const std::array<const uint32_t*, 6>& row, uint32_t best) {
  uint32_t key = best >> kPlaceBits;
  uint32_t place = kLast - (best & kLast);
  if (board.flush_suit >= 0) {
    size_t suited = 0;
    for (size_t i = 0; i < hole.size(); ++i)
      if (hole[i].suit == board.flush_suit) suited |= size_t{1} << i;
    uint32_t best_flush = 0;
    for (uint32_t pairs = kPairsWithin[suited]; pairs != 0; pairs &= pairs - 1)
      for (uint32_t triples = board.suited_triples; triples != 0; triples &= triples - 1) {
        const auto p = static_cast<uint32_t>(std::countr_zero(pairs));
        const auto t = static_cast<uint32_t>(std::countr_zero(triples));
        best_flush =
            std::max(best_flush, row[p][board.triple[t]] | (kPlaced ? kLast - (p * 10 + t) : 1));
      }
    // The suited key keeps the unsuited order, and no flush key equals an unsuited one.
    if (best_flush != 0 && SuitedKey(best_flush >> kPlaceBits) > key) {
      key = SuitedKey(best_flush >> kPlaceBits);
      place = kLast - (best_flush & kLast);
    }
  }
  return OmahaBest{HandRank{key}, static_cast<uint8_t>(place / 10),
                   static_cast<uint8_t>(place % 10)};
}

// FastBestOmaha, with places (kPlaced) or for the rank alone, which saves an operation on
// each of the sixty.
template <bool kPlaced>
OmahaBest BestOmaha(const std::array<Card, 4>& hole, const OmahaBoard& board) {
  using hand_value_internal::kHolePairs;
  uint64_t seen = board.seen;
  if (!board.real || !AddDifferent(hole, seen)) return PlainBestOmaha(hole, board.cards);

  std::array<const uint32_t*, 6> row{};
  PairRows(hole, row, std::make_index_sequence<kHolePairs.size()>{});
  const auto candidate = [&](size_t p, size_t t) {
    const uint32_t key = row[p][board.triple[t]];
    return kPlaced ? key | (kLast - static_cast<uint32_t>(p * 10 + t)) : key;
  };
  // Six running maxima, one a pair, over the ten triples: six short chains of comparisons
  // side by side, where a single maximum (which the compiler makes one long chain of, tree
  // or not) waits on each comparison in turn.
  uint32_t m0 = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
#pragma GCC unroll 10
  for (size_t t = 0; t < board.triple.size(); ++t) {
    m0 = std::max(m0, candidate(0, t));
    m1 = std::max(m1, candidate(1, t));
    m2 = std::max(m2, candidate(2, t));
    m3 = std::max(m3, candidate(3, t));
    m4 = std::max(m4, candidate(4, t));
    m5 = std::max(m5, candidate(5, t));
    // Keeps the compiler from joining the six chains into one.
    asm("" : "+r"(m0), "+r"(m1), "+r"(m2), "+r"(m3), "+r"(m4), "+r"(m5));
  }
  const uint32_t best = std::max(std::max(std::max(m0, m1), m2), std::max(std::max(m3, m4), m5));
  return WithFlushes<kPlaced>(hole, board, row, best);
}

}  // namespace

OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const OmahaBoard& board) {
  return BestOmaha<true>(hole, board);
}

HandRank FastOmahaRank(const std::array<Card, 4>& hole, const OmahaBoard& board) {
  return BestOmaha<false>(hole, board).rank;
}

OmahaBoardTable PrepareOmahaBoardTable(const std::array<Card, 5>& board) {
  OmahaBoardTable table;
  table.board = PrepareOmahaBoard(board);
  if (!table.board.real) return table;
  // Each pair's ten candidates, placed as if it were the first pair tried; FastBestOmaha
  // moves each down to its pair's place.
  // The triples in registers, the ten candidates of a pair as two chains of five.
  std::array<size_t, 10> triple{};
  std::copy(table.board.triple.begin(), table.board.triple.end(), triple.begin());
  for (size_t n = 0; n < table.best_of_pair.size(); ++n) {
    const uint32_t* row = kUnsuited.data() + n * kTripleSets;
    uint32_t even = 0;
    uint32_t odd = 0;
#pragma GCC unroll 5
    for (size_t t = 0; t < triple.size(); t += 2) {
      even = std::max(even, row[triple[t]] | (kLast - static_cast<uint32_t>(t)));
      odd = std::max(odd, row[triple[t + 1]] | (kLast - static_cast<uint32_t>(t + 1)));
      asm("" : "+r"(even), "+r"(odd));
    }
    table.best_of_pair[n] = std::max(even, odd);
  }
  return table;
}

OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const OmahaBoardTable& table) {
  using hand_value_internal::kHolePairs;
  const OmahaBoard& board = table.board;
  uint64_t seen = board.seen;
  if (!board.real || !AddDifferent(hole, seen)) return PlainBestOmaha(hole, board.cards);
  std::array<size_t, 6> ranks{};  // each pair's ranks, as kPairIndex and kPairNumber index them
  PairRanks(hole, ranks, std::make_index_sequence<kHolePairs.size()>{});
  uint32_t best = 0;
#pragma GCC unroll 6
  for (size_t p = 0; p < kHolePairs.size(); ++p)
    // Pair p's places lie 10 * p below the first pair's: no borrow, each is at least 54.
    best =
        std::max(best, table.best_of_pair[kPairNumber[ranks[p]]] - static_cast<uint32_t>(10 * p));
  // Rows only for the flushes, which few hands can make.
  if (board.flush_suit < 0) return WithFlushes<true>(hole, board, {}, best);
  std::array<const uint32_t*, 6> row{};
#pragma GCC unroll 6
  for (size_t p = 0; p < kHolePairs.size(); ++p) row[p] = kUnsuited.data() + kPairIndex[ranks[p]];
  return WithFlushes<true>(hole, board, row, best);
}

OmahaBest FastBestOmaha(const std::array<Card, 4>& hole, const std::array<Card, 5>& board) {
  return FastBestOmaha(hole, PrepareOmahaBoard(board));
}

}  // namespace flopwright
