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

  const int B = b.total;
  auto playerHolds = [&](int16_t code) { return code == mine[0] || code == mine[1]; };
  auto playerRankCount = [&](int v) {
    return (RankValue(mine[0]) == v) + (RankValue(mine[1]) == v);
  };

  // 1. Straight flush: the opponent's two cards and the cards still to come
  // supply all but B - 2 of the run.
  {
    const int need = B - 2;
    int bestTop = 0;
    for (int s = 0; s < 4; ++s) {
      if (b.suit[s] < need) continue;
      for (int t = 14; t >= 5; --t) {
        int onBoard = 0;
        bool blocked = false;
        for (int v : RunRanks(t)) {
          int16_t code = CodeOf(s, v);
          if (playerHolds(code)) blocked = true;
          if (b.has[code]) ++onBoard;
        }
        if (!blocked && onBoard >= need) {
          bestTop = std::max(bestTop, t);
          break;
        }
      }
    }
    if (bestTop > 0) return SetScoreDigit(CategoryFloor(HandCategory::StraightFlush), 2, bestTop);
  }

  // 2. Four of a kind.
  for (int q = 14; q >= 2; --q) {
    if (playerRankCount(q) > 0 || b.rank[q] < B - 3) continue;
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

  // 3. Full house.
  {
    int T = 0;
    for (int v = 14; v >= 2; --v)
      if (b.rank[v] >= B - 4 && playerRankCount(v) <= 1) {
        T = v;
        break;
      }
    if (T > 0) {
      int x = std::max(0, (3 - b.rank[T]) - (5 - B));
      for (int v = 14; v >= 2; --v)
        if (v != T && b.rank[v] >= (B - 5) + x)
          return SetScoreDigit(SetScoreDigit(CategoryFloor(HandCategory::FullHouse), 2, T), 3, v);
    }
  }

  // 4. Flush: the opponent's best flush in each suit with enough board cards.
  {
    int32_t best = 0;
    for (int s = 0; s < 4; ++s) {
      if (b.suit[s] < B - 2) continue;
      int freePlaces = 7 - B;
      std::vector<int> ranks;
      for (int v = 14; v >= 2 && ranks.size() < 5; --v) {
        int16_t code = CodeOf(s, v);
        if (playerHolds(code)) continue;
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
    if (best > 0) return best;
  }

  // 5. Straight, in any suit.
  for (int t = 14; t >= 5; --t) {
    int onBoard = 0;
    for (int v : RunRanks(t))
      if (b.HasRankValue(v)) ++onBoard;
    if (onBoard >= B - 2) return SetScoreDigit(CategoryFloor(HandCategory::Straight), 2, t);
  }

  // 6. Three of a kind, with the two highest other board cards as kickers.
  for (int q = 14; q >= 2; --q) {
    if (b.rank[q] == 0 || playerRankCount(q) >= 2) continue;
    std::vector<int> others;
    for (int16_t c : board)
      if (IsCardCode(c) && RankValue(c) != q) others.push_back(RankValue(c));
    std::sort(others.rbegin(), others.rend());
    int32_t value = SetScoreDigit(CategoryFloor(HandCategory::ThreeOfAKind), 2, q);
    for (size_t i = 0; i < 2 && i < others.size(); ++i)
      value = SetScoreDigit(value, static_cast<int>(i) + 3, others[i]);
    return value;
  }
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
  const int n = my.total;
  const int B = b.total;
  const bool flop = n == 5, turn = n == 6, river = n == 7;
  const int mine = ScoreCategoryIndex(mineScore);
  const int boardCat = ScoreCategoryIndex(boardScore);
  const int topCat = ScoreCategoryIndex(top);
  const int reach = river ? mine : 8;

  // A run (top rank t, ace also at the bottom of the five-high run) with at
  // least `need` of its ranks among the counted cards.
  auto someRun = [](const Counts& c, int need) {
    for (int t = 14; t >= 5; --t) {
      int present = 0;
      for (int v : RunRanks(t))
        if (c.HasRankValue(v)) ++present;
      if (present >= need) return true;
    }
    return false;
  };
  auto someSuit = [](const Counts& c, int need) {
    for (int s : c.suit)
      if (s >= need) return true;
    return false;
  };
  const bool myRankTwice = my.MaxRankCount() >= 2;
  const bool boardRankTwice = b.MaxRankCount() >= 2;

  auto& me = flags[0];
  me[0] = mine == 0;
  me[1] = mine <= 1 && reach >= 1;
  for (int cat = 2; cat <= 8; ++cat) {
    bool cond = false;
    switch (cat) {
      case 2:
        cond = flop || (turn && myRankTwice);
        break;
      case 3:
        cond = mine != 2 && (flop || (turn && myRankTwice));
        break;
      case 4:
        cond = someRun(my, n - 2);
        break;
      case 5:
        cond = someSuit(my, n - 2);
        break;
      case 6:
        cond = n < 5 || (flop && (mine == 1 || mine == 2 || mine == 3 || mine == 6)) ||
               (turn && (mine == 2 || mine == 3 || mine == 6));
        break;
      case 7: {
        int k = n - 3;
        cond = k < 2 || my.MaxRankCount() >= k;
        break;
      }
      case 8: {
        int need = n - 2;
        if (need >= 5) break;
        for (int s = 0; s < 4 && !cond; ++s) {
          if (my.suit[s] < need) continue;
          for (int t = 14; t >= 5 && !cond; --t) {
            int held = 0;
            for (int v : RunRanks(t))
              if (my.has[CodeOf(s, v)]) ++held;
            cond = held >= need;
          }
        }
        break;
      }
    }
    me[cat] = (mine == cat && reach == cat) || (mine <= cat && reach >= cat && cond);
  }

  auto& them = flags[1];
  them[0] = boardCat == 0;
  them[1] = boardCat <= 1 && topCat >= 1;
  them[2] = boardCat <= 2 && topCat >= 2;
  them[3] = boardCat != 2 && boardCat <= 3 && topCat >= 3;
  them[4] = boardCat <= 4 && topCat >= 4 && someRun(b, B - 2);
  them[5] = boardCat <= 5 && topCat >= 5 && someSuit(b, B - 2);
  them[6] = boardCat <= 6 && topCat >= 6 && (B < 5 || boardRankTwice);
  them[7] = (boardCat == 7 && topCat == 7) ||
            (boardCat <= 7 && topCat >= 7 && (B < 5 || boardRankTwice));
  them[8] = topCat == 8;
}

}  // namespace ts
