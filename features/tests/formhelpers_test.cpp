/*
 * Checks that FontListContains matches a font name regardless of letter case and of blanks around
 * either name, and never matches a partial name, a different number or an empty list.
 */
#include <gtest/gtest.h>

#include "features/formhelpers.h"

namespace ts {
namespace {

TEST(FontListContains, TrimmedAndCaseBlind) {
  const std::vector<std::string> fonts = {"Arial", "Wingdings 2", " Tahoma "};
  EXPECT_TRUE(FontListContains(fonts, "WINGDINGS 2"));
  EXPECT_TRUE(FontListContains(fonts, "  wingdings 2  "));
  EXPECT_TRUE(FontListContains(fonts, "tahoma"));
  EXPECT_FALSE(FontListContains(fonts, "Wingdings"));
  EXPECT_FALSE(FontListContains(fonts, "Wingdings 3"));
  EXPECT_FALSE(FontListContains({}, "Arial"));
}

}  // namespace
}  // namespace ts
