/*
 * Tests the option settings table, whose rows carry a key, bounds, a default and Load and Store
 * accessors. It also tests ReadOptions, which fills an Options from a key lookup and applies each
 * row's reading rules.
 */
#include "engine/options.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ts {
namespace {

// A lookup that returns an empty text for every key, as an empty settings store would.
std::string None(std::string_view) { return ""; }

TEST(OptionSettings, EmptyStoreGivesTheDefaultsOfOptions) {
  const Options read = ReadOptions(None);
  const Options plain;
  for (const OptionSetting& o : OptionSettings()) {
    EXPECT_EQ(o.Load(read), o.Load(plain)) << o.Key;
    EXPECT_EQ(o.Load(read), o.Default) << o.Key;
  }
}

TEST(OptionSettings, KeysAreUniqueAndRowsConsistent) {
  std::set<std::string_view> keys;
  for (const OptionSetting& o : OptionSettings()) {
    EXPECT_TRUE(keys.insert(o.Key).second) << o.Key;
    EXPECT_LE(o.Min, o.Default) << o.Key;
    EXPECT_GE(o.Max, o.Default) << o.Key;
    EXPECT_EQ(FindOptionSetting(o.Key), &o);
    // Every accepted value survives Store then Load, and its text reads back.
    for (int32_t v = o.Min; v <= o.Max; ++v) {
      // Every value from Min to Max must survive Store then Load, and its text must read back the
      // same, so each row's accessors and text form must agree.
      Options opt;
      o.Store(opt, v);
      EXPECT_EQ(o.Load(opt), v) << o.Key;
      EXPECT_EQ(ReadOptionValue(o, OptionText(o, v)), v) << o.Key;
    }
  }
  EXPECT_EQ(FindOptionSetting("levelpre"), nullptr);  // keys are exact
}

TEST(OptionSettings, ReadingRules) {
  struct Case {
    const char* key;
    const char* stored;
    int32_t value;
  };
  // Yes and No match case exactly, and any other text gives the default, as does an empty one.
  // Text that is no number gives 0, and halves round to even: 4.5 gives 4, 5.5 gives 6. LevelPre
  // and LevelPost clamp to their bounds, while PreForce2 falls back to its default for -1 and 101.
  const Case cases[] = {
      {"FoldLevels", "Yes", 1}, {"FoldLevels", "yes", 0}, {"FoldLevels", "", 0},
      {"RabbitHunt", "No", 0},  {"RabbitHunt", "no", 1},  {"RabbitHunt", "", 1},
      {"LevelPre", "", -6},     {"LevelPre", "abc", 0},   {"LevelPre", "-25", -10},
      {"LevelPre", " 4.5", 4},  {"LevelPre", "5.5", 6},   {"LevelPost", "11", 10},
      {"LevelPost", "", 0},     {"HoleRankType", "", 3},  {"HoleRankType", "2", 2},
      {"Speed", "", 0},         {"Speed", "2", 2},        {"ColorScheme", "", 1},
      {"ColorScheme", "0", 0},  {"ColorScheme", "7", 1},  {"PreForce2", "", 85},
      {"PreForce2", "-1", 85},  {"PreForce2", "101", 85}, {"PreForce2", "100", 100},
      {"PreForce0", "0", 0},
  };
  for (const Case& c : cases) {
    const OptionSetting* o = FindOptionSetting(c.key);
    ASSERT_NE(o, nullptr) << c.key;
    EXPECT_EQ(ReadOptionValue(*o, c.stored), c.value) << c.key << " '" << c.stored << "'";
  }
}

TEST(OptionSettings, ReadOptionsFillsTheFields) {
  const std::map<std::string_view, std::string> store = {
      {"Speed", "2"},      {"LevelPre", "3"},     {"DBB", "Yes"},  {"RabbitHunt", "No"},
      {"PreForce4", "12"}, {"HoleRankType", "1"}, {"4Color", "Yes"}};
  // Store keys need not match field names: Speed 2 becomes 8000 simulation iterations, and
  // RabbitHunt No clears KeepCardsAfterFold.
  const Options o = ReadOptions([&](std::string_view k) {
    auto it = store.find(k);
    return it == store.end() ? std::string() : it->second;
  });
  EXPECT_EQ(o.SimIterations, 8000);
  EXPECT_EQ(o.AdviceLevelPre, 3);
  EXPECT_TRUE(o.chkDBB);
  EXPECT_FALSE(o.KeepCardsAfterFold);
  EXPECT_EQ(o.scrForce[4], 12);
  EXPECT_EQ(o.HoleRankMode, 1);
  EXPECT_TRUE(o.chk4Color);
  EXPECT_EQ(OptionText(*FindOptionSetting("LevelPre"), -7), "-7");
  EXPECT_EQ(OptionText(*FindOptionSetting("DBB"), 1), "Yes");
}

}  // namespace
}  // namespace ts
