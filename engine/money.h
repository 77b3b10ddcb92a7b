#pragma once
#include <cstdint>

namespace ts {

// An amount in the table's own money unit, fixed point with four decimals
// (value x 10 000). A reader that finds nothing gives 0; the amount-to-call
// reader uses -2 for "the player may check" and the MpPoker family's reader
// -3 for a text holding "/".
using Money = int64_t;
inline constexpr Money kMoneyScale = 10000;

}  // namespace ts
