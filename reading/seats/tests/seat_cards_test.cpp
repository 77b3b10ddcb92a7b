#include "reading/windows/client_rules.h"
#include "reading/seats/seat_cards.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "reading/cards/seats_in_hand.h"
#include "platform/tests/case_per_row.h"
#include "reading/seats/tests/seat_test_table.h"

namespace ts {
namespace {

using testing_seats::SeatTable;

struct FamilyCase {
  int16_t room, seats, layoutMode;
  bool simulator, tall;
  int16_t view;
};

// One room (or variant) of every rule, at a few table sizes.
const FamilyCase kFamilies[] = {
    {7, 10, 1, false, false, 0},   {63, 10, 1, false, false, 0},  {76, 9, 1, false, false, 0},
    {94, 10, 1, false, false, 0},  {80, 10, 1, false, false, 0},  {27, 6, 1, true, false, 0},
    {2, 10, 1, false, false, 0},   {13, 9, 1, false, false, 0},   {16, 10, 1, false, false, 0},
    {3, 10, 1, false, false, 0},   {70, 9, 1, false, false, 0},   {56, 10, 1, false, false, 0},
    {97, 9, 1, false, false, 0},   {5, 10, 1, false, false, 0},   {45, 9, 2, false, false, 0},
    {10, 9, 1, false, false, 0},   {10, 6, 1, false, false, 1},   {10, 2, 1, false, false, 1},
    {8, 10, 1, false, false, 0},   {23, 10, 1, false, false, 0},  {72, 9, 1, false, false, 0},
    {69, 9, 1, false, false, 0},   {69, 6, 1, false, false, 0},   {201, 9, 1, false, false, 0},
    {252, 9, 1, false, false, 0},  {4, 10, 1, false, false, 0},   {75, 9, 1, false, false, 0},
    {75, 6, 1, false, true, 0},    {96, 9, 1, true, true, 0},     {96, 2, 1, false, true, 0},
    {9, 9, 1, false, false, 0},    {9, 6, 1, false, false, 0},    {9, 2, 1, false, false, 0},
    {79, 9, 1, false, false, 0},   {154, 10, 1, false, false, 0}, {151, 10, 1, false, false, 0},
    {12, 10, 1, false, false, 0},  {83, 9, 1, false, false, 0},   {87, 10, 1, false, false, 0},
    {1, 10, 1, false, false, 0},   {100, 9, 1, false, false, 0},
};

std::string Name(const FamilyCase& c, int seat) {
  return "room " + std::to_string(c.room) + ", " + std::to_string(c.seats) + " seats, mode " +
         std::to_string(c.layoutMode) + ", seat " + std::to_string(seat);
}

std::set<int16_t> SeatsToTry(const FamilyCase& c) {
  std::set<int16_t> s{1, 2, c.seats};
  if (c.seats >= 7) s.insert(7);
  if (c.room == 69) s.erase(BottomSeatIndexFor(c.seats));
  return s;
}

// For every rule: a seat whose cards the client shows holds cards and no other
// seat does; a felt table holds none; an unreadable one is unknown. A few
// rules a case, each case seconds long also where its program runs beside
// many others.
void EveryRuleOverItsRecipe(std::span<const FamilyCase> families) {
  for (const FamilyCase& c : families) {
    for (int16_t seat : SeatsToTry(c)) {
      SCOPED_TRACE(Name(c, seat));
      SeatTable t(c.room, c.seats, c.layoutMode, c.simulator, c.tall, c.view);
      const sim::Marks marks = sim::SeatHoldsMarks(t.scene, t.layout, seat);
      ASSERT_FALSE(marks.empty());
      for (int16_t s = 1; s <= c.seats; ++s) EXPECT_EQ(SeatHasCards(t.Inputs(), s), SeatCards::No) << "seat " << s;
      t.Paint(marks);
      for (int16_t s = 1; s <= c.seats; ++s)
        EXPECT_EQ(SeatHasCards(t.Inputs(), s), s == seat ? SeatCards::Yes : SeatCards::No) << "seat " << s;
      t.pixels.TableDC = nullptr;
      EXPECT_EQ(SeatHasCards(t.Inputs(), seat), SeatCards::Unknown);
    }
  }
}
[[maybe_unused]] const bool kEveryRuleCases = test::RegisterCasePerRunOfRows(
    "SeatHasCards", "EveryRuleOverItsRecipe", kFamilies, 8, EveryRuleOverItsRecipe);

TEST(SeatHasCards, GuardsReadNoPixel) {
  SeatTable t(7, 6);
  t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 1));
  SeatReadInputs in = t.Inputs();
  EXPECT_EQ(SeatHasCards(in, 0), SeatCards::No);
  EXPECT_EQ(SeatHasCards(in, 7), SeatCards::No);
  t.pixels.TableWindow = 0;
  EXPECT_EQ(SeatHasCards(in, 1), SeatCards::No);
  t.pixels.TableWindow = 0x1234;
  t.room.RoomId = 0;
  EXPECT_EQ(SeatHasCards(in, 1), SeatCards::No);
  t.room.RoomId = 7;
  EXPECT_EQ(t.image.pixels, 0);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 1), SeatCards::Yes);
}

