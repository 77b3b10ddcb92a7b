// Hand scoring behind ScoreC. Seven distinct valid cards, the simulation's
// case, are scored with one add per card and two table lookups: the cards'
// rank multiset has a perfect hash into a table of scores, and five cards of
// one suit are looked up by their rank set. Two to six distinct valid cards
// are scored from bit masks (one 13-bit rank field per suit) out of line.
// None of it has a branch between the ordinary categories (high card, pair,
// two pair, three of a kind): those follow each other at random in a
// simulation, so any branch among them would be mispredicted all the time.
// Anything else (duplicate codes, codes outside 1..52) goes to ScoreAnyCards,
// which counts cards one by one. No state, no heap: the tables are constants.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "scorer/hand_category.h"
#include "scorer/rank_hash_data.h"

namespace ts::scorer {

// Rank sets: rank r (2..14, the ace as 14) at bit r - 2 of a 13-bit mask.
constexpr uint32_t RankSetBit(uint32_t r) { return (1u << r) >> 2; }  // 0 for "no rank"

// The rank 2..14 (the ace 14) of card code c + 1, c being 0..51.
constexpr uint32_t CodeRank(uint32_t c) { return c % 13 == 0 ? 14 : c % 13 + 1; }

// For every rank set: its five highest ranks as rank digits from bit 16 down
// (missing ones 0), and at bits 20..23 the top rank of its highest five-rank
// run (the ace also low), 0 when there is none.
inline constexpr std::array<uint32_t, 8192> kRankSets = [] {
  std::array<uint32_t, 8192> t{};
  for (uint32_t m = 0; m < 8192; ++m) {
    uint32_t digits = 0;
    int taken = 0;
    for (int i = 12; i >= 0 && taken < 5; --i)
      if (m >> i & 1u) digits = digits << 4 | static_cast<uint32_t>(i + 2), ++taken;
    digits <<= 4 * (5 - taken);
    const uint32_t h = m << 1 | (m >> 12 & 1u);  // bit r - 1 = rank r, the ace also at bit 0
    const uint32_t run = h & h >> 1 & h >> 2 & h >> 3 & h >> 4;
    t[m] = digits | (run ? static_cast<uint32_t>(std::bit_width(run)) + 4 : 0u) << 20;
  }
  return t;
}();

constexpr uint32_t TopDigits(uint32_t set) { return kRankSets[set] & 0xFFFFFu; }
constexpr uint32_t TopRank(uint32_t set) { return kRankSets[set] >> 16 & 0xFu; }
constexpr uint32_t RunTop(uint32_t set) { return kRankSets[set] >> 20; }

inline constexpr int32_t kStraight = CategoryFloor(HandCategory::Straight);
inline constexpr int32_t kBonusCap = 0x3FFFFF;

// A straight flush or a flush from the rank set of the suit held five times
// or more.
constexpr int32_t FlushScore(uint32_t suited) {
  const uint32_t entry = kRankSets[suited];
  if (const uint32_t top = entry >> 20) return static_cast<int32_t>(0x800000 | top << 16);
  return static_cast<int32_t>(0x500000 | (entry & 0xFFFFFu));
}

// Hands of sets of equal ranks by (four, three, two, second present), see
// ScoreSets: the category at bits 20..22, bit 23 when the second set's rank
// is a digit of its own (two pair, full house), the shift of the kicker
// digits at bits 0..7 and their mask from bit 24 on.
inline constexpr uint64_t kSetForms[16] = {
    0xFFFFFull << 24,                // high card
    0,                               // (a second set without pairs: none)
    0xFFF0ull << 24 | 0x100000 | 4,  // pair
    0xF00ull << 24 | 0xA00000 | 8,   // two pair
    0, 0,                            // (three without pairs: none)
    0xFF00ull << 24 | 0x300000 | 4,  // three of a kind
    0xE00000,                        // full house
    0, 0, 0, 0, 0, 0,                // (four without three: none)
    0xF000ull << 24 | 0x700000 | 4,  // four of a kind
    0xF000ull << 24 | 0x700000 | 4,  // four of a kind beside a pair or three
};

// Scores the hands made of sets of equal ranks (four of a kind, full house,
// three of a kind, two pair, pair, high card) from the rank sets present and
// held at least two, three and four times. The category is chosen by masks
// and one small table rather than by branches, and the kickers of every
// category are the leading digits of one rank set, shifted into place and cut
// to their count.
constexpr int32_t ScoreSets(uint32_t present, uint32_t two, uint32_t three, uint32_t four) {
  const uint32_t noFour = (four != 0) - 1u, noThree = (three != 0) - 1u;  // all ones when empty
  // The leading set: four of a kind, else three, else the pairs.
  const uint32_t lead = four | (noFour & (three | (noThree & two)));
  const uint32_t a = TopRank(lead);
  const uint32_t second = two & ~RankSetBit(a);  // a second three of a kind serves as a pair
  const uint32_t b = TopRank(second);
  const uint64_t form = kSetForms[(four != 0) << 3 | (three != 0) << 2 | (two != 0) << 1 | (second != 0)];
  const uint32_t bDigit = b & (0u - static_cast<uint32_t>(form >> 23 & 1u));
  // A third pair's rank may be the kicker of two pair.
  const uint32_t kickers = TopDigits(present & ~RankSetBit(a) & ~RankSetBit(bDigit));
  return static_cast<int32_t>((form & 0x700000) | a << 16 | bDigit << 12 |
                              (kickers >> (form & 0xFFu) & static_cast<uint32_t>(form >> 24)));
}

// The drawing bonus of a five- or six-card hand below a straight. Suits are
// 0..3 (-1: the hole card has no suit), ranks 2..14 (0: none); suitCounts holds
// the count of each suit in its 16-bit lane; present is a rank set.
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
  // present; the five places k are gathered at once over all j. Here bit
  // r - 1 is rank r and the ace sits at both ends.
  const uint32_t m = present << 1 | (present >> 12 & 1u);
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

// Everything the seven-card path below does not take: fewer cards, repeated
// codes, codes outside 1..52.
int32_t ScoreOtherCards(const int32_t (&cards)[7], int32_t drawBonus);

// Per card code below 64, two words added up over the cards: the card's bit
// in four 16-bit suit lanes, each lane a rank set (bit 15 of lane 0 marks "no
// card": 0 and 53..63); and its key, 5^(rank - 2) for the rank multiset with
// the count of each suit in a nibble from bit 32 on.
struct alignas(16) CardKey {
  uint64_t bit;
  uint64_t key;
};
inline constexpr uint64_t kNoCardBit = 0x8000;
alignas(64) inline constexpr std::array<CardKey, 64> kCardKeys = [] {
  std::array<CardKey, 64> t{};
  for (uint32_t c = 0; c < 64; ++c) t[c].bit = kNoCardBit;
  for (uint32_t c = 1; c <= 52; ++c) {
    const uint32_t r = CodeRank(c - 1), s = (c - 1) / 13;
    uint64_t power = 1;
    for (uint32_t k = 2; k < r; ++k) power *= 5;
    t[c] = {uint64_t{RankSetBit(r)} << (16 * s), power | uint64_t{1} << (32 + 4 * s)};
  }
  return t;
}();

// The slot of a seven-card rank multiset's key in kSevenRankScores.
constexpr uint32_t RankHashSlot(uint32_t key) {
  const uint64_t h = key * kRankHashMultiplier;
  const uint32_t place = static_cast<uint32_t>(h >> (64 - kRankHashBucketBits - kRankHashSlotBits)) &
                         ((1u << kRankHashSlotBits) - 1);
  return place ^ kRankHashDisplacement[h >> (64 - kRankHashBucketBits)];
}

// The score of every seven-card rank multiset without a flush, by RankHashSlot.
extern const std::array<uint32_t, 65536> kSevenRankScores;

// Scores the cards exactly as ScoreC does.
// Forced inline so that ScoreC itself is the whole seven-card path, with no
// copy of its arguments and no further call.
[[gnu::always_inline]] inline int32_t Score(const int32_t (&cards)[7], int32_t drawBonus) {
  using Words = uint64_t __attribute__((vector_size(16)));
  uint32_t any = 0;
  for (int k = 0; k < 7; ++k) any |= static_cast<uint32_t>(cards[k]);
  if (any < 64u) {  // no code of 64 or more, nor a negative one
    Words sum, bits;
    __builtin_memcpy(&sum, &kCardKeys[static_cast<uint32_t>(cards[0])], sizeof sum);
    bits = sum;
#pragma GCC unroll 6
    for (int k = 1; k < 7; ++k) {
      Words w;
      __builtin_memcpy(&w, &kCardKeys[static_cast<uint32_t>(cards[k])], sizeof w);
      sum += w;
      bits |= w;
    }
    // The bits add up to their union only when no code came twice.
    if (sum[0] == bits[0] && !(bits[0] & kNoCardBit)) {
      const uint64_t key = sum[1];
      // Five or more of one suit (a nibble of 5..7 reaches 8 with 3 added):
      // a flush at least. Seven distinct cards cannot hold a flush together
      // with four of a kind or a full house.
      if (const uint64_t five = ((key >> 32) + 0x3333u) & 0x8888u) {
        const int s = std::countr_zero(five) >> 2;
        return FlushScore(static_cast<uint32_t>(bits[0] >> (16 * s)) & 0x1FFFu);
      }
      return static_cast<int32_t>(kSevenRankScores[RankHashSlot(static_cast<uint32_t>(key))]);
    }
  }
  return ScoreOtherCards(cards, drawBonus);
}

}  // namespace ts::scorer
