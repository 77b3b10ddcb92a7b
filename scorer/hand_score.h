// Hand scoring behind ScoreC. The common case, two to seven distinct valid
// cards, is scored inline from bit masks (one 13-bit rank mask per suit) with
// no tables, no state and no heap; anything else (duplicate codes, codes
// outside 1..52) goes to ScoreAnyCards, which counts cards one by one.
#pragma once
#include <bit>
#include <cstdint>

namespace ts::scorer {

// Rank masks: rank r (2..14, the ace as 14) sits at bit r - 1, and bit 0
// repeats the ace so that ace-to-five is an ordinary run. bit_width() of a
// mask is then its highest rank, and 0 for an empty mask.
inline constexpr uint32_t kRankBits = 0x3FFEu;  // ranks 2..14, without the low ace

constexpr uint32_t TopRank(uint32_t m) { return static_cast<uint32_t>(std::bit_width(m)); }
constexpr uint32_t RankBit(uint32_t r) { return (1u << r) >> 1; }  // 0 for "no rank"

// Top rank of the highest five-rank run in m, 0 when there is none.
constexpr uint32_t RunTop(uint32_t m) {
  const uint32_t run = m & (m >> 1) & (m >> 2) & (m >> 3) & (m >> 4);
  return run ? TopRank(run) + 4 : 0;
}

// The highest rank of m as the next digit of `digits`; takes it out of m.
constexpr uint32_t TakeTop(uint32_t digits, uint32_t& m) {
  const uint32_t r = TopRank(m);
  m &= ~RankBit(r);
  return digits << 4 | r;
}

inline constexpr uint64_t kCardBits = 0x1FFFFFFFFFFFFEu;  // codes 1..52
inline constexpr int32_t kStraight = 0x400000;
inline constexpr int32_t kBonusCap = 0x3FFFFF;

// Scores the hands made of sets of equal ranks (four of a kind, full house,
// three of a kind, two pair, pair, high card) from masks of the ranks present
// (2..14, no low ace) and of those held at least two, three and four times.
constexpr int32_t ScoreSets(uint32_t present, uint32_t two, uint32_t three, uint32_t four) {
  if (four) {
    const uint32_t q = TopRank(four);
    uint32_t rest = present & ~RankBit(q);
    return static_cast<int32_t>(0x700000 | q << 16 | TakeTop(0, rest) << 12);
  }
  const uint32_t t = TopRank(three);
  if (t) {
    uint32_t pairs = two & ~RankBit(t);  // a second three of a kind serves as the pair
    if (pairs) return static_cast<int32_t>(0x600000 | t << 16 | TopRank(pairs) << 12);
    uint32_t rest = present & ~RankBit(t);
    return static_cast<int32_t>(0x300000 | t << 16 | TakeTop(TakeTop(0, rest), rest) << 8);
  }
  uint32_t rest = present;
  if (two) {
    const uint32_t p = TopRank(two);
    const uint32_t lower = two & ~RankBit(p);
    if (lower) {
      const uint32_t p2 = TopRank(lower);
      rest &= ~RankBit(p) & ~RankBit(p2);  // a third pair's rank may be the kicker
      return static_cast<int32_t>(0x200000 | p << 16 | p2 << 12 | TakeTop(0, rest) << 8);
    }
    rest &= ~RankBit(p);
    return static_cast<int32_t>(0x100000 | p << 16 | TakeTop(TakeTop(TakeTop(0, rest), rest), rest) << 4);
  }
  return static_cast<int32_t>(TakeTop(TakeTop(TakeTop(TakeTop(TakeTop(0, rest), rest), rest), rest), rest));
}

// The drawing bonus of a five- or six-card hand below a straight. Suits are
// 0..3 (-1: the hole card has no suit), ranks 2..14 (0: none); suitCounts holds
// the count of each suit in its 16-bit lane; present is a rank mask with the
// low ace.
constexpr int32_t DrawBonus(int n, int suit1, uint32_t rank1, int suit2, uint32_t rank2,
                            uint64_t suitCounts, uint32_t present) {
  auto count = [suitCounts](int s) { return s < 0 ? 0u : static_cast<uint32_t>(suitCounts >> (16 * s)) & 0xFFFFu; };
  int32_t bonus = 0;

  // Flush draw: four cards of a hole card's suit.
  if (count(suit1) == 4 || count(suit2) == 4) {
    const int drawSuit = (suit1 == suit2 || count(suit1) == 4) ? suit1 : suit2;
    int32_t part = (suit1 == drawSuit && suit2 == drawSuit) ? 0x180000 : 0;
    uint32_t best = 0;
    if (suit1 == drawSuit) best = rank1;
    if (suit2 == drawSuit && rank2 > best) best = rank2;
    if (best == 14) part += 0x200000;
    else if (best >= 12) part += 0x100000;
    else if (best >= 9) part += 0x80000;
    if (n == 6) part = part > 0x80000 ? part - 0x80000 : 0;
    bonus += part;
  }

  // Straight draw: the absent ranks that would complete a run. Rank j
  // completes the run that holds it at place k when the other four places are
  // present; the five places k are gathered at once over all j.
  const uint32_t m = present;
  const uint32_t completing = ~m & ((m >> 1 & m >> 2 & m >> 3 & m >> 4) |      // j lowest
                                    (m << 1 & m >> 1 & m >> 2 & m >> 3) |      // j second
                                    (m << 2 & m << 1 & m >> 1 & m >> 2) |      // j middle
                                    (m << 3 & m << 2 & m << 1 & m >> 1) |      // j fourth
                                    (m << 4 & m << 3 & m << 2 & m << 1)) &     // j top
                              0x3FFFu;
  // The low and the high ace are one rank.
  const uint32_t ranks = (completing & 0x1FFEu) | ((completing >> 13 | completing) & 1u);
  if (ranks) {
    const bool several = (ranks & (ranks - 1)) != 0;
    if (n == 5) bonus += several ? 0x200000 : 0x100000;
    else bonus += several ? 0x100000 : 0x80000;
  }

  // Pocket pair.
  if (rank1 != 0 && rank1 == rank2) {
    if (rank1 >= 13) bonus += 0x140000;
    else if (rank1 >= 10) bonus += 0xC0000;
    else bonus += 0x80000;
  }
  return bonus;
}

// Any cards: duplicates count as separate cards, codes outside 1..52 only
// count toward the number of cards.
int32_t ScoreAnyCards(const int32_t (&cards)[7], int32_t drawBonus);

// Scores cards[0..6] exactly as ScoreC does.
// Forced inline so that ScoreC itself is the whole fast path, with no copy
// of its arguments and no further call.
[[gnu::always_inline]] inline int32_t Score(const int32_t (&cards)[7], int32_t drawBonus) {
  // One bit per card code; a code seen twice or outside 1..52 leaves the fast
  // path. Seven cards (the simulation's case) are read without a test per
  // card for the end of the list.
  uint64_t codes = 0;
  uint64_t repeated = 0;
  uint32_t invalid = 0;
  auto take = [&](uint32_t c) {
    invalid |= static_cast<uint32_t>(c - 1u >= 52u);
    const uint64_t bit = uint64_t{1} << (c & 63u);
    repeated |= codes & bit;
    codes |= bit;
  };
  int n = 7;
  if ((cards[0] != 0) & (cards[1] != 0) & (cards[2] != 0) & (cards[3] != 0) & (cards[4] != 0) & (cards[5] != 0) &
      (cards[6] != 0)) {
    // Every code below 64 shows in the OR of all; those among them outside
    // 1..52 show as bits of the code mask.
    uint32_t all = 0;
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k) {
      const uint32_t c = static_cast<uint32_t>(cards[k]);
      all |= c;
      const uint64_t bit = uint64_t{1} << (c & 63u);
      repeated |= codes & bit;
      codes |= bit;
    }
    invalid = static_cast<uint32_t>(all >= 64u) | static_cast<uint32_t>((codes & ~kCardBits) != 0);
  } else {
    for (n = 0; n < 7 && cards[n] != 0; ++n) take(static_cast<uint32_t>(cards[n]));
    if (n < 2) return 0;
  }
  if (invalid | (repeated != 0)) return ScoreAnyCards(cards, drawBonus);

