#include "engine/best_hand.h"

#include <algorithm>
#include <vector>

#include "engine/hand.h"

namespace ts {
namespace {

constexpr int32_t kAnythingPossible = 0x8E0000;

// Rank values as they are compared and written into scores: 2..14, ace 14.
int RankValue(int16_t card) {
  int r = card % 13;
  if (r == 0) r = 13;
  return r == 1 ? 14 : r;
}
int SuitIndex(int16_t card) { return (card - 1) / 13; }  // 0..3

// The card code of a suit index and a rank value (ace as 14 or as 1).
int16_t CodeOf(int suit, int rankValue) {
  int r = rankValue == 14 ? 1 : rankValue;
  return static_cast<int16_t>(r + 13 * suit);
}

// The five rank values of the run whose top is t (5..14); the ace-to-five
// run ends with the ace as 1, which CodeOf maps back to the ace.
std::array<int, 5> RunRanks(int t) {
  return {t, t - 1, t - 2, t - 3, t - 4};
}

struct Counts {
  std::array<int, 4> suit{};
  std::array<int, 15> rank{};  // by rank value 2..14; the ace also at 1
  std::array<bool, 53> has{};
  int total = 0;
  void Add(int16_t c) {
    ++suit[SuitIndex(c)];
    int v = RankValue(c);
    ++rank[v];
    if (v == 14) ++rank[1];
    has[c] = true;
    ++total;
  }
  bool HasRankValue(int v) const { return rank[v] > 0; }
  int MaxRankCount() const {
    return *std::max_element(rank.begin() + 2, rank.end());
  }
};

// The player's two cards, which no opponent can hold.
struct PlayerCards {
  int16_t first, second;
  bool Holds(int16_t code) const { return code == first || code == second; }
  int RankCount(int v) const { return (RankValue(first) == v) + (RankValue(second) == v); }
};

// Each Top* below gives the best hand of its category an opponent can still
// make against the board `b`, or 0 when none.

// The opponent's two cards and the cards still to come supply all but
// B - 2 of the run.
int32_t TopStraightFlush(const Counts& b, const PlayerCards& p) {
  const int need = b.total - 2;
  int bestTop = 0;
  for (int s = 0; s < 4; ++s) {
    if (b.suit[s] < need) continue;
    for (int t = 14; t >= 5; --t) {
      int onBoard = 0;
      bool blocked = false;
      for (int v : RunRanks(t)) {
        int16_t code = CodeOf(s, v);
        if (p.Holds(code)) blocked = true;
        if (b.has[code]) ++onBoard;
      }
      if (!blocked && onBoard >= need) {
        bestTop = std::max(bestTop, t);
        break;
      }
    }
  }
  return bestTop > 0 ? SetScoreDigit(CategoryFloor(HandCategory::StraightFlush), 2, bestTop) : 0;
}

int32_t TopFourOfAKind(const Counts& b, const PlayerCards& p) {
  const int B = b.total;
  for (int q = 14; q >= 2; --q) {
    if (p.RankCount(q) > 0 || b.rank[q] < B - 3) continue;
    int kicker = q == 14 ? 13 : 14;
    if (B == 5 && b.rank[q] == 2) {
      kicker = 0;
      for (int v = 14; v >= 2; --v)
        if (v != q && b.rank[v] > 0) {
          kicker = v;
          break;
        }
    }
    return SetScoreDigit(SetScoreDigit(CategoryFloor(HandCategory::FourOfAKind), 2, q), 3, kicker);
  }
  return 0;
}

int32_t TopFullHouse(const Counts& b, const PlayerCards& p) {
  const int B = b.total;
  int T = 0;
  for (int v = 14; v >= 2; --v)
    if (b.rank[v] >= B - 4 && p.RankCount(v) <= 1) {
      T = v;
      break;
    }
  if (T == 0) return 0;
  const int x = std::max(0, (3 - b.rank[T]) - (5 - B));
  for (int v = 14; v >= 2; --v)
    if (v != T && b.rank[v] >= (B - 5) + x)
      return SetScoreDigit(SetScoreDigit(CategoryFloor(HandCategory::FullHouse), 2, T), 3, v);
  return 0;
}

// The opponent's best flush in each suit with enough board cards.
int32_t TopFlush(const Counts& b, const PlayerCards& p) {
  const int B = b.total;
  int32_t best = 0;
  for (int s = 0; s < 4; ++s) {
    if (b.suit[s] < B - 2) continue;
    int freePlaces = 7 - B;
    std::vector<int> ranks;
    for (int v = 14; v >= 2 && ranks.size() < 5; --v) {
      int16_t code = CodeOf(s, v);
      if (p.Holds(code)) continue;
      if (b.has[code]) {
        ranks.push_back(v);
      } else if (freePlaces > 0) {
        --freePlaces;
        ranks.push_back(v);
      }
    }
    if (ranks.size() < 5) continue;
    int32_t value = CategoryFloor(HandCategory::Flush);
    for (int i = 0; i < 5; ++i) value = SetScoreDigit(value, i + 2, ranks[i]);
    best = std::max(best, value);
  }
  return best;
}

// In any suit.
int32_t TopStraight(const Counts& b) {
  for (int t = 14; t >= 5; --t) {
    int onBoard = 0;
    for (int v : RunRanks(t))
      if (b.HasRankValue(v)) ++onBoard;
    if (onBoard >= b.total - 2) return SetScoreDigit(CategoryFloor(HandCategory::Straight), 2, t);
  }
  return 0;
}

// With the two highest other board cards as kickers.
int32_t TopThreeOfAKind(const Counts& b, const std::array<int16_t, 5>& board, const PlayerCards& p) {
  for (int q = 14; q >= 2; --q) {
    if (b.rank[q] == 0 || p.RankCount(q) >= 2) continue;
    std::vector<int> others;
    for (int16_t c : board)
      if (IsCardCode(c) && RankValue(c) != q) others.push_back(RankValue(c));
    std::sort(others.rbegin(), others.rend());
    int32_t value = SetScoreDigit(CategoryFloor(HandCategory::ThreeOfAKind), 2, q);
    for (size_t i = 0; i < 2 && i < others.size(); ++i)
      value = SetScoreDigit(value, static_cast<int>(i) + 3, others[i]);
    return value;
  }
  return 0;
}

// A run (top rank t, ace also at the bottom of the five-high run) with at
// least `need` of its ranks among the counted cards.
bool SomeRun(const Counts& c, int need) {
  for (int t = 14; t >= 5; --t) {
    int present = 0;
    for (int v : RunRanks(t))
      if (c.HasRankValue(v)) ++present;
    if (present >= need) return true;
  }
  return false;
}

bool SomeSuit(const Counts& c, int need) {
  for (int s : c.suit)
    if (s >= need) return true;
  return false;
}

// A run of one suit with at least `need` of its cards among the counted ones.
bool SomeSuitedRun(const Counts& c, int need) {
  for (int s = 0; s < 4; ++s) {
    if (c.suit[s] < need) continue;
    for (int t = 14; t >= 5; --t) {
      int held = 0;
      for (int v : RunRanks(t))
        if (c.has[CodeOf(s, v)]) ++held;
      if (held >= need) return true;
    }
  }
  return false;
}

// Whether the player's cards (with the board's, `n` in all) leave category
// `cat` (2..8) open, given the category `mine` they make now.
bool MyCategoryOpen(int cat, const Counts& my, int mine) {
  const int n = my.total;
  const bool flop = n == 5, turn = n == 6;
  const bool myRankTwice = my.MaxRankCount() >= 2;
  switch (cat) {
    case 2: return flop || (turn && myRankTwice);
    case 3: return mine != 2 && (flop || (turn && myRankTwice));
    case 4: return SomeRun(my, n - 2);
    case 5: return SomeSuit(my, n - 2);
    case 6:
      return n < 5 || (flop && (mine == 1 || mine == 2 || mine == 3 || mine == 6)) ||
             (turn && (mine == 2 || mine == 3 || mine == 6));
    case 7: return n - 3 < 2 || my.MaxRankCount() >= n - 3;
    case 8: return n - 2 < 5 && SomeSuitedRun(my, n - 2);
  }
  return false;
}

}  // namespace

int32_t TopPossibleHand(const std::array<int16_t, 2>& hole,
                        const std::array<int16_t, 5>& board, int16_t handStage) {
  std::vector<int16_t> mine;
  for (int16_t c : hole)
    if (c > 0) mine.push_back(c);
  Counts b;
  for (int16_t c : board)
    if (IsCardCode(c)) b.Add(c);
  if (mine.size() != 2 || handStage < 2) return kAnythingPossible;
  for (int16_t c : mine)
    if (!IsCardCode(c)) return kAnythingPossible;

  const PlayerCards p{mine[0], mine[1]};
  if (const int32_t v = TopStraightFlush(b, p)) return v;
  if (const int32_t v = TopFourOfAKind(b, p)) return v;
  if (const int32_t v = TopFullHouse(b, p)) return v;
  if (const int32_t v = TopFlush(b, p)) return v;
  if (const int32_t v = TopStraight(b)) return v;
  if (const int32_t v = TopThreeOfAKind(b, board, p)) return v;
  return kAnythingPossible;
}

void ComputeHandCategoryFlags(int32_t top, int32_t mineScore, int32_t boardScore,
                              const std::array<int16_t, 2>& hole,
                              const std::array<int16_t, 5>& board,
                              CategoryFlags& flags) {
  Counts my, b;
  for (int16_t c : hole)
    if (IsCardCode(c)) my.Add(c);
  for (int16_t c : board)
    if (IsCardCode(c)) {
      my.Add(c);
      b.Add(c);
    }
  const int B = b.total;
  const bool river = my.total == 7;
  const int mine = ScoreCategoryIndex(mineScore);
  const int boardCat = ScoreCategoryIndex(boardScore);
  const int topCat = ScoreCategoryIndex(top);
  const int reach = river ? mine : 8;
  const bool boardRankTwice = b.MaxRankCount() >= 2;

  auto& me = flags[0];
  me[0] = mine == 0;
  me[1] = mine <= 1 && reach >= 1;
  for (int cat = 2; cat <= 8; ++cat)
    me[cat] = (mine == cat && reach == cat) ||
              (mine <= cat && reach >= cat && MyCategoryOpen(cat, my, mine));

  auto& them = flags[1];
  them[0] = boardCat == 0;
  them[1] = boardCat <= 1 && topCat >= 1;
  them[2] = boardCat <= 2 && topCat >= 2;
  them[3] = boardCat != 2 && boardCat <= 3 && topCat >= 3;
  them[4] = boardCat <= 4 && topCat >= 4 && SomeRun(b, B - 2);
  them[5] = boardCat <= 5 && topCat >= 5 && SomeSuit(b, B - 2);
  them[6] = boardCat <= 6 && topCat >= 6 && (B < 5 || boardRankTwice);
  them[7] = (boardCat == 7 && topCat == 7) ||
            (boardCat <= 7 && topCat >= 7 && (B < 5 || boardRankTwice));
  them[8] = topCat == 8;
}

}  // namespace ts