TEST(SeatHasCards, RoomWithoutRuleHoldsNothing) {
  SeatTable t(71, 9);
  t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 1));
  for (int dx = 0; dx < 20; ++dx)
    for (int dy = 0; dy < 20; ++dy) t.Set(t.layout.SeatPos[1].X + dx, t.layout.SeatPos[1].Y + dy, 0xFFFFFF);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 1), SeatCards::No);
}

// A pixel the rule reads that cannot be read makes the answer unknown even
// when the rule's other pixels would decide: the white tests fail on it and
// the Min tests pass on it, and neither may decide.
TEST(SeatHasCards, OneUnreadablePixelIsUnknown) {
  {
    SeatTable t(1, 10);  // Paradise: Min above 150, which -1 passes
    t.Fail(t.layout.SeatPos[3]);
    EXPECT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::Unknown);
  }
  {
    SeatTable t(7, 10);  // Ongame: the second of two probes fails
    t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 2));
    t.Fail({t.layout.SeatPos[2].X, t.layout.SeatPos[2].Y + 2});
    EXPECT_EQ(SeatHasCards(t.Inputs(), 2), SeatCards::Unknown);
  }
  {
    SeatTable t(201, 9);  // the face-up probe fails
    t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 4));
    t.Fail(FaceUpProbePoint(201, 4));
    EXPECT_EQ(SeatHasCards(t.Inputs(), 4), SeatCards::Unknown);
  }
}

TEST(SeatHasCards, CasinoFaceDownCardsHoldNone) {
  SeatTable t(57, 10);
  t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 3));
  ASSERT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::Yes);
  const TablePoint q = t.layout.CardPos[3][1];
  t.Set(q.X + 15, q.Y + 17, 0xFFFFFF);
  t.Set(q.X + 1, q.Y + 4, MakeRGB(210, 210, 210));
  t.Set(q.X + 10, q.Y + 22, 0);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::No);
}

TEST(SeatHasCards, PartyBlackEdgeHoldsCards) {
  SeatTable t(2, 10);
  const TablePoint p = t.layout.SeatPos[4];
  t.Set(p.X + 10, p.Y, 0);
  t.Set(p.X + 15, p.Y, 0);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 4), SeatCards::No);
  t.Set(p.X, p.Y + 13, 0);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 4), SeatCards::Yes);
  // A colour of its own at the first probe is no card edge.
  t.Set(p.X + 10, p.Y, MakeRGB(51, 51, 1));
  EXPECT_EQ(SeatHasCards(t.Inputs(), 4), SeatCards::No);
}

TEST(SeatHasCards, MpPokerSmallLayoutStopsAtFirstBreak) {
  SeatTable t(45, 9, 2);
  const TablePoint p = t.layout.SeatPos[2];
  t.Set(p.X, p.Y, 0);  // c0 black; (8, 2) shows felt: k = 1 breaks
  EXPECT_EQ(SeatHasCards(t.Inputs(), 2), SeatCards::No);
  EXPECT_EQ(t.image.pixels, 2);
  // Breaking at k = 9 on the third of its three tests.
  t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 2));
  t.Set(p.X + 9, p.Y - 1, 0);
  t.image.pixels = 0;
  EXPECT_EQ(SeatHasCards(t.Inputs(), 2), SeatCards::No);
  EXPECT_EQ(t.image.pixels, 1 + 8 * 3 + 3);
}

