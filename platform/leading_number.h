#pragma once
#include <cstdint>
#include <string_view>

namespace ts {

// The number at the start of a text, as the old runtime's Val read it:
// blanks (spaces and tabs) before it are skipped, an optional sign, digits
// with at most one decimal point; the first other character ends it. A text
// that does not start with a number reads as 0.
double LeadingNumber(std::string_view s);

// LeadingNumber rounded to the nearest whole number, a half to the even
// neighbour, and held inside the 32-bit range (a stored "99999999999" reads
// as the largest value instead of overflowing a conversion). The rule the
// programs use for settings read as numbers.
int32_t LeadingWholeNumber(std::string_view s);

}  // namespace ts
