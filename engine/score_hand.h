#pragma once
// Scoring hands through the scorer library (Corvlib's ScoreC).
#include <array>

#include "engine/cards.h"
#include "engine/hand.h"

namespace ts {

// Scores through the scorer library: count 2, 5 and 6 pass that many leading
// cards and zeros for the rest, any other count all seven slots as they stand.
HandScore ScoreHand(const HandCards& hand, bool withDraws, int count);

// Whether hole cards then board (present codes only, packed) score at least
// minScore; false with fewer than 5 cards.
bool MyHandAtLeast(const std::array<CardCode, 3>& holeCards,
                   const std::array<CardCode, 6>& boardCards, HandScore minScore);

}  // namespace ts
