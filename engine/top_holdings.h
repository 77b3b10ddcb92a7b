#pragma once
// The top-holdings list, hand-rank percentages and the small number texts the
// odds displays share.
#include <cstdint>
#include <string>

#include "engine/cards.h"
#include "engine/engine_view.h"

namespace ts {

// A holding that beats entry 25 goes in below the entries of equal strength.
void InsertHolding(TopHandList& list, CardCode c1, CardCode c2, float strength);
// The player's own hand goes in above the entries of equal strength, when it
// is at least as strong as entry 25.
void InsertOwnHand(TopHandList& list, CardCode c1, CardCode c2, float strength);

// HandRankPct for a rank among total hands: share not better than the
// player's, in percent rounded to one decimal (halves to even).
float HandRankPercent(int32_t rank, int32_t total);
// The percentage as the windows show it: "65.3", "100".
std::string HandRankPercentText(float pct, char decimalSeparator);
// The three lines of the top-hands window: rank, "/ total", "(pct%)".
std::string MyRankText(int32_t rank, int32_t total, const std::string& pctText);

// Rounds to a whole number, halves to the even number.
int32_t RoundHalfEven(double v);

// A chance in whole percent, halves to even: "37%".
std::string PercentText(float p);

}  // namespace ts
