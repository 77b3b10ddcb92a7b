#pragma once
// The state the amount readers share: what the seat-bet sum leaves for the
// amount to call, the caches of the tooltip and control readers, and the two
// flags every amount conversion reads. One AmountState per program, held by
// the reading context and passed in to every reader.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "platform/ticks.h"
#include "reading/core/parse_amount.h"
#include "reading/tooltips/tooltips.h"

namespace ts {

// The caches of the pot and call readers, zero at start and kept for the
// whole run (also from one table to the next).
struct PotReadState {
  Money CarbonPot = 0;       // pot last worked out for the Carbon rooms
  Tick CarbonPotTick = 0;    // when CarbonPot was worked out; 0 = never
  Tick TipListTick = 0;      // when TipList was last read; 0 = never
  std::vector<TooltipInfo> TipList;  // the table window's tooltips as last read
  Money ControlsCall = 0;    // amount to call from the last walk of the controls
  Money ControlsPot = 0;     // pot from the last walk of the controls
  int32_t PotLabelLeft = 0;  // screen x of the last pot label seen; kept between walks
  Tick ControlsTick = 0;     // tick of the last walk of the controls; 0 = never
};

struct AmountState {
  // The largest seat bet minus the player's own, from the last SumSeatBets of
  // a Cake or Carbon table.
  Money SeatBetsCallAmount = 0;
  PotReadState PotRead;
  // PotReadEnabled and DollarAmounts, handed to every ParseAmount.
  AmountFlags Flags;
};

// The decimal number at the start of a text as Money: blanks are skipped,
// then digits with at most one point; the first other character ends it; 0
// when there is none (a sign is another character). Digits beyond the four
// decimals of Money are dropped; a number beyond Money's range gives 0.
Money Val(std::string_view s);

}  // namespace ts
