/*
 * Packs a hand's card codes into the seven arguments of the scorer library's call, and checks
 * whether the player's hole cards and board together reach a minimum score.
 */
#include "engine/score_hand.h"

#include "scorer/scorer_loader.h"

namespace ts {

// The main program's one way to the scorer library, through its loader.
HandScore ScoreHand(const HandCards& hand, bool withDraws, int count) {
  int32_t c[7];
  int pass = (count == 2 || count == 5 || count == 6) ? count : 7;
  for (int i = 0; i < 7; ++i) c[i] = i < pass ? hand.Cards[i + 1].Card : 0;
  return CallScoreC(c[0], c[1], c[2], c[3], c[4], c[5], c[6], withDraws ? 1 : 0);
}

bool MyHandAtLeast(const std::array<CardCode, 3>& holeCards,
                   const std::array<CardCode, 6>& boardCards, HandScore minScore) {
  HandCards h;
  int n = 0;
  auto take = [&](CardCode c) {
    // Zero codes are skipped, so a three-card flop still packs into slots 1..5 with no gap after
    // the hole cards.
    if (c > 0 && n < 7) h.Cards[++n].Card = c;
  };
  take(holeCards[1]);
  take(holeCards[2]);
  for (int i = 1; i <= 5; ++i) take(boardCards[i]);
  if (n < 5) return false;
  FillHandSuitsRanks(h, 7);
  return ScoreHand(h, false, 7) >= minScore;
}

}  // namespace ts
