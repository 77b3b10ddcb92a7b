/*
 * Reads the number at the start of a text in one left-to-right pass: blanks, an optional sign,
 * then digits on both sides of at most one point, stopping at the first other character. The
 * whole-number form rounds that result and clamps it to the 32-bit range.
 */
#include "platform/leading_number.h"

#include <cmath>
#include <limits>

namespace ts {

double LeadingNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  double whole = 0;
  double scale = 1;
  bool point = false;
  bool digits = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      // After the point, each digit is worth a tenth of the one before. For "1.25", scale goes 0.1
      // then 0.01, giving 1 + 0.2 + 0.05.
      if (point) {
        scale /= 10;
        whole += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A sign or point with no digit after it, such as "-" or ".", reads as 0.
  if (!digits) return 0;
  return negative ? -whole : whole;
}

int32_t LeadingWholeNumber(std::string_view s) {
  double v = std::nearbyint(LeadingNumber(s));  // the default rounding mode: halves to even
  // Clamping happens before the cast, so an out-of-range double is never converted. For example,
  // "3e9" has already read as 3, while "5000000000" gives 2147483647.
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace ts
