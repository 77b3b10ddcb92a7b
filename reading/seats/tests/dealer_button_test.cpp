#include "reading/seats/dealer_button.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "platform/tests/case_per_row.h"
#include "reading/seats/tests/seat_test_table.h"

namespace ts {
namespace {

using testing_seats::SeatTable;

struct FamilyCase {
  int16_t room, seats, layoutMode;
  bool simulator, tall;
  int16_t view;
  int16_t noButton;  // the answer of a felt table
};

const FamilyCase kFamilies[] = {
    {7, 10, 1, false, false, 0, 0},  {27, 6, 1, true, false, 0, 5},   {3, 10, 1, false, false, 0, 0},
    {70, 9, 1, false, false, 0, 0},  {2, 10, 1, false, false, 0, 0},  {16, 9, 1, false, false, 0, 0},
    {81, 10, 1, false, false, 0, 0}, {14, 9, 1, false, false, 0, 0},  {204, 10, 1, false, false, 0, 0},
    {11, 10, 1, false, false, 0, 0}, {211, 6, 1, false, false, 0, 0}, {56, 10, 1, false, false, 0, 0},
    {58, 9, 1, false, false, 0, 0},  {97, 10, 1, false, false, 0, 0}, {55, 10, 1, false, false, 0, 0},
    {55, 9, 2, false, false, 0, 0},  {6, 10, 1, false, false, 0, 0},  {42, 9, 1, false, false, 0, 0},
    {45, 6, 2, false, false, 0, 0},  {10, 9, 1, false, false, 0, 0},  {10, 6, 1, false, false, 1, 0},
    {8, 10, 1, false, false, 0, 0},  {201, 9, 1, false, false, 0, 0}, {69, 9, 1, false, false, 0, 0},
    {23, 10, 1, false, false, 0, 0}, {71, 9, 1, false, false, 0, 0},  {4, 10, 1, false, false, 0, 0},
    {75, 9, 1, false, false, 0, 0},  {75, 6, 1, false, true, 0, 0},   {96, 9, 1, false, false, 0, 0},
    {96, 6, 1, true, true, 0, 0},    {96, 10, 1, false, false, 0, 0}, {96, 10, 1, true, true, 0, 0},
    {9, 9, 1, false, false, 0, 0},   {9, 6, 1, false, false, 0, 0},   {9, 2, 1, false, false, 0, 0},
    {79, 9, 1, false, false, 0, 0},  {155, 10, 1, false, false, 0, 0}, {152, 9, 1, false, false, 0, 0},
    {12, 10, 1, false, false, 0, 0}, {83, 9, 1, false, false, 0, 0},  {88, 10, 1, false, false, 0, 0},
    {1, 10, 1, false, false, 0, 0},  {100, 9, 1, false, false, 0, 0},
};

std::string Name(const FamilyCase& c) {
  return "room " + std::to_string(c.room) + ", " + std::to_string(c.seats) + " seats, mode " +
         std::to_string(c.layoutMode) + (c.simulator ? ", simulator" : "") + (c.tall ? ", tall" : "");
}

// For every rule: the button at a seat is found there; a felt table has none
// (room 27 falls back to seat 5); at two seats the lower wins; an unreadable
// window never gives a seat on its pixels. A few rules a case, each case
// seconds long also where its program runs beside many others.
void EveryRuleOverItsRecipe(std::span<const FamilyCase> families) {
  for (const FamilyCase& c : families) {
    SCOPED_TRACE(Name(c));
    std::set<int16_t> seats{1, 2, 4, 6, c.seats};
    if (c.seats >= 9) seats.insert(10 <= c.seats ? 10 : 9);
    for (int16_t seat : seats) {
      if (seat > c.seats) continue;
      SCOPED_TRACE("seat " + std::to_string(seat));
      SeatTable t(c.room, c.seats, c.layoutMode, c.simulator, c.tall, c.view);
      EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), c.noButton);
      t.Paint(sim::DealerMarks(t.scene, t.layout, seat));
      EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), seat);
      if (seat > 1) {
        t.Paint(sim::DealerMarks(t.scene, t.layout, 1));
        EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 1);
      }
    }
    SeatTable t(c.room, c.seats, c.layoutMode, c.simulator, c.tall, c.view);
    t.pixels.TableDC = nullptr;
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), c.noButton);
  }
}
[[maybe_unused]] const bool kEveryRuleCases = test::RegisterCasePerRunOfRows(
    "FindDealerButtonSeat", "EveryRuleOverItsRecipe", kFamilies, 8, EveryRuleOverItsRecipe);

TEST(FindDealerButtonSeat, NoWindowOrRoomReadsNothing) {
  SeatTable t(7, 9);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 3));
  t.pixels.TableWindow = 0;
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  t.pixels.TableWindow = 0x1234;
  t.room.RoomId = 0;
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  t.room.RoomId = 7;
  EXPECT_EQ(t.image.pixels, 0);
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 3);
}

TEST(FindDealerButtonSeat, ConfirmFailingEndsTheScan) {
  SeatTable t(7, 9);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 3));
  t.Paint(sim::DealerMarks(t.scene, t.layout, 5));
  t.Fail(t.layout.ButtonPos[3], 2);  // the test reads B once, the confirmation again
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  // Room 27's fallback is for a table without a button, not for a failed
  // confirmation.
  SeatTable r(27, 9);
  r.Paint(sim::DealerMarks(r.scene, r.layout, 2));
  r.Fail(r.layout.ButtonPos[2], 2);
  EXPECT_EQ(FindDealerButtonSeat(r.Inputs()), 0);
}