  // Suit s holds codes 13s+1..13s+13, ace first: as a 13-bit field, bit 0 is
  // the ace and bit r-1 the rank r, which is the rank-mask layout but for the
  // high ace. Four 16-bit lanes of one word count the suits in parallel.
  const uint32_t f0 = static_cast<uint32_t>(codes >> 1) & 0x1FFFu;
  const uint32_t f1 = static_cast<uint32_t>(codes >> 14) & 0x1FFFu;
  const uint32_t f2 = static_cast<uint32_t>(codes >> 27) & 0x1FFFu;
  const uint32_t f3 = static_cast<uint32_t>(codes >> 40) & 0x1FFFu;
  uint64_t counts = f0 | uint64_t{f1} << 16 | uint64_t{f2} << 32 | uint64_t{f3} << 48;
  counts -= (counts >> 1) & 0x5555555555555555u;
  counts = (counts & 0x3333333333333333u) + ((counts >> 2) & 0x3333333333333333u);
  counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  counts = (counts + (counts >> 8)) & 0x00FF00FF00FF00FFu;

  // Five or more of one suit: a flush at least. Seven distinct cards cannot
  // hold a flush together with four of a kind or a full house.
  if (const uint64_t five = (counts + 0x000B000B000B000Bu) & 0x0010001000100010u) {
    const int s = std::countr_zero(five) >> 4;
    const uint32_t f = static_cast<uint32_t>(codes >> (1 + 13 * s)) & 0x1FFFu;
    const uint32_t suited = f | (f & 1u) << 13;
    if (const uint32_t top = RunTop(suited)) return static_cast<int32_t>(0x800000 | top << 16);
    uint32_t ranks = suited & kRankBits;
    for (uint32_t k = static_cast<uint32_t>(counts >> (16 * s)) & 0xFFu; k > 5; --k) ranks &= ranks - 1;
    return static_cast<int32_t>(0x500000 | TakeTop(TakeTop(TakeTop(TakeTop(TakeTop(0, ranks), ranks), ranks), ranks), ranks));
  }

