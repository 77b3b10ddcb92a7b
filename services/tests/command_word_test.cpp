#include "services/command_word.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(FirstCommandWord, TakesTheFirstPieceAtSingleBlanks) {
  struct Case {
    const char* line;
    const char* word;
  } cases[] = {
      {"", ""},
      {"12345", "12345"},
      {"12345 other words", "12345"},
      {" 12345", ""},  // a leading blank makes the first piece empty
      {"abc", "abc"},
      {"HTTP://Host/Path?x=1 more", "HTTP://Host/Path?x=1"},
      {"\t12\t", "\t12\t"},  // only blanks split and are trimmed
  };
  for (const Case& c : cases) EXPECT_EQ(FirstCommandWord(c.line), c.word) << '"' << c.line << '"';
}

TEST(HandleFromWord, DecimalDigitsThatFit32Bits) {
  EXPECT_EQ(HandleFromWord("12345"), 12345u);
  EXPECT_EQ(HandleFromWord("0"), 0u);
  EXPECT_EQ(HandleFromWord("4294967295"), 4294967295u);
  // Leading zeros do not change the value.
  EXPECT_EQ(HandleFromWord("00000000001"), 1u);
  EXPECT_EQ(HandleFromWord("0004294967295"), 4294967295u);
  EXPECT_EQ(HandleFromWord("000000000000000000000000"), 0u);
  for (const char* word : {"", "4294967296", "99999999999", "00004294967296", "99999999999999999999999", "-5", "+5", "1.5", "1e3", "&H10", "abc",
                           "12a", " 12"})
    EXPECT_EQ(HandleFromWord(word), std::nullopt) << word;
}

}  // namespace
}  // namespace ts