TEST(FindDealerButtonSeat, StopOnTheFirstPixelOfASeat) {
  // Stop rules: a seat whose first pixel cannot be read ends the scan.
  for (int16_t room : {201, 23, 69, 70}) {
    SCOPED_TRACE(room);
    SeatTable t(room, 9);
    t.Paint(sim::DealerMarks(t.scene, t.layout, 4));
    ASSERT_EQ(FindDealerButtonSeat(t.Inputs()), 4);
    t.Fail(t.layout.ButtonPos[2]);
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  }
  // Without a stop the scan goes on past it.
  SeatTable t(4, 9);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 4));
  t.Fail(t.layout.ButtonPos[2]);
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 4);
}

// Rules that once passed on a pixel that could not be read.
TEST(FindDealerButtonSeat, NeverOnAnUnreadablePixel) {
  {
    SeatTable t(6, 9);  // Chroma of an unreadable pixel is 0
    t.Paint(sim::DealerMarks(t.scene, t.layout, 5));
    const TablePoint b = t.layout.ButtonPos[2];
    t.Fail({b.X + 9, b.Y - 1});
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 5);
  }
  {
    SeatTable t(11, 9);  // Min of an unreadable pixel is 255
    const TablePoint b = t.layout.ButtonPos[1];
    t.Fail({b.X + 1, b.Y});
    t.Fail({b.X + 1, b.Y + 1});
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  }
}

TEST(FindDealerButtonSeat, CasinoScansOnlyTheTablesSeats) {
  SeatTable t(58, 6);
  t.scene.SeatCount = 10;
  t.Paint(sim::DealerMarks(t.scene, t.layout, 8));
  t.scene.SeatCount = 6;
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
}

TEST(FindDealerButtonSeat, Room56FallsBackToSeat8sCard) {
  SeatTable t(56, 10);
  const TablePoint c = t.layout.CardPos[8][1];
  t.Set(c.X + 15, c.Y + 2, 0xFFFFFF);
  t.Set(c.X + 1, c.Y + 4, MakeRGB(220, 220, 220));
  t.Set(c.X + 8, c.Y + 24, MakeRGB(70, 70, 70));
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  t.Set(c.X + 8, c.Y + 24, MakeRGB(40, 40, 40));
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 8);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 9));
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 9);
}

TEST(FindDealerButtonSeat, Room70FixedPointsOnlyWhenNoButtonPasses) {
  SeatTable t(70, 10);
  const TablePoint fixed3{706, 190};
  t.Set(fixed3.X, fixed3.Y, 0);
  t.Set(fixed3.X + 1, fixed3.Y, 0);
  t.Set(fixed3.X + 2, fixed3.Y, 0xFFFFFF);
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 3);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 7));
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 7);
}

TEST(FindDealerButtonSeat, Room10NeedsTwoEqualReadsBelow) {
  SeatTable t(10, 9);
  t.Paint(sim::DealerMarks(t.scene, t.layout, 2));
  const TablePoint b = t.layout.ButtonPos[2];
  t.Fail({b.X, b.Y + 1}, 2);
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
}

TEST(FindDealerButtonSeat, Room69SecondProbeFromTheBottomSeatOn) {
  SeatTable t(69, 9);  // bottom seat 5
  for (int16_t s : {3, 6}) {
    const TablePoint b = t.layout.ButtonPos[s];
    t.Set(b.X + 12, b.Y, 0);
  }
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 6);
  // On a smaller table the seat probes decide.
  t.env.fullSize = false;
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0);
  t.Set(t.layout.SeatPos[4].X, t.layout.SeatPos[4].Y, 0);
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 4);
}

TEST(FindDealerButtonSeat, Room9DarkProbeOnTwoSeats) {
  SeatTable t(9, 2);
  const TablePoint b = t.layout.ButtonPos[2];
  t.Set(b.X + 162, b.Y + 36, MakeRGB(10, 10, 10));
  EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 2);
  SeatTable six(9, 6);
  six.Set(six.layout.ButtonPos[1].X, six.layout.ButtonPos[1].Y, MakeRGB(230, 20, 20));
  EXPECT_EQ(FindDealerButtonSeat(six.Inputs()), 1);
}

TEST(FindDealerButtonSeat, Room96SeatsWithoutAChangeKeepTheColumn) {
  for (int16_t seat : {4, 6, 10}) {
    EXPECT_EQ(CarbonButtonProbe(96, 10, seat, false, false), (TablePoint{1, 0}));
    EXPECT_EQ(CarbonButtonProbe(96, 10, seat, true, false), (TablePoint{2, 0}));
    EXPECT_EQ(CarbonButtonProbe(96, 10, seat, false, true), (TablePoint{1, seat == 10 ? 1 : seat == 4 ? 2 : 3}));
  }
  EXPECT_EQ(CarbonButtonProbe(96, 9, 4, false, false), (TablePoint{3, 16}));
  EXPECT_EQ(CarbonButtonProbe(96, 6, 6, false, false), (TablePoint{1, -1}));
  EXPECT_EQ(CarbonButtonProbe(96, 6, 5, true, true), (TablePoint{2, 3}));
  EXPECT_EQ(CarbonButtonProbe(75, 6, 5, false, true), (TablePoint{2, 5}));
}

}  // namespace
}  // namespace ts
