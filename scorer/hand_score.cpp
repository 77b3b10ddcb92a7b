// The scorer's paths beside the inline seven-card one: the table of
// seven-card rank multisets, two to six cards from bit masks, and the slow
// path that counts cards one by one, so that a code passed twice counts as
// two cards and a code outside 1..52 counts toward the number of cards only.
#include "scorer/hand_score.h"

namespace ts::scorer {
namespace {

// Puts every way to hold `left` more cards of ranks `rank`..14 (each rank at
// most four times) beside the counts so far into the seven-card table; two
// multisets in one slot stop the build.
constexpr void FillSevenRankScores(std::array<uint32_t, 65536>& table, uint32_t rank, uint32_t left,
                                   uint32_t key, uint32_t power, uint32_t two, uint32_t three, uint32_t four,
                                   uint32_t present) {
  if (left > 4 * (15 - rank)) return;  // too few ranks left to hold them
  if (rank > 14) {
    const uint32_t top = RunTop(present);
    const int32_t score = top ? static_cast<int32_t>(kStraight | top << 16) : ScoreSets(present, two, three, four);
    uint32_t& slot = table[RankHashSlot(key)];
    if (slot != 0) throw "two rank multisets share a slot";
    slot = static_cast<uint32_t>(score);
    return;
  }
  const uint32_t bit = RankSetBit(rank);
  for (uint32_t k = 0; k <= 4 && k <= left; ++k)
    FillSevenRankScores(table, rank + 1, left - k, key + k * power, power * 5, k >= 2 ? two | bit : two,
                        k >= 3 ? three | bit : three, k >= 4 ? four | bit : four, k >= 1 ? present | bit : present);
}

constexpr std::array<uint32_t, 65536> MakeSevenRankScores() {
  std::array<uint32_t, 65536> table{};
  FillSevenRankScores(table, 2, 7, 0, 1, 0, 0, 0, 0);
  return table;
}

}  // namespace

constinit const std::array<uint32_t, 65536> kSevenRankScores = MakeSevenRankScores();

int32_t ScoreOtherCards(const int32_t (&cards)[7], int32_t drawBonus) {
  int n = 0;
  uint32_t any = 0;
  uint64_t bits = 0;
  for (; n < 7 && cards[n] != 0; ++n) {
    const uint32_t c = static_cast<uint32_t>(cards[n]);
    any |= c;
    bits |= kCardKeys[c & 63u].bit;
  }
  if (n < 2) return 0;
  // The count of each suit in its lane; a repeated code sets its bit once,
  // so it leaves fewer bits than cards.
  uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555u);
  counts = (counts & 0x3333333333333333u) + ((counts >> 2) & 0x3333333333333333u);
  counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  counts = (counts + (counts >> 8)) & 0x00FF00FF00FF00FFu;
  const uint32_t cardsSeen = static_cast<uint32_t>((counts * 0x0001000100010001u) >> 48);
  if (n == 7 || any >= 64u || (bits & kNoCardBit) || cardsSeen != static_cast<uint32_t>(n))
    return ScoreAnyCards(cards, drawBonus);

  // Five of one suit: a flush at least (six cards hold nothing better beside it).
  if (const uint64_t five = (counts + 0x000B000B000B000Bu) & 0x0010001000100010u) {
    const int s = std::countr_zero(five) >> 4;
    return FlushScore(static_cast<uint32_t>(bits >> (16 * s)) & 0x1FFFu);
  }

  // How often each rank is held: the four lanes added bit by bit, two lanes
  // at a time.
  const uint64_t pairSum = bits ^ bits >> 32, pairCarry = bits & bits >> 32;  // lanes 0+2, 1+3
  const uint32_t sum = static_cast<uint32_t>(pairSum), carried = static_cast<uint32_t>(pairCarry);
  const uint32_t ones = sum ^ sum >> 16, carry = sum & sum >> 16;
  const uint32_t twos = carried ^ carried >> 16 ^ carry;
  const uint32_t fours = ((carried & carried >> 16) | (carry & (carried ^ carried >> 16))) & 0x1FFFu;
  const uint32_t present = (ones | twos | fours) & 0x1FFFu;

