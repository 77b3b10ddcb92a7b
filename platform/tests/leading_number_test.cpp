/*
 * Checks LeadingNumber, which reads a number from the start of a text, and LeadingWholeNumber,
 * which turns that number into an int32_t.
 */
#include "platform/leading_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace ts {
namespace {

// Per the cases: spaces and tabs before the number are skipped, one sign and one decimal point are
// taken, reading stops at the first other character, and a text with no number gives 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},        {"abc", 0},     {"  12", 12},   {"\t7x", 7},     {"-25", -25},
      {"3.5", 3.5},   {"1.2.3", 1.2}, {".5", 0.5},    {"-", 0},        {"12abc", 12},
      {"1 2", 1},     {"+4", 4},      {"$5", 0},      {"0.25 ", 0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), while 2.51 goes up; values
// past the int32_t range clamp to its ends instead of wrapping.
TEST(LeadingNumber, WholeNumberRoundsHalvesToEvenAndSaturates) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"2.51", 3},
      {"abc", 0},
      {"-99999", -99999},
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingWholeNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace ts
