// Native builds link the scorer directly; the failure notice is never needed.
#include "scorer/scorer_loader.h"

#include <utility>

#include "scorer/corvlib.h"

namespace ts {

int32_t CallScoreC(int32_t card1, int32_t card2, int32_t card3, int32_t card4, int32_t card5, int32_t card6,
                   int32_t card7, int32_t drawBonus) {
  return ScoreC(card1, card2, card3, card4, card5, card6, card7, drawBonus);
}

void SetScorerFailureNotice(ScorerFailureNotice notice) { static_cast<void>(std::move(notice)); }

}  // namespace ts