  // Nor a straight with four of a kind or a full house.
  if (const uint32_t top = RunTop(present)) return static_cast<int32_t>(kStraight | top << 16);
  const int32_t score = ScoreSets(present, (twos | fours) & 0x1FFFu, (twos & ones & 0x1FFFu) | fours, fours);

  if (drawBonus != 1 || (n != 5 && n != 6) || score >= kStraight) return score;
  const uint32_t c1 = static_cast<uint32_t>(cards[0]) - 1u, c2 = static_cast<uint32_t>(cards[1]) - 1u;
  const int32_t total = score + DrawBonus(n, static_cast<int>(c1 / 13u), CodeRank(c1), static_cast<int>(c2 / 13u),
                                          CodeRank(c2), counts, present);
  return total >= kStraight ? kBonusCap : total;
}

int32_t ScoreAnyCards(const int32_t (&cards)[7], int32_t drawBonus) {
  int n = 0;
  while (n < 7 && cards[n] != 0) ++n;
  if (n < 2) return 0;

  uint32_t rankCount[15] = {};        // by rank 2..14
  uint32_t suitRankCount[4][15] = {};  // by suit 0..3, then rank
  uint32_t suitSet[4] = {};            // rank set per suit
  uint64_t suitCounts = 0;             // 16-bit lane per suit
  int suit[2] = {-1, -1};
  uint32_t rank[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    const uint32_t c = static_cast<uint32_t>(cards[i]) - 1u;
    if (c >= 52u) continue;
    const int s = static_cast<int>(c / 13u);
    const uint32_t r = CodeRank(c);
    ++rankCount[r];
    ++suitRankCount[s][r];
    suitSet[s] |= RankSetBit(r);
    suitCounts += uint64_t{1} << (16 * s);
    if (i < 2) {
      suit[i] = s;
      rank[i] = r;
    }
  }

  uint32_t present = 0, two = 0, three = 0, four = 0;
  for (uint32_t r = 2; r <= 14; ++r) {
    if (rankCount[r] >= 1) present |= RankSetBit(r);
    if (rankCount[r] >= 2) two |= RankSetBit(r);
    if (rankCount[r] >= 3) three |= RankSetBit(r);
    if (rankCount[r] >= 4) four |= RankSetBit(r);
  }
  int flushSuit = -1;
  for (int s = 0; s < 4; ++s)
    if (((suitCounts >> (16 * s)) & 0xFFFFu) >= 5) flushSuit = s;

  int32_t score = 0;
  const int32_t sets = ScoreSets(present, two, three, four);
  const uint32_t straightTop = RunTop(present);
  if (flushSuit >= 0 && RunTop(suitSet[flushSuit]) != 0) {
    score = static_cast<int32_t>(0x800000 | RunTop(suitSet[flushSuit]) << 16);
  } else if (sets >= CategoryFloor(HandCategory::FullHouse)) {
    score = sets;
  } else if (flushSuit >= 0) {
    // The suit's five highest cards, a repeated card as often as it is held.
    uint32_t digits = 0;
    int taken = 0;
    for (uint32_t r = 14; r >= 2 && taken < 5; --r)
      for (uint32_t k = 0; k < suitRankCount[flushSuit][r] && taken < 5; ++k, ++taken) digits = digits << 4 | r;
    score = static_cast<int32_t>(0x500000 | digits);
  } else if (straightTop != 0) {
    score = static_cast<int32_t>(kStraight | straightTop << 16);
  } else {
    score = sets;
  }

  if (drawBonus != 1 || (n != 5 && n != 6) || score >= kStraight) return score;
  const int32_t total = score + DrawBonus(n, suit[0], rank[0], suit[1], rank[1], suitCounts, present);
  return total >= kStraight ? kBonusCap : total;
}

}  // namespace ts::scorer
