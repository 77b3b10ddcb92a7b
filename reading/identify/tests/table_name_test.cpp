#include "reading/identify/table_name.h"

#include <gtest/gtest.h>

#include "reading/core/rooms.h"

namespace ts {
namespace {

TEST(ExtractTableName, RulesByFamily) {
  struct Case {
    int16_t room;
    const char* title;
    const char* want;
  };
  const Case cases[] = {
      // every other room
      {0, "Oak Lane - $1/$2", "Oak Lane"},
      {0, "Oak Lane, 6 max", "Oak Lane"},
      {0, "Oak Lane  Hold'em", "Oak Lane"},
      {0, "Table 12", "12"},
      {0, "", "Unknown"},
      {12, "Hold'em Oak Lane", "Oak Lane"},
      // L1L1
      {150, "Birch (6 max) Table 4", "Birch"},
      {155, "My Table 7 (NL)", "7"},
      {159, "(x) Table 3", "3"},
      // room 69: the whole title
      {69, "Oak Lane - $1/$2", "Oak Lane - $1/$2"},
      // ClientExe
      {201, "Oak Lane - NL", "Oak Lane"},
      {201, "Oak Lane, 6 max", "Oak Lane"},
      // PartyGaming
      {2, "Play Money Oak Lane - NL Hold'em", "Oak Lane"},
      {13, "Oak Lane -  PL Omaha", "Oak Lane"},
      {2, "Oak Lane - hold'em", "Oak Lane"},
      {2, "Play Money X", "Play Money X"},
      // MpPoker
      {5, "NL Hold'em $1/$2 Oak Lane [Sit & Go]", "Oak Lane"},
      {5, "NL Hold'em Oak Lane [1/2]", "Unknown"},
      {5, "NL $1/Oak[x]", "Unknown"},
      {97, "NL Hold'em $1/$2 Oak Lane [Sit & Go]", "Oak Lane"},
      // room 4
      {4, "Oak Lane restricted, high-speed - $1/$2", "Oak Lane"},
      {4, "Tournament Table 55 - x", "55"},
      // Pacific
      {3, "Oak Lane - Hold'em No Limit", "Oak Lane"},
      {70, "Tournament: Big Cup, Table 3", "Big Cup"},
      {70, "Tournament: ,x", "Unknown"},
      {29, "Omaha Oak Lane", "Unknown"},
      {3, "Turnier Oak, 5", "Turnier Oak"},
      // PokerExe hold'em
      {16, "Poker - Oak Lane - $1/$2", "Oak Lane"},
      {16, "Oak Lane, 5", "Oak Lane"},  // no " - ": the scan starts at the first letter
      {54, "Oak Lane", "Oak Lane"},
      // rooms 56..59
      {56, "Casino: Oak Lane - $1", "Oak Lane"},
      {57, "x:y", "Unknown"},
      {58, "Hold'em Oak", "Oak"},
      // CasinoExe others
      {11, "Casino: Oak Lane - $1", "Oak Lane"},
      {60, "x:y", "x:y"},
      {61, "Hold'em Oak ", "Oak"},
      {92, "Casino:  - x", "Unknown"},
      // room 10
      {10, "Oak Lane - $1/$2", "Oak Lane"},
      {10, "Big Cup (123), Table 4 - NL", "(123), Table 4"},
      {10, "Oak Lane", "Oak Lane"},
      // Paradise
      {1, "Paradise - Oak Lane - NL", "Oak Lane"},
      {100, "Paradise - Oak Lane", "Oak Lane"},
      {101, "Oak Lane", "Oak Lane"},
      // Ongame
      {7, "Tournament: Cup 5, Table 2", "Cup 5"},
      {7, "Tournament 77, Table 2", "77"},
      {7, "Tournament: Cup", "Tournament: Cup"},
      {7, "Oak Lane Hold'em - 1/2", "Oak Lane"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractTableName(c.title, c.room, true), c.want) << c.room << " " << c.title;
}

TEST(ExtractTableName, CarbonNameComesFromThePane) {
  EXPECT_EQ(ExtractTableName("Anything - x", 75, true), "Brimvale Poker");
  EXPECT_EQ(ExtractTableName("", 96, true, "Pane Table"), "Pane Table");
  EXPECT_EQ(ExtractTableName("", 96, true, "Table 9"), "9");
}

TEST(ExtractTableName, EmptyTitleIsUnknownOutsideCarbon) {
  for (int id = 0; id <= 299; ++id) {
    if (IsCarbonPokerRoom(static_cast<int16_t>(id))) continue;
    EXPECT_EQ(ExtractTableName("", static_cast<int16_t>(id), false), "Unknown") << id;
  }
}

TEST(ExtractTableName, LongNames) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  EXPECT_EQ(ExtractTableName(thirty, 0, false), thirty);
  const std::string n31 = thirty + "4";
  const std::string cut = ExtractTableName(n31, 0, false);
  EXPECT_EQ(cut, "abcde..ijklmnopqrstuvwxyz01234");
  EXPECT_LE(cut.size(), 30u);
  EXPECT_EQ(ExtractTableName(n31, 0, true), n31);
  // Blanks at the cut points are trimmed away.
  EXPECT_EQ(ExtractTableName("abcd efghijklmnop qrstuvwxyz0123456789ab", 0, false), "abcd..qrstuvwxyz0123456789ab");
}

TEST(ExtractTableName, MinusOneIsCurrentRoom) {
  RoomRecord current;
  current.RoomId = 69;
  EXPECT_EQ(ExtractTableName("Oak - x", ResolveRoom(-1, current), true), "Oak - x");
}

}  // namespace
}  // namespace ts
