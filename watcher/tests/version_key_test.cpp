/*
 * Checks how the two 32-bit words of a version resource become dotted text and then the compact
 * key, including signed half-words, the four-part rule and empty parts.
 */
#include "watcher/version_key.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(VersionKey, WordsToTextAndKey) {
  struct Case {
    uint32_t ms, ls;
    const char* text;
    const char* key;
  };
  const Case cases[] = {
      {0x00010002, 0x00000055, "1.2.0.85", "010285"},
      {0x0001000A, 0x00000007, "1.10.0.7", "011007"},
      {0x0001007B, 0x00000055, "1.123.0.85", "012385"},
      // Parts of 32768 and more read as signed 16-bit numbers.
      {(40000u << 16) | 123u, (7u << 16) | 65535u, "-25536.123.7.-1", "3623-1"},
      {0, 0, "0.0.0.0", "000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = VersionTextFromWords(c.ms, c.ls);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(VersionKeyFromText(text), c.key);
  }
}

TEST(VersionKey, KeyNeedsExactlyFourParts) {
  // Any text with other than exactly four dot-separated parts gives an empty key.
  for (const char* t : {"", "1.2.85", "1.2.0.85.1", "1"}) EXPECT_EQ(VersionKeyFromText(t), "") << t;
}

TEST(VersionKey, EmptyPartCountsAsZero) {
  struct Case {
    const char* text;
    const char* key;
  } cases[] = {
      {"1..0.85", "01085"},
      {"1.2.0.", "01020"},
      {"...", "000"},
      {".2.0.85", "00285"},
  };
  // An empty part adds a single "0" with no padding: "1..0.85" gives 01, 0, 85.
  for (const Case& c : cases) EXPECT_EQ(VersionKeyFromText(c.text), c.key) << c.text;
}

TEST(VersionKey, HalfWordsAreSigned) {
  // The halves are signed 16-bit, so 0x8000 reads as -32768 and 0xFFFF as -1.
  EXPECT_EQ(HiWord(0x7FFF0000u), 32767);
  EXPECT_EQ(HiWord(0x80000000u), -32768);
  EXPECT_EQ(LoWord(0x0000FFFFu), -1);
  EXPECT_EQ(LoWord(0xFFFF0001u), 1);
}

}  // namespace
}  // namespace ts
