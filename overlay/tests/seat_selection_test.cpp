/*
 * Checks the pure seat-selection rules against table-driven cases: where a seat's pick button
 * lands in each room, which rooms choose the seat themselves, what a change-seat request does for
 * a given status, room and phase, and where the satellite forms sit around the overlay. Each test
 * builds its inputs in place and names the room or status when a row fails.
 */
#include "overlay/seat_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// A layout whose points tell the seats apart: seat s probes at
// (100 s, 10 s), its first card at (100 s + 7, 10 s + 3).
TableLayout NumberedLayout() {
  TableLayout l;
  // Seats 0 to 10 and cards 1 to 5 are filled, so for example seat 6's first card is at (607, 63),
  // the point the room-2 row expects.
  for (int s = 0; s <= 10; ++s) {
    l.SeatPos[s] = {100 * s, 10 * s};
    for (int c = 1; c <= 5; ++c) l.CardPos[s][c] = {100 * s + 7 * c, 10 * s + 3 * c};
  }
  return l;
}

TEST(SeatButtonPosition, EveryRowOfTheRoomTable) {
  const TableLayout l = NumberedLayout();
  int16_t cake = 0;
  // The first room from 87 to 93 that IsCakeRoom accepts is used; the assertion below makes sure
  // one was found.
  for (int16_t r = 87; r <= 93 && !cake; ++r)
    if (IsCakeRoom(r)) cake = r;
  ASSERT_GT(cake, 0);
  struct Case {
    SeatButtonFacts facts;
    int16_t seat;
    TablePoint want;
  };
  int16_t ftDx = 0, ftDy = 0;
  // The offset is computed with the same seat 4 and six seats as the style-2 row, and it must be
  // nonzero so that row differs from style 0: seat 4 probes at y 40, and 40 plus the offset plus
  // 29 is expected.
  FullTiltSeatOffset(4, 6, ftDx, ftDy);
  ASSERT_NE(ftDx, 0);
  const std::vector<Case> cases = {
      {{.RoomId = 75}, 3, {310, 59}},                  // Carbon: 10 right, 29 down of the probe
      {{.RoomId = 96}, 5, {510, 79}},
      {{.RoomId = 151}, 2, {200, 49}},                 // L1L1: 29 down
      {{.RoomId = 155}, 2, {200, 49}},
      {{.RoomId = 14}, 6, {600, 89}},
      {{.RoomId = 23}, 6, {600, 89}},
      {{.RoomId = 72}, 1, {100, 39}},
      {{.RoomId = 10, .SeatCount = 6, .FullTiltViewStyle = 0}, 4, {400, 69}},
      {{.RoomId = 10, .SeatCount = 6, .FullTiltViewStyle = 2}, 4, {400 + ftDx, 40 + ftDy + 29}},
      {{.RoomId = 12, .SkinYOffset = 40}, 2, {200, 89}},  // the skin shift on top of the 29
      {{.RoomId = 83, .SkinYOffset = 0}, 2, {200, 49}},
      {{.RoomId = cake}, 7, {700, 70}},                   // the probe itself
      {{.RoomId = 2}, 6, {607, 63}},                      // every other room: the first card
      {{.RoomId = 8}, 9, {907, 93}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeatButtonPosition(c.facts, l, c.seat), c.want) << "room " << c.facts.RoomId << " seat " << c.seat;
  // The last row takes every room.
  EXPECT_TRUE(SeatButtonRows().back().Matches({.RoomId = 0}));
}

TEST(AutoSeatFor, RoomsThatPickTheSeatThemselves) {
  struct Case {
    int16_t room, mode, seats, want;
  };
  // Room 8 in mode 2 gives 1 for both 9 and 6 seats, while in mode 1 the result changes with the
  // seat count; -1 marks the rooms outside this set.
  const Case cases[] = {
      {8, 1, 10, 5}, {8, 1, 9, 4}, {8, 1, 6, 3}, {8, 1, 5, 2}, {8, 1, 2, 1}, {8, 1, 7, 4}, {8, 1, 3, 2},
      {8, 2, 9, 1}, {8, 2, 6, 1},
      {69, 1, 6, BottomSeatIndexFor(6)}, {69, 1, 10, BottomSeatIndexFor(10)},
      {69, 1, 8, 0},  // no bottom seat: the selection waits without buttons
      {2, 1, 6, -1}, {75, 1, 9, -1}, {10, 1, 6, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AutoSeatFor(c.room, c.mode, c.seats), c.want) << c.room << " " << c.mode << " " << c.seats;
}

TEST(DecideChangeSeat, PauseDetachesFixedSeatsAndOtherStatesOnlyRefocus) {
  struct Case {
    const char* status;
    int16_t room;
    OverlayPhase state;
    ChangeSeatAction want;
  };
  // Only a status opening with "(" and "Pausing until", in either letter case, detaches, and
  // "Pausing until" without the parenthesis restarts; otherwise room 2 restarts only while
  // reading, and rooms 8 and 69 only refocus.
  const Case cases[] = {
      {"(Pausing until Game returns to main window)", 2, OverlayPhase::Reading, ChangeSeatAction::kDetach},
      {"(pausing until anything)", 8, OverlayPhase::WaitingForUser, ChangeSeatAction::kDetach},
      {"Pausing until", 2, OverlayPhase::Reading, ChangeSeatAction::kRestart},
      {"", 2, OverlayPhase::Reading, ChangeSeatAction::kRestart},
      {"(Waiting for user location)", 2, OverlayPhase::SeatSelection, ChangeSeatAction::kFocusOnly},
      {"", 2, OverlayPhase::WaitingForUser, ChangeSeatAction::kFocusOnly},
      {"", 8, OverlayPhase::Reading, ChangeSeatAction::kFocusOnly},
      {"", 69, OverlayPhase::Reading, ChangeSeatAction::kFocusOnly},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideChangeSeat(c.status, c.room, c.state), c.want) << c.status << " " << c.room;
}

TEST(PlaceSatellites, StackRightOfTheOverlayTopHandsLeft) {
  // The overlay's left 1500 plus its width 12000 gives x 13500 for the stack, which goes down by
  // 3060 then 3090 (600, 3660, 6750); top hands sit at 1500 minus 705.
  const SatellitePlaces p = PlaceSatellites({1500, 600, 12000, 9000}, 3060, 3090, 705);
  EXPECT_EQ(p.Chart, (TwipsPoint{13500, 600}));
  EXPECT_EQ(p.Outs, (TwipsPoint{13500, 3660}));
  EXPECT_EQ(p.PotOdds, (TwipsPoint{13500, 6750}));
  EXPECT_EQ(p.TopHands, (TwipsPoint{795, 600}));
}

}  // namespace
}  // namespace ts
