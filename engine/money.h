#pragma once
#include <cstdint>
#include <limits>

namespace ts {

// An amount in the table's own money unit, fixed point with four decimals
// (value x 10 000). A reader that finds nothing gives 0; the amount-to-call
// reader uses -2 for "the player may check" and the MpPoker family's reader
// -3 for a text holding "/".
using Money = int64_t;
inline constexpr Money kMoneyScale = 10000;

// The sum of two amounts, held at the largest (or smallest) Money instead of
// overflowing: amounts read from other programs' texts may each be as large
// as the parser accepts, and a sum of them must stay defined and keep its
// sign.
inline Money AddAmounts(Money a, Money b) {
  Money sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return a > 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
}

}  // namespace ts
