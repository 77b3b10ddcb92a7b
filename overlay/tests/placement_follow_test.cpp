/*
 * Runs the placement and follow decisions as plain functions over fixed numbers, with no window
 * involved. Each test builds a table of cases and checks every case against its expected result.
 * The cases cover where the data bar goes for each room row, what DecideFollow does when the table
 * changes, how PlaceOverlay turns a table's pixel position into twips, how the top bar is laid out
 * right to left, and which way a form leaves the table. Room families come from the reading core's
 * room predicates, so some rooms are searched for rather than named.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "overlay/follow.h"
#include "overlay/placement.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// One room of each row: the row's offsets, or no move.
TEST(DataBarPlacement, EveryRow) {
  // One expectation: the room facts, whether the bar moves at all, and the offset from the origin
  // (4, 50) that is passed below.
  struct Case {
    PlacementFacts room;
    bool moves;
    int32_t dx, dy;
  };
  // Facts with only the room set; layout, seat count, simulator mode and height keep their
  // defaults.
  auto id = [](int16_t r) { return PlacementFacts{.RoomId = r}; };
  // Returns the first room from 1 to 254 that is in the family and not listed in not_of, or 0 when
  // there is none. The ASSERT_GT checks below stop the test on 0.
  auto find = [](bool (*family)(int16_t), std::initializer_list<int16_t> not_of = {}) {
    for (int16_t r = 1; r < 255; ++r) {
      if (!family(r)) continue;
      bool excluded = false;
      for (int16_t n : not_of) excluded |= (n == r);
      if (!excluded) return r;
    }
    return int16_t{0};
  };
  // Families that come after an earlier row must be found outside the rooms
  // the earlier rows take; the table below names rooms of each family.
  const int16_t ongame = find(IsOngameRoom);
  const int16_t party = find(IsPartyGamingRoom);
  ASSERT_GT(ongame, 0);
  ASSERT_GT(party, 0);
  // Explicit rooms with fixed offsets. Room 8 and room 75 show that one room gives different
  // offsets depending on layout mode or simulator mode. Layout mode 4 and room 0 expect no move.
  std::vector<Case> cases = {
      {id(ongame), true, 285, 229},
      {id(party), true, 275, 199},
      {id(56), true, 281, 231},
      {id(97), true, 281, 230},  // in the families of rows 4 and 11: row 4
      {id(3), true, 281, 201},
      {id(70), true, 281, 191},
      {id(10), true, 276, 239},
      {{.RoomId = 8, .LayoutMode = 1}, true, 275, 182},
      {{.RoomId = 8, .LayoutMode = 2}, true, 98, 144},
      {{.RoomId = 8, .LayoutMode = 4}, false, 0, 0},
      {id(4), true, 280, 186},
      {id(69), true, 284, 236},
      {{.RoomId = 75, .SimulatorMode = true}, true, 275, 245},
      {{.RoomId = 75, .SimulatorMode = false}, true, 275, 217},
      {id(23), true, 279, 246},
      {id(72), true, 279, 246},
      {id(0), false, 0, 0},
  };
  // A family whose row lies further down: its predicate, its offset, and the rooms of that family
  // already placed by the explicit cases above.
  struct FamilyRow {
    bool (*family)(int16_t);
    int32_t dx, dy;
    std::vector<int16_t> taken;  // rooms of the family that earlier rows take
  };
  // Without the taken lists, the first room found could be one whose explicit case expects a
  // different offset (for example room 4, which gets 280, 186 and not 282, 197).
  const std::vector<FamilyRow> families = {
      {IsPokerExeHoldemRoom, 274, 197, {}},
      {IsL1L1Room, 277, 185, {}},
      {IsClientExeRoom, 277, 259, {}},
      {IsMainClientRoom, 282, 197, {4, 8, 10, 69}},
      {IsCakeRoom, 278, 247, {12, 83, 23, 72}},
  };
  // Adds at most one case per family: the first room that none of the earlier rows claims. If
  // every room of a family is excluded, no case is added for that family.
  for (const FamilyRow& f : families) {
    for (int16_t r = 1; r < 255; ++r) {
      // Rooms of the first two families, of the IsCasinoExeRoom family, and room 56 are placed by
      // earlier rows, so a family row must be tested on a room outside them.
      if (!f.family(r) || IsOngameRoom(r) || IsPartyGamingRoom(r) || IsCasinoExeRoom(r) || r == 56) continue;
      if (std::find(f.taken.begin(), f.taken.end(), r) != f.taken.end()) continue;
      cases.push_back({id(r), true, f.dx, f.dy});
      break;
    }
  }
  // For this family the seat count picks the row: 10 seats gives (280, 213) and 9 seats gives
  // (280, 181). Rooms claimed by the earlier families are skipped.
  for (int16_t r = 1; r < 255; ++r) {
    if (!IsParadiseRoom(r)) continue;
    if (IsOngameRoom(r) || IsPartyGamingRoom(r) || IsCakeRoom(r) || IsMainClientRoom(r)) continue;
    cases.push_back({{.RoomId = r, .SeatCount = 10}, true, 280, 213});
    cases.push_back({{.RoomId = r, .SeatCount = 9}, true, 280, 181});
    break;
  }
  // The same layout split as room 8 (modes 1 and 2 move the bar, mode 4 does not), but with this
  // family's own offsets. Rooms that fall to any earlier family are excluded.
  for (int16_t r = 1; r < 255; ++r) {
    if (!IsMpPokerRoom(r) || IsCasinoExeRoom(r) || IsOngameRoom(r) || IsPartyGamingRoom(r) || r == 56 ||
        IsPokerExeHoldemRoom(r) || IsL1L1Room(r) || IsClientExeRoom(r) || IsPacificRoom(r))
      continue;
    cases.push_back({{.RoomId = r, .LayoutMode = 1}, true, 274, 210});
    cases.push_back({{.RoomId = r, .LayoutMode = 2}, true, 117, 160});
    cases.push_back({{.RoomId = r, .LayoutMode = 4}, false, 0, 0});
    break;
  }
  // Every case uses origin (4, 50) and bar width 240. For the first case, for example, the
  // expected position is (4 + 285, 50 + 229) = (289, 279). ASSERT_EQ on has_value ends the test
  // before *pos is read from an empty result.
  for (const Case& c : cases) {
    const auto pos = PlaceDataBarFor(c.room, 4, 50, 240);
    ASSERT_EQ(pos.has_value(), c.moves) << "room " << c.room.RoomId;
    if (c.moves) {
      EXPECT_EQ(*pos, (BarPosition{4 + c.dx, 50 + c.dy})) << "room " << c.room.RoomId;
    }
  }
}

// The left edge ignores the origin's 7 and is always 168. The top is 30 + 165 only at height 384
// exactly; 383, 385 and 600 all give 30 + 205 = 235.
TEST(DataBarPlacement, Rooms12And83CentreOn288ByHeight) {
  for (int16_t room : {12, 83}) {
    for (int32_t height : {384, 383, 385, 600}) {
      const auto pos = PlaceDataBarFor({.RoomId = room, .TableHeight = height}, 7, 30, 240);
      ASSERT_TRUE(pos) << room;
      EXPECT_EQ(pos->Left, 168) << room;  // 288 - 240 / 2, without the origin
      EXPECT_EQ(pos->Top, 30 + (height == 384 ? 165 : 205)) << room << " " << height;
    }
  }
}

// A gone table detaches whatever its width. A width change from 800 to 900 detaches room 3, but
// rooms 75, 96 and 69 are placed again. Minimised hides at any width. Narrow widths (300, 250) and
// a dropped topmost flag do nothing.
TEST(DecideFollow, Cases) {
  struct Case {
    FollowFacts f;
    FollowAction action;
  } cases[] = {
      {{.TableGone = true, .RoomId = 3, .Width = 800, .AttachWidth = 800}, FollowAction::kDetach},
      {{.RoomId = 3, .Width = 800, .AttachWidth = 800}, FollowAction::kPlace},
      {{.RoomId = 3, .Width = 900, .AttachWidth = 800}, FollowAction::kDetach},
      {{.RoomId = 75, .Width = 900, .AttachWidth = 800}, FollowAction::kPlace},
      {{.RoomId = 96, .Width = 900, .AttachWidth = 800}, FollowAction::kPlace},
      {{.RoomId = 69, .Width = 900, .AttachWidth = 800}, FollowAction::kPlace},
      {{.RoomId = 3, .Width = 160, .AttachWidth = 800, .Minimised = true}, FollowAction::kHide},
      {{.RoomId = 3, .Width = 900, .AttachWidth = 800, .Minimised = true}, FollowAction::kHide},
      {{.RoomId = 3, .Width = 300, .AttachWidth = 800}, FollowAction::kNothing},
      {{.RoomId = 75, .Width = 250, .AttachWidth = 800}, FollowAction::kNothing},
      {{.RoomId = 3, .Width = 800, .AttachWidth = 800, .TopmostDropped = true}, FollowAction::kNothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideFollow(c.f), c.action) << "room " << c.f.RoomId << " width " << c.f.Width;
}

// Twips here are 15 per pixel. 1500 / 15 = 100 px, and 1140 / 15 = 76 px, which is the table top
// 100 minus the top bar 24.
TEST(PlaceOverlay, TopBarAboveTheTableAndSatellitesTravel) {
  // Overlay at (100, 76) px, 800 wide; table at (100, 100), top bar 24.
  const TwipsRect at{1500, 1140, 12000, 9000};
  // The table has not moved, so no placement results.
  EXPECT_FALSE(PlaceOverlay(at, 100, 100, 800, 24, 15, 15));
  // The new left is 115 * 15 = 1725. The new top is (92 - 24) * 15 = 1020. The last two fields are
  // the old position minus the new one: 1500 - 1725 = -225 and 1140 - 1020 = 120.
  const auto moved = PlaceOverlay(at, 115, 92, 800, 24, 15, 15);
  ASSERT_TRUE(moved);
  EXPECT_EQ(*moved, (Placement{1725, 1020, 12000, -225, 120}));
  // A width change alone: 900 * 15 = 13500 twips, and with the same left there is no horizontal
  // shift.
  const auto wider = PlaceOverlay(at, 100, 100, 900, 24, 15, 15);
  ASSERT_TRUE(wider);
  EXPECT_EQ(wider->Width, 13500);
  EXPECT_EQ(wider->Dx, 0);
}

// Each item is placed to the left of the previous one, with a 2-pixel gap. The first is at 800 -
// 12 - 2 = 786, the next at 786 - 2 - 30 = 754, and so on down to 521. The status width is what
// lies between the last left and 144.
TEST(LayOutTopBar, RightToLeftTwoPixelsApart) {
  const std::array<int32_t, 6> widths = {12, 30, 45, 70, 40, 70};
  TopBarLayout l = LayOutTopBar(800, widths, 144);
  EXPECT_EQ(l.Lefts, (std::vector<int32_t>{786, 754, 707, 635, 593, 521}));
  EXPECT_EQ(l.StatusWidth, 521 - 144);
  // At width 300 the last left is 21, and 21 - 144 is negative, so the status width comes out as
  // 0.
  l = LayOutTopBar(300, widths, 144);
  EXPECT_EQ(l.StatusWidth, 0);
}

// Forms are in twips at 15 per pixel and the table is in pixels. An overlapping form moves the
// shortest distance off the table. In the cases below, ties go left over right, up over down, and
// right over up. A form that only touches an edge does not move.
TEST(MoveFormOffTable, ShortestWayOutAndTies) {
  const PixelRect table{100, 100, 600, 400};  // right 700, bottom 500
  struct Case {
    const char* what;
    TwipsRect form;
    std::optional<TwipsRect> moved;
  } cases[] = {
      {"outside", {15 * 710, 15 * 100, 15 * 150, 15 * 200}, std::nullopt},
      {"touching the right edge", {15 * 700, 15 * 100, 15 * 150, 15 * 200}, std::nullopt},
      {"over right edge by 30 and bottom by 5: down",
       {15 * 670, 15 * 495, 15 * 150, 15 * 200},
       TwipsRect{15 * 670, 15 * 500, 15 * 150, 15 * 200}},
      {"centred left to right inside: left wins the tie",
       {15 * 325, 15 * 110, 15 * 150, 15 * 380},
       TwipsRect{15 * (100 - 150), 15 * 110, 15 * 150, 15 * 380}},
      {"near the right edge: right", {15 * 600, 15 * 200, 15 * 80, 15 * 200},
       TwipsRect{15 * 700, 15 * 200, 15 * 80, 15 * 200}},
      {"near the top: up", {15 * 300, 15 * 90, 15 * 150, 15 * 40},
       TwipsRect{15 * 300, 15 * 60, 15 * 150, 15 * 40}},
      {"up and down tie: up", {15 * 120, 15 * 250, 15 * 560, 15 * 100},
       TwipsRect{15 * 120, 15 * 0, 15 * 560, 15 * 100}},
      {"right and up tie: right", {15 * 640, 15 * 90, 15 * 100, 15 * 70},
       TwipsRect{15 * 700, 15 * 90, 15 * 100, 15 * 70}},
  };
  // The first overlap case: moving right needs 700 - 670 = 30 pixels, moving down needs 500 - 495
  // = 5, so the form moves down to top 500.
  for (const Case& c : cases) EXPECT_EQ(MoveFormOffTable(c.form, table, 15, 15), c.moved) << c.what;
}

}  // namespace
}  // namespace ts
