#include "scorer/tests/reference_scorer.h"

#include <algorithm>
#include <array>
#include <functional>

#include "scorer/hand_category.h"

namespace ts::scorer_test {
namespace {

struct Card {
  int rank;  // 1 ace, 2..10, 11 jack, 12 queen, 13 king
  int suit;  // 1..4
};

int High(int rank) { return rank == 1 ? 14 : rank; }

// Writes rank r into digit k (2..6) of value, replacing that digit.
int32_t WriteDigit(int32_t value, int k, int r) {
  if (r == 1) r = 14;
  const int shift = 4 * (6 - k);
  return (value & ~(0xF << shift)) | (r << shift);
}

int32_t Make(int category, std::initializer_list<int> digits) {
  int32_t v = category << 20;
  int k = 2;
  for (int d : digits) v = WriteDigit(v, k++, d);
  return v;
}

}  // namespace

int32_t ReferenceScore(const int32_t (&args)[7], int32_t drawBonus) {
  // 1. The cards end at the first 0.
  int n = 0;
  while (n < 7 && args[n] != 0) ++n;
  if (n < 2) return 0;

  // 2. Counts by suit and by rank (ace as 1); a card without rank and suit
  // counts toward n only.
  std::array<int, 5> suitCount{};
  std::array<int, 14> rankCount{};
  std::array<Card, 7> held{};
  int heldCount = 0;
  std::array<int, 2> holeSuit{0, 0};  // 0: no suit
  std::array<int, 2> holeRank{0, 0};  // 0: no rank
  for (int i = 0; i < n; ++i) {
    const int32_t code = args[i];
    if (code < 1 || code > 52) continue;
    int rank = code % 13;
    if (rank == 0) rank = 13;
    const int suit = (code - 1) / 13 + 1;
    ++suitCount[suit];
    ++rankCount[rank];
    held[heldCount++] = Card{rank, suit};
    if (i < 2) {
      holeSuit[i] = suit;
      holeRank[i] = rank;
    }
  }
  // Count of a rank 2..14 (14 is the ace).
  auto count = [&](int r) { return rankCount[r == 14 ? 1 : r]; };
  auto holds = [&](int suit, int r) {
    if (r == 14) r = 1;
    for (int i = 0; i < heldCount; ++i)
      if (held[i].suit == suit && held[i].rank == r) return true;
    return false;
  };
  // Ranks present, from the ace down to 2, leaving out the given ranks.
  auto others = [&](std::initializer_list<int> skip, int wanted) {
    std::array<int, 5> out{};
    int k = 0;
    for (int r = 14; r >= 2 && k < wanted; --r)
      if (count(r) > 0 && std::find(skip.begin(), skip.end(), r) == skip.end()) out[k++] = r;
    return out;
  };

  // 3. Every five-rank run holds a 5 or a 10.
  const bool straightPossible = n >= 5 && (rankCount[5] > 0 || rankCount[10] > 0);

  auto plain = [&]() -> int32_t {
    // 4.1 Straight flush.
    if (straightPossible) {
      for (int s = 1; s <= 4; ++s) {
        if (suitCount[s] < 5) continue;
        for (int t = 14; t >= 5; --t) {
          bool run = true;
          for (int k = 0; k < 5; ++k) run = run && holds(s, t - k);
          if (run) return Make(8, {t});
        }
      }
    }
    // 4.2 Four of a kind (held four or more times).
    if (n >= 4) {
      for (int r = 14; r >= 2; --r) {
        if (count(r) >= 4) {
          const int kicker = n >= 5 ? others({r}, 1)[0] : 0;
          return Make(7, {r, kicker});
        }
      }
    }
    // 4.3 Full house.
    if (n >= 5) {
      int t = 0, p = 0;
      for (int r = 14; r >= 2 && t == 0; --r)
        if (count(r) >= 3) t = r;
      for (int r = 14; r >= 2 && p == 0; --r)
        if (r != t && count(r) >= 2) p = r;
      if (t != 0 && p != 0) return Make(6, {t, p});
    }
    // 4.4 Flush: the suit's five highest cards, each card on its own.
    if (n >= 5) {
      for (int s = 1; s <= 4; ++s) {
        if (suitCount[s] < 5) continue;
        std::array<int, 7> ranks{};
        int m = 0;
        for (int i = 0; i < heldCount; ++i)
          if (held[i].suit == s) ranks[m++] = High(held[i].rank);
        std::sort(ranks.begin(), ranks.end(), std::greater<int>());  // unused slots are 0
        return Make(5, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]});
      }
    }
    // 4.5 Straight.
    if (straightPossible) {
      for (int t = 14; t >= 5; --t) {
        bool run = true;
        for (int k = 0; k < 5; ++k) run = run && count(t - k == 1 ? 14 : t - k) > 0;
        if (run) return Make(4, {t});
      }
    }
    // 4.6 Three of a kind.
    if (n >= 3) {
      for (int r = 14; r >= 2; --r) {
        if (count(r) >= 3) {
          if (n < 4) return Make(3, {r});
          const auto k = others({r}, 2);
          return Make(3, {r, k[0], k[1]});
        }
      }
    }
    // 4.7 Two pair.
    if (n >= 4) {
      int high = 0, low = 0;
      for (int r = 14; r >= 2; --r) {
        if (count(r) != 2) continue;
        if (high == 0) high = r;
        else if (low == 0) low = r;
      }
      if (low != 0) return Make(2, {high, low, others({high, low}, 1)[0]});
    }
    // 4.8 Pair.
    for (int r = 14; r >= 2; --r) {
      if (count(r) == 2) {
        if (n < 3) return Make(1, {r});
        const auto k = others({r}, 3);
        return Make(1, {r, k[0], k[1], k[2]});
      }
    }
    // 4.9 High card.
    const auto k = others({}, 5);
    return Make(0, {k[0], k[1], k[2], k[3], k[4]});
  };

  const int32_t score = plain();
  if (drawBonus != 1 || (n != 5 && n != 6) || score >= CategoryFloor(HandCategory::Straight)) return score;

  // Flush draw. A hole card without a suit has no suit to count.
  int32_t flushPart = 0;
  const int s1 = holeSuit[0], s2 = holeSuit[1];
  auto suitTotal = [&](int s) { return s == 0 ? 0 : suitCount[s]; };
  if (suitTotal(s1) == 4 || suitTotal(s2) == 4) {
    const int drawSuit = (s1 == s2 || suitTotal(s1) == 4) ? s1 : s2;
    if (s1 == drawSuit && s2 == drawSuit) flushPart = 0x180000;
    int best = 0;
    for (int i = 0; i < 2; ++i)
      if (holeSuit[i] == drawSuit) best = std::max(best, High(holeRank[i]));
    if (best == 14) flushPart += 0x200000;
    else if (best == 13 || best == 12) flushPart += 0x100000;
    else if (best >= 9 && best <= 11) flushPart += 0x80000;
    if (n == 6) flushPart = std::max(0, flushPart - 0x80000);
  }

  // Straight draw: absent ranks whose addition completes a five-rank run.
  int completing = 0;
  for (int r = 1; r <= 13; ++r) {
    if (rankCount[r] > 0) continue;
    auto present = [&](int x) {
      if (x == 14) x = 1;
      return x == r || rankCount[x] > 0;
    };
    bool completes = false;
    for (int t = 14; t >= 5 && !completes; --t) {
      bool run = true;
      for (int k = 0; k < 5; ++k) run = run && present(t - k);
      completes = run;
    }
    if (completes) ++completing;
  }
  int32_t straightPart = 0;
  if (completing == 1) straightPart = n == 5 ? 0x100000 : 0x80000;
  if (completing >= 2) straightPart = n == 5 ? 0x200000 : 0x100000;

  // Pocket pair.
  int32_t pairPart = 0;
  if (holeRank[0] != 0 && holeRank[0] == holeRank[1]) {
    const int r = High(holeRank[0]);
    if (r == 14 || r == 13) pairPart = 0x140000;
    else if (r >= 10) pairPart = 0xC0000;
    else pairPart = 0x80000;
  }

  const int32_t total = score + flushPart + straightPart + pairPart;
  return total >= CategoryFloor(HandCategory::Straight) ? 0x3FFFFF : total;
}

}  // namespace ts::scorer_test
