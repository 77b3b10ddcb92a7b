/*
 * Table-driven checks of the Like pattern matcher, the code page 1252 upper-casing and trimming
 * helpers, and the wrap-around arithmetic on 32-bit tick counts.
 */
#include <gtest/gtest.h>

#include "platform/like.h"
#include "platform/text1252.h"
#include "platform/ticks.h"

namespace ts {
namespace {

struct LikeCase {
  const char* text;
  const char* pattern;
  bool expected;
};

TEST(Like, Cases) {
  // Per the cases, * matches any run including none, ? one character (a high 1252 byte too), # one
  // digit, and [..] a class with ranges and ! for negation; [[] and []] match a bracket itself,
  // matching is case-sensitive, and a class left unclosed matches nothing.
  const LikeCase cases[] = {
      {"MPPOKER.EXE", "*MPPOKER.EXE", true},
      {"C:\\ROOMS\\X\\MPPOKER.EXE", "*\\MPPOKER.EXE", true},
      {"TABLE 12", "TABLE ##", true},
      {"TABLE 1A", "TABLE ##", false},
      {"ABC", "A?C", true},
      {"AC", "A?C", false},
      {"", "*", true},
      {"", "", true},
      {"A", "", false},
      {"HH 123", "HH *", true},
      {"hh 123", "HH *", false},  // case-sensitive
      {"X[1]", "X[[]#[]]", true},
      {"X]", "X[]]", true},
      {"B", "[A-C]", true},
      {"D", "[A-C]", false},
      {"D", "[!A-C]", true},
      {"B", "[!A-C]", false},
      {"A-", "A[-]", true},
      {"AB", "[AB", false},  // malformed class
      {"POKER - TABLE", "*POKER -*", true},
      {"AAAB", "*A*B", true},
      {"AAAC", "*A*B", false},
      {"\xC9T\xC9", "?T?", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Like(c.text, c.pattern), c.expected) << c.text << " Like " << c.pattern;
  }
}

TEST(Text1252, UpperAndTrim) {
  // 0xE9 becomes 0xC9, 0x9A becomes 0x8A and 0xFF becomes 0x9F, while ASCII blanks stay as they
  // are.
  EXPECT_EQ(UCase("abc \xE9\xFF\x9A xyz"), "ABC \xC9\x9F\x8A XYZ");
  EXPECT_EQ(UCase("\xF7\xDF"), "\xF7\xDF");  // division sign and sharp s have no capital
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");  // blanks only
  EXPECT_EQ(Trim("   "), "");
}

TEST(Ticks, WrapSafe) {
  // 5 counts as newer than 0xFFFFFFF0 because the counter wrapped; from 0xFFFFFFFB to 10 is 15
  // ticks, 5 to reach zero and 10 beyond.
  EXPECT_TRUE(TickNewer(5u, 0xFFFFFFF0u));
  EXPECT_FALSE(TickNewer(0xFFFFFFF0u, 5u));
  EXPECT_EQ(TickDiff(10u, 0xFFFFFFFBu), 15);
}

TEST(Ticks, AgeIsUnsignedAcrossWrapAndBeyondHalfTheRange) {
  EXPECT_EQ(TickAge(10u, 0xFFFFFFFBu), 15u);
  // 25 days: a signed difference would call this stamp one from the future.
  const Tick then = 1000, twentyFiveDays = 25u * 24 * 3600 * 1000;
  // 25 days is 2,160,000,000 ms, past the 2,147,483,647 a signed 32-bit difference can hold, so
  // TickDiff turns negative while TickAge still gives the true span.
  EXPECT_LT(TickDiff(then + twentyFiveDays, then), 0);
  EXPECT_EQ(TickAge(then + twentyFiveDays, then), twentyFiveDays);
}

}  // namespace
}  // namespace ts
