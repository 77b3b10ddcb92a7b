#pragma once
#include <cstdint>
#include <string_view>

#include "engine/cards.h"

namespace ts {

// Pre-computed statistics of the 169 starting hands, keyed by (hi, lo, suited)
// with hi >= lo the two ranks as CardRank gives them (ace 1, king 13), so
// ace-king is hi 13, lo 1. Indexes keep their natural numbering; element 0 of
// each range is unused. Filled once at start-up by LoadHoleTables.
struct HoleTables {
  // [table 1 river, 2 flop][hi][lo][suited][opponents 1..9]: percent of
  // showdowns not lost against that many random hands.
  float HoleOdds[3][14][14][2][10] = {};
  // [hi][lo][suited]: whole percent of ending with exactly a straight.
  uint8_t HoleStraightPct[14][14][2] = {};
  // [mode 1 river, 2 flop, 3 their mean][opponents 1..9], percent.
  float HoleOddsMax[4][10] = {};
  float HoleOddsMin[4][10] = {};  // 0 means not yet set while loading
};

// Fills the tables from the built-in data (hand codes, then the flop lines,
// then the river lines).
void LoadHoleTables(HoleTables& t);
// One hand code "HHLLSXY": stores the straight chance X.
void AddHoleCode(HoleTables& t, std::string_view code);
// One odds line "a,b,s,p1,...,p9" into the flop table (mode exactly "F") or
// the river table (anything else), updating the extremes.
void AddHoleOdds(HoleTables& t, std::string_view mode, std::string_view line);

// Chance 0..1 that the two cards are not beaten by that many opponents: mode 1
// river, 2 flop, 3 their mean. 0 for a mode outside 1..3, a card outside
// 1..52 or opponents outside 1..9.
float HoleWinOdds(const HoleTables& t, int mode, CardCode card1, CardCode card2, int opponents);

}  // namespace ts
