/*
 * Checks the room catalogue and the family predicates. It covers which ids in three ranges carry a
 * name, which names two ids share, and that each family predicate holds for exactly its listed ids
 * across a wide span. It also checks that -1 stands for the current room only through ResolveRoom.
 */
#include "reading/core/rooms.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace ts {
namespace {

// The three ranges hold 107 + 8 + 54 = 169 ids; every named id must fall in one of them.
bool InIdRanges(int id) { return (id >= 1 && id <= 107) || (id >= 151 && id <= 158) || (id >= 201 && id <= 254); }

TEST(RoomCatalogue, CountsAndUnnamedIds) {
  int named = 0;
  std::set<std::string> names;
  std::vector<int> unnamed;
  // The span runs past both ends of the ranges and through 0 and negatives, so a name outside the
  // ranges is caught.
  for (int id = -5; id <= 400; ++id) {
    const std::string n = RoomName(static_cast<int16_t>(id));
    if (!n.empty()) {
      EXPECT_TRUE(InIdRanges(id)) << id;
      ++named;
      names.insert(n);
    } else if (InIdRanges(id)) {
      unnamed.push_back(id);
    }
  }
  // 169 ids in the ranges minus the 9 unnamed ones listed below gives 160.
  EXPECT_EQ(named, 160);
  // 160 named ids but 155 distinct names: the five pairs checked in the next test share a name.
  EXPECT_EQ(names.size(), 155u);
  EXPECT_EQ(unnamed, (std::vector<int>{25, 26, 38, 71, 86, 97, 98, 99, 153}));
}

TEST(RoomCatalogue, NamesAndSharedNames) {
  EXPECT_EQ(RoomName(1), "Paradise Poker");
  EXPECT_EQ(RoomName(34), "Bet Hold'em");
  EXPECT_EQ(RoomName(254), "City Poker");
  for (int id : {0, -1, -7, 255, 25, 300}) EXPECT_EQ(RoomName(static_cast<int16_t>(id)), "") << id;
  // Each of these five lines is one id reusing another's name, which accounts for 160 - 155.
  EXPECT_EQ(RoomName(70), RoomName(3));
  EXPECT_EQ(RoomName(45), RoomName(17));
  EXPECT_EQ(RoomName(46), RoomName(17));
  EXPECT_EQ(RoomName(82), RoomName(57));
  EXPECT_EQ(RoomName(152), RoomName(76));
  // -1 is not the current room for names.
  RoomRecord current;
  current.RoomId = 2;
  // RoomName takes no room record, so -1 stays unnamed even with a current room set.
  EXPECT_EQ(RoomName(-1), "");
}

using Predicate = bool (*)(int16_t);

TEST(RoomFamilies, Membership) {
  struct Case {
    const char* name;
    Predicate p;
    std::vector<int> members;
  };
  // Inclusive range a..b without the excepted ids; for example, range(200, 299, {204, 211}) gives
  // 98 ids.
  auto range = [](int a, int b, std::vector<int> except = {}) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i)
      if (std::find(except.begin(), except.end(), i) == except.end()) v.push_back(i);
    return v;
  };
  // Id 97 is listed here and under CasinoExe, so a room can belong to two families.
  std::vector<int> mp{5, 6, 15, 17, 18, 19, 20, 22, 30, 32, 33, 34, 35, 36, 37, 55, 82, 85, 86, 97};
  for (int i = 39; i <= 53; ++i) mp.push_back(i);
  std::vector<int> paradise{1};
  for (int i = 100; i <= 107; ++i) paradise.push_back(i);
  const std::vector<Case> cases = {
      {"Ongame", IsOngameRoom, {7, 27, 28, 63, 64, 73, 74, 76, 77, 78, 80, 91, 94, 95}},
      {"PartyGaming", IsPartyGamingRoom, {2, 13}},
      {"Carbon", IsCarbonPokerRoom, {75, 96}},
      {"MpPoker", IsMpPokerRoom, mp},
      {"CasinoExe", IsCasinoExeRoom, {11, 14, 56, 57, 58, 59, 60, 61, 62, 81, 92, 97, 204, 211}},
      {"Cake", IsCakeRoom, {87, 88, 89, 90, 93}},
      {"ClientExe", IsClientExeRoom, range(200, 299, {204, 211})},
      {"L1L1", IsL1L1Room, range(150, 159)},
      {"PokerExeHoldem", IsPokerExeHoldemRoom, {16, 21, 24, 31, 54, 65, 66, 67, 68}},
      {"MainClient", IsMainClientRoom, {9, 79}},
      {"UltimateBet", IsUltimateBetRoom, {8}},
      {"GameClient", IsGameClientRoom, {23, 69, 71, 72}},
      {"Pacific", IsPacificRoom, {3, 29, 70}},
      {"Paradise", IsParadiseRoom, paradise},
  };
  for (const auto& c : cases) {
    std::set<int> members(c.members.begin(), c.members.end());
    // Every id in the span is checked both ways, so each list must be exact: no missing and no
    // extra members.
    for (int id = -300; id <= 400; ++id) {
      // -1 means the current room and is resolved before a predicate sees it, so it is not tested
      // raw.
      if (id == -1) continue;
      EXPECT_EQ(c.p(static_cast<int16_t>(id)), members.count(id) == 1) << c.name << " " << id;
    }
  }
  // Rooms that belong to no family.
  for (int id : {4, 10, 12, 83, 84, 0})
    for (const auto& c : cases) EXPECT_FALSE(c.p(static_cast<int16_t>(id))) << c.name << " " << id;
}

TEST(RoomFamilies, MinusOneMeansCurrentRoom) {
  RoomRecord current;
  current.RoomId = 2;
  // ResolveRoom replaces -1 with current.RoomId; here it gives 2, a PartyGaming member.
  EXPECT_TRUE(IsPartyGamingRoom(ResolveRoom(-1, current)));
  EXPECT_FALSE(IsPartyGamingRoom(0));
  current.RoomId = 97;
  // Id 97 satisfies two family predicates at once.
  EXPECT_TRUE(IsMpPokerRoom(ResolveRoom(-1, current)));
  EXPECT_TRUE(IsCasinoExeRoom(ResolveRoom(-1, current)));
  current.RoomId = 0;
  // A current room of 0 belongs to no family.
  EXPECT_FALSE(IsPartyGamingRoom(ResolveRoom(-1, current)));
}

}  // namespace
}  // namespace ts
