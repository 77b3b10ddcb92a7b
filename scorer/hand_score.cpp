// The slow path of the scorer: cards counted one by one, so that a code
// passed twice counts as two cards and a code outside 1..52 counts toward the
// number of cards only. Callers only reach it with such input.
#include "scorer/hand_score.h"

namespace ts::scorer {

int32_t ScoreAnyCards(const int32_t (&cards)[7], int32_t drawBonus) {
  int n = 0;
  while (n < 7 && cards[n] != 0) ++n;
  if (n < 2) return 0;

  uint32_t rankCount[15] = {};        // by rank 2..14
  uint32_t suitRankCount[4][15] = {};  // by suit 0..3, then rank
  uint32_t suitMask[4] = {};           // ranks present per suit, with the low ace
  uint64_t suitCounts = 0;             // 16-bit lane per suit
  int suit[2] = {-1, -1};
  uint32_t rank[2] = {0, 0};
  for (int i = 0; i < n; ++i) {
    const uint32_t c = static_cast<uint32_t>(cards[i]) - 1u;
    if (c >= 52u) continue;
    const int s = static_cast<int>(c / 13u);
    const uint32_t r = c % 13u == 0 ? 14u : c % 13u + 1u;
    ++rankCount[r];
    ++suitRankCount[s][r];
    suitMask[s] |= RankBit(r) | (r == 14 ? 1u : 0u);
    suitCounts += uint64_t{1} << (16 * s);
    if (i < 2) {
      suit[i] = s;
      rank[i] = r;
    }
  }

  uint32_t present = 0, two = 0, three = 0, four = 0;
  for (uint32_t r = 2; r <= 14; ++r) {
    if (rankCount[r] >= 1) present |= RankBit(r);
    if (rankCount[r] >= 2) two |= RankBit(r);
    if (rankCount[r] >= 3) three |= RankBit(r);
    if (rankCount[r] >= 4) four |= RankBit(r);
  }
  int flushSuit = -1;
  for (int s = 0; s < 4; ++s)
    if (((suitCounts >> (16 * s)) & 0xFFFFu) >= 5) flushSuit = s;

  int32_t score = 0;
  const int32_t sets = ScoreSets(present, two, three, four);
  const uint32_t straightTop = RunTop(present | (present >> 13 & 1u));
  if (flushSuit >= 0 && RunTop(suitMask[flushSuit]) != 0) {
    score = static_cast<int32_t>(0x800000 | RunTop(suitMask[flushSuit]) << 16);
  } else if (sets >= 0x600000) {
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
  const int32_t total =
      score + DrawBonus(n, suit[0], rank[0], suit[1], rank[1], suitCounts, present | (present >> 13 & 1u));
  return total >= kStraight ? kBonusCap : total;
}

}  // namespace ts::scorer
