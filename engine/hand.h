#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/cards.h"
#include "scorer/hand_category.h"
#include "services/language.h"

namespace ts {

// HandScore, its layout and its categories: scorer/hand_category.h.

// Up to seven cards prepared for scoring; hole cards first, then the board.
// Cards[1..7] (element 0 unused). Callers fill Card of the leading elements and
// leave the rest 0.
struct HandCard {
  CardCode Card = 0;
  int16_t Suit = 0;  // 1..4 as CardSuit gives it
  int16_t Rank = 0;  // 1..13 as CardRank gives it, ace 1
};
struct HandCards {
  int16_t Count = 0;
  std::array<HandCard, 8> Cards{};
};

// Fills Suit and Rank of elements 1..maxCount up to the first empty card and
// sets Count; true when Count is above 0. Never looks past element 7.
bool FillHandSuitsRanks(HandCards& hand, int maxCount);

// Digit k (1..6, from the left) of the score's low 24 bits; -1 for other k.
int16_t GetScoreDigit(int32_t score, int k);
// The score's low 24 bits with digit k set to rank (1 written as 14);
// -1 when k is outside 1..6 or rank outside 0..15.
int32_t SetScoreDigit(int32_t score, int k, int rank);

// The texts below take their words from the program's text table.

// "A".."2" (short) or "Ace".."Two" (long, from the text table) for rank 1..14.
std::string RankName(const LanguageTable& texts, int rank, bool shortForm);
std::string ScoreDigitRankName(const LanguageTable& texts, int32_t score, int n, bool shortForm);

// "Royal Flush", "Full house (Ks full of 2s)", "Pair of Queens", ...
std::string HandScoreText(const LanguageTable& texts, int32_t score);
// "Pocket Aces", "A-K Suited", "T-9 Offsuit" from Cards[1] and Cards[2].
std::string StartingHandName(const LanguageTable& texts, const HandCards& hand);

// A probability as odds against: "0%", "<1%", "0:1", "1:1", "2.33:1", "32:1".
// decimalSeparator is the system's (the program reads it from the locale).
std::string OddsAgainstText(double p, int decimals, char decimalSeparator = '.');

}  // namespace ts
