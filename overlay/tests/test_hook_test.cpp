/*
 * Round-trips the text that a hook answers with: key=value lines, a rectangle written as four
 * numbers, and paint probes. Each test checks that what is written reads back unchanged and that
 * malformed text is refused.
 */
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
  // Line breaks inside values are escaped, so four keys make exactly four lines, and a value that
  // holds = still splits only at the first =.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);  // one line per key
  const auto parsed = ParseHookAnswer(text);
  ASSERT_EQ(parsed.size(), answer.size());
  for (const auto& [key, value] : answer) EXPECT_EQ(parsed.at(key), value) << key;
}

TEST(HookAnswer, LinesWithoutAKeyAreSkipped) {
  // A line without = is dropped, including the last one, which has no closing newline.
  const auto parsed = ParseHookAnswer("junk\nMySeat=3\n\ntrailing\\");
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed.at("MySeat"), "3");
}

TEST(HookRect, ReadsBackWhatItWritesAndRefusesAnythingElse) {
  const HookRect r{-5, 20, 810, 633};
  HookRect back;
  ASSERT_TRUE(ParseHookRect(HookRectText(r), back));
  EXPECT_EQ(back, r);
  // The text must be exactly four comma-separated integers with nothing after them; a trailing
  // space fails.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "1;2;3;4", "1,2,3,4 "})
    EXPECT_FALSE(ParseHookRect(bad, back)) << bad;
}

TEST(HookProbes, ReadBackWhatTheAnswerCarries) {
  PaintProbeSet set;
  set.Probes[0] = {0x40010, 0, 5, 0xFFFFFF};
  // A window value wider than 32 bits must come back whole.
  set.Probes[1] = {0xFFFFFFFF00012ull, 799, 23, 0x0000DC};
  set.Count = 2;
  HookAnswer answer;
  AddHookProbes(set, answer);
  PaintProbeSet back;
  ASSERT_TRUE(ParseHookProbes(ParseHookAnswer(FormatHookAnswer(answer)), back));
  ASSERT_EQ(back.Count, 2u);
  for (uint32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.Probes[i].Window, set.Probes[i].Window) << i;
    EXPECT_EQ(back.Probes[i].X, set.Probes[i].X) << i;
    EXPECT_EQ(back.Probes[i].Y, set.Probes[i].Y) << i;
    EXPECT_EQ(back.Probes[i].Color, set.Probes[i].Color) << i;
  }
}

TEST(HookProbes, AnAnswerWithAMissingOrMalformedProbeIsRefused) {
  const std::string fine = "Probes=1\nProbe.0=1,2,3,4\n";
  // The count key must be a number within a set's capacity, and each probe from 0 up to count - 1
  // must be present with exactly four numbers.
  const char* bad[] = {
      "",                                        // no count
      "Probes=2\nProbe.0=1,2,3,4\n",             // one missing
      "Probes=1\nProbe.0=1,2,3\n",               // too few numbers
      "Probes=1\nProbe.0=1,2,3,4,5\n",           // too many
      "Probes=1\nProbe.0=-1,2,3,4\n",            // a window is no negative number
      "Probes=999\n",                            // more than a set holds
      "Probes=x\n",
  };
  PaintProbeSet set;
  EXPECT_TRUE(ParseHookProbes(ParseHookAnswer(fine), set));
  for (const char* text : bad) EXPECT_FALSE(ParseHookProbes(ParseHookAnswer(text), set)) << text;
}

}  // namespace
}  // namespace ts
