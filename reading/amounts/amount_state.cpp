/*
 * Val keeps the whole part and up to four decimals apart, then joins them as whole * kMoneyScale +
 * fraction.
 */
#include "reading/amounts/amount_state.h"

#include <limits>

namespace ts {

Money Val(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  constexpr Money kLimit = std::numeric_limits<Money>::max() / 10;
  Money whole = 0;
  bool point = false;
  int decimals = 0;
  Money fraction = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    int d = c - '0';
    if (!point) {
      // Checked before multiplying, so the later whole * kMoneyScale cannot overflow; past that
      // bound the answer is 0.
      if (whole > kLimit / kMoneyScale) return 0;
      whole = whole * 10 + d;
    } else if (decimals < 4) {
      fraction = fraction * 10 + d;
      ++decimals;
    }
  }
  // Pads to four decimals: "1.5" leaves fraction 5, which becomes 5000.
  while (decimals < 4) {
    fraction *= 10;
    ++decimals;
  }
  return whole * kMoneyScale + fraction;
}

}  // namespace ts