  const uint32_t all = f0 | f1 | f2 | f3;
  const uint32_t present = all | (all & 1u) << 13;
  // Nor a straight with four of a kind or a full house.
  if (const uint32_t top = RunTop(present)) return static_cast<int32_t>(kStraight | top << 16);

  // How often each rank is held, from the four suit fields added bit by bit.
  const uint32_t a = f0 ^ f1, b = f0 & f1, c = f2 ^ f3, d = f2 & f3;
  const uint32_t ones = a ^ c, carry = a & c;
  const uint32_t twos = b ^ d ^ carry;
  const uint32_t fours = (b & d) | (carry & (b ^ d));
  auto high = [](uint32_t x) { return (x & ~1u) | (x & 1u) << 13; };
  const int32_t score = ScoreSets(present & kRankBits, high(twos | fours), high((twos & ones) | fours), high(fours));

  if (drawBonus != 1 || (n != 5 && n != 6) || score >= kStraight) return score;
  const uint32_t c1 = static_cast<uint32_t>(cards[0]) - 1u, c2 = static_cast<uint32_t>(cards[1]) - 1u;
  const uint32_t r1 = c1 % 13u + 1u, r2 = c2 % 13u + 1u;
  const int32_t total = score + DrawBonus(n, static_cast<int>(c1 / 13u), r1 == 1u ? 14u : r1,
                                          static_cast<int>(c2 / 13u), r2 == 1u ? 14u : r2, counts, present);
  return total >= kStraight ? kBonusCap : total;
}

}  // namespace ts::scorer
