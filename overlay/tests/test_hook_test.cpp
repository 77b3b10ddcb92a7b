#include "overlay/test_hook.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ts {
namespace {

TEST(HookAnswer, ValuesWithLineBreaksAndBackslashesComeBackWhole) {
  const HookAnswer answer = {
      {"Title", "Tablesage [1234]"},
      {"Label.TopHands.lblMyRank", "Rank 3\nof 169\r\nC:\\x\\n"},
      {"Empty", ""},
      {"Equals", "a=b"},
  };
  const std::string text = FormatHookAnswer(answer);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);  // one line per key
  const auto parsed = ParseHookAnswer(text);
  ASSERT_EQ(parsed.size(), answer.size());
  for (const auto& [key, value] : answer) EXPECT_EQ(parsed.at(key), value) << key;
}

TEST(HookAnswer, LinesWithoutAKeyAreSkipped) {
  const auto parsed = ParseHookAnswer("junk\nMySeat=3\n\ntrailing\\");
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed.at("MySeat"), "3");
}

TEST(HookRect, ReadsBackWhatItWritesAndRefusesAnythingElse) {
  const HookRect r{-5, 20, 810, 633};
  HookRect back;
  ASSERT_TRUE(ParseHookRect(HookRectText(r), back));
  EXPECT_EQ(back, r);
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "1;2;3;4", "1,2,3,4 "})
    EXPECT_FALSE(ParseHookRect(bad, back)) << bad;
}

}  // namespace
}  // namespace ts