TEST(SeatHasCards, Room10RetriesHigherForTheBottomSeatOnly) {
  struct Case {
    int16_t seats, seat;
    bool retried;
  } cases[] = {{9, 5, true}, {6, 3, true}, {2, 1, true}, {6, 5, false}, {9, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, seat " + std::to_string(c.seat));
    SeatTable t(10, c.seats);
    const TablePoint p = t.layout.SeatPos[c.seat];
    EXPECT_EQ(SeatHasCards(t.Inputs(), c.seat), SeatCards::No);
    EXPECT_EQ(t.image.pixels, c.retried ? 2 : 1);
    t.Set(p.X + 2, p.Y - 28, 0xFFFFFF);
    t.Set(p.X, p.Y - 27, 0);
    t.Set(p.X + 3, p.Y - 30, 0);
    EXPECT_EQ(SeatHasCards(t.Inputs(), c.seat), c.retried ? SeatCards::Yes : SeatCards::No);
  }
  // Another view style has no rule.
  SeatTable t(10, 9, 1, false, false, 2);
  t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 3));
  EXPECT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::No);
}

TEST(SeatHasCards, UltimateBetBlueOnlyForTheLastSeat) {
  SeatTable t(8, 6);
  for (int16_t s : {1, 6}) t.Set(t.layout.SeatPos[s].X, t.layout.SeatPos[s].Y, MakeRGB(20, 40, 200));
  EXPECT_EQ(SeatHasCards(t.Inputs(), 1), SeatCards::No);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 6), SeatCards::Yes);
}

TEST(SeatHasCards, Room79EndSeatsTestOnePoint) {
  SeatTable t(79, 9);
  for (int16_t s : {1, 5, 9}) {
    const TablePoint p = t.layout.SeatPos[s];
    t.Set(p.X - 15, p.Y + 3, 0xFFFFFF);
  }
  EXPECT_EQ(SeatHasCards(t.Inputs(), 1), SeatCards::Yes);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 9), SeatCards::Yes);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 5), SeatCards::No);
}

TEST(SeatHasCards, Room69BottomSeatAndMissingButtonReadNothing) {
  SeatTable t(69, 9);
  for (int16_t s = 1; s <= 9; ++s) t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, s));
  t.env.buttons.erase(2);
  t.image.pixels = 0;
  EXPECT_EQ(SeatHasCards(t.Inputs(), 5), SeatCards::No);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 2), SeatCards::No);
  EXPECT_EQ(t.image.pixels, 0);
  // The second test: white beside the button and blue below it.
  const TablePoint b = t.env.buttons[3];
  t.Clear();
  t.Set(b.X + 60, b.Y + 20, 0xFFFFFF);
  EXPECT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::No);
  t.Set(b.X + 65, b.Y + 33, MakeRGB(0, 0, 120));
  EXPECT_EQ(SeatHasCards(t.Inputs(), 3), SeatCards::Yes);
}

TEST(SeatHasCards, ClientExeSeatShowingCardsHoldsNone) {
  for (int16_t room : {201, 202}) {
    SeatTable t(room, 9);
    t.Paint(sim::SeatHoldsMarks(t.scene, t.layout, 6));
    ASSERT_EQ(SeatHasCards(t.Inputs(), 6), SeatCards::Yes);
    t.Paint(sim::SeatShowsMarks(t.scene, 6));
    EXPECT_TRUE(SeatShowsCards(t.pixels, room, 6));
    EXPECT_EQ(SeatHasCards(t.Inputs(), 6), SeatCards::No);
    EXPECT_FALSE(SeatShowsCards(t.pixels, room, 5));
  }
}

TEST(SeatHasCards, CarbonTallTableShiftsTheRow) {
  struct Case {
    int16_t seats, seat, shift;
  } cases[] = {{2, 2, 1}, {6, 3, 3}, {6, 5, 1}, {9, 4, 2}, {9, 6, 3}, {9, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, seat " + std::to_string(c.seat));
    EXPECT_EQ(CarbonRowShift(c.seats, c.seat, true, false), c.shift);
    EXPECT_EQ(CarbonRowShift(c.seats, c.seat, false, false), 0);
    SeatTable t(75, c.seats);
    const TablePoint p = t.layout.SeatPos[c.seat];
    t.Set(p.X + 5, p.Y + 5 + c.shift, MakeRGB(255, 0, 0));
    EXPECT_EQ(SeatHasCards(t.Inputs(), c.seat), c.shift ? SeatCards::No : SeatCards::Yes);
    SeatReadInputs in = t.Inputs();
    in.CarbonHeight573 = true;
    EXPECT_EQ(SeatHasCards(in, c.seat), SeatCards::Yes);
  }
}

}  // namespace
}  // namespace ts
