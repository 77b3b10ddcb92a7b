/*
 * Tests the call-amount band finder against a plain felt surface. Each case paints runs of pixels
 * along a room's scan row, either the simulated client's call marks or runs placed by hand, and
 * checks the rectangle returned. The cases cover the Carbon row's shifts for height, simulator and
 * adjustment, the dollar variants that skip or keep ink, and the rooms with fixed or widened
 * background ranges. They also cover every way the finder must give the empty band.
 */
#include "reading/seats/text_band.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/seats/tests/seat_test_table.h"
#include "tools/tablesim/seat_marks.h"

namespace ts {
namespace {

using testing_seats::kFelt;
using testing_seats::ScriptedImage;

// A 900 by 700 felt surface read straight through TableDC with no frame offset, so marks land at
// the very coordinates the finder scans; in points at image, so a copied Band would read the
// original's surface.
struct Band {
  ScriptedImage image{900, 700, kFelt};
  TextBandInputs in;
  Band() { in.TableDC = &image; }
  // Paints row y from x = from to x = to, both ends included; white by default.
  void Run(int32_t y, int32_t from, int32_t to, Colour c = 0xFFFFFF) {
    for (int32_t x = from; x <= to; ++x) image.Set(x, y, c);
  }
  void Paint(const sim::Marks& m) {
    for (const auto& [p, c] : m) image.Set(p.X, p.Y, c);
  }
};

// The simulated client's call marks: two white runs, the first ending at
// x0 + 12, the second starting at x0 + 42.
TEST(FindTextBand, BandOfEveryRoomWithARow) {
  struct Case {
    int16_t room;
    bool dollar;
    TextBand band;
  } cases[] = {
      {5, false, {607, 549, 635, 560}},  {6, false, {607, 549, 635, 560}},   {85, false, {607, 549, 635, 560}},
      {11, false, {603, 551, 631, 561}}, {11, true, {604, 562, 632, 571}},   {15, false, {604, 550, 630, 559}},
      {19, false, {604, 548, 630, 559}}, {19, true, {604, 548, 631, 559}},   {30, false, {603, 548, 631, 559}},
      {20, false, {319, 293, 378, 304}}, {33, false, {319, 293, 347, 304}},  {22, false, {603, 544, 631, 555}},
      {34, false, {611, 549, 639, 560}}, {35, false, {614, 549, 641, 560}},  {36, false, {613, 528, 642, 539}},
      {39, false, {613, 545, 640, 553}}, {40, false, {601, 549, 629, 560}},  {41, false, {327, 283, 354, 294}},
      {42, false, {603, 541, 631, 552}}, {43, false, {613, 545, 641, 556}},  {47, false, {605, 549, 633, 560}},
      {48, false, {597, 549, 625, 560}}, {49, false, {613, 544, 641, 555}},  {50, false, {613, 546, 641, 557}},
      {51, false, {327, 284, 356, 295}}, {52, false, {605, 542, 633, 553}},  {53, false, {613, 546, 641, 557}},
      {55, false, {597, 549, 625, 560}}, {17, true, {607, 549, 635, 560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + (c.dollar ? ", dollar" : ""));
    Band b;
    // Pot reading is on, so the dollar flag alone picks between the room's two variants.
    b.in.Flags = {true, c.dollar};
    sim::CallMarks marks;
    ASSERT_TRUE(sim::CallBandMarks(c.room, false, false, c.dollar, marks));
    b.Paint(marks.Ink);
    EXPECT_EQ(FindTextBand(b.in, c.room, 0), c.band);
    // Dollars without pot reading is no dollar case.
    b.in.Flags = {false, true};
    // Room 11's dollar band lies below the row; with the dollar case off, even its dollar marks
    // give the band above the row, equal to its non-dollar case.
    if (c.room == 11) {
      EXPECT_EQ(FindTextBand(b.in, c.room, 0), (TextBand{603, 551, 631, 561}));
    }
  }
}

TEST(FindTextBand, CarbonRowMovesWithHeightSimulatorAndAdjustment) {
  struct Case {
    int16_t room;
    bool sim, tall;
    TextBand band;
  } cases[] = {
      {75, false, false, {413, 474, 441, 485}},
      {96, false, true, {413, 477, 441, 488}},
      {96, true, false, {416, 502, 444, 513}},
      {75, true, true, {416, 505, 444, 516}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room));
    Band b;
    b.in.SimulatorMode = c.sim;
    b.in.CarbonHeight573 = c.tall;
    sim::CallMarks marks;
    ASSERT_TRUE(sim::CallBandMarks(c.room, c.sim, c.tall, false, marks));
    // Painted one row higher: found with the adjustment -1 only.
    for (auto& [p, colour] : marks.Ink) b.image.Set(p.X, p.Y - 1, colour);
    // Row y itself is still all felt, so adjustment 0 finds no runs.
    EXPECT_TRUE(FindTextBand(b.in, c.room, 0).Empty());
    // With -1 the Carbon row moves up onto the painted marks; the band keeps its columns and rises
    // one row.
    const TextBand up = FindTextBand(b.in, c.room, -1);
    EXPECT_EQ(up, (TextBand{c.band.Left, c.band.Top - 1, c.band.Right, c.band.Bottom - 1}));
    b.Paint(marks.Ink);
    EXPECT_EQ(FindTextBand(b.in, c.room, 0), c.band);
  }
}

TEST(FindTextBand, RoomWithoutRowReadsNothing) {
  Band b;
  for (int16_t room : {4, 7, 0, 69}) {
    EXPECT_TRUE(FindTextBand(b.in, room, 0).Empty());
    EXPECT_TRUE(FindTextBand(b.in, room, -1).Empty());
  }
  // A room without a row returns before its first pixel read, whatever the adjustment.
  EXPECT_EQ(b.image.pixels, 0);
}

TEST(FindTextBand, EmptyWithoutTwoRuns) {
  Band b;
  EXPECT_TRUE(FindTextBand(b.in, 5, 0).Empty());  // all background
  b.Run(561, 610, 615);
  EXPECT_TRUE(FindTextBand(b.in, 5, 0).Empty());  // one run
  Band ink;
  // The first run never meets background, so no gap opens and no second run is ever found.
  ink.Run(561, 600, 700);  // ink from x0 + 6 to beyond x1
  EXPECT_TRUE(FindTextBand(ink.in, 5, 0).Empty());
  // The scan reads no further than x1.
  Band late;
  // With x1 = 658 the run from 659 is never read and only one run is seen; adding 658 gives the
  // band 612 + 1 = 613 to 658 - 1 = 657 on rows 561 - 12 to 561 - 1.
  late.Run(561, 610, 612);
  late.Run(561, 659, 665);
  EXPECT_TRUE(FindTextBand(late.in, 5, 0).Empty());
  late.Run(561, 658, 658);
  EXPECT_EQ(FindTextBand(late.in, 5, 0), (TextBand{613, 549, 657, 560}));
  EXPECT_EQ(late.image.readsAt.count({659, 561}), 0u);
  // An unreadable surface is bright everywhere: no band.
  Band none;
  none.in.TableDC = nullptr;
  // A null surface gives the same value at every column, so the sampled range covers it and
  // nothing counts as ink.
  EXPECT_TRUE(FindTextBand(none.in, 5, 0).Empty());
}

TEST(FindTextBand, Room19DollarSkipsOneInkPixel) {
  Band b;
  b.in.Flags = {true, true};
  b.Run(560, 600, 602);
  b.Run(560, 620, 620);  // a single ink pixel: passed over
  b.Run(560, 632, 634);
  // The first ink after the gap (620) is passed over and 632 closes the band: 602 + 2 = 604, 632 -
  // 2 = 630.
  EXPECT_EQ(FindTextBand(b.in, 19, 0), (TextBand{604, 548, 630, 559}));
  b.in.Flags = {true, false};
  EXPECT_EQ(FindTextBand(b.in, 19, 0), (TextBand{604, 548, 618, 559}));
  // A passed-over pixel at the row's end gives no band.
  Band end;
  end.in.Flags = {true, true};
  end.Run(560, 600, 602);
  end.Run(560, 660, 660);
  // 660 is the last column scanned, so the passed-over pixel leaves end at -1.
  EXPECT_TRUE(FindTextBand(end.in, 19, 0).Empty());
}

TEST(FindTextBand, Room11DollarNeedsDistanceFromFirstInk) {
  Band b;
  b.Run(561, 600, 602);
  b.Run(561, 610, 612);  // within 15 columns of 600: still the first run
  b.Run(561, 632, 634);
  b.in.Flags = {true, true};
  // The dollar case keeps start at 600, opens the gap only at 616 (more than 15 past it) and also
  // skips the ink at 632, so end is 633 and the band is 604 to 632 on rows 562 to 571.
  EXPECT_EQ(FindTextBand(b.in, 11, 0), (TextBand{604, 562, 632, 571}));
  b.in.Flags = {true, false};
  // Without dollars the gap opens at 603 and the run at 610 ends the scan: 602 + 1 = 603, 610 - 1
  // = 609.
  EXPECT_EQ(FindTextBand(b.in, 11, 0), (TextBand{603, 551, 609, 561}));
}

TEST(FindTextBand, FixedBackgroundBandsOfRooms40And49) {
  // Near-white does not count as ink in room 40; only brightness 255 does.
  Band b;
  b.Run(561, 600, 602, MakeRGB(250, 250, 250));
  b.Run(561, 630, 632, MakeRGB(250, 250, 250));
  // 250 is below room 40's fixed upper bound of 254, so it stays background.
  EXPECT_TRUE(FindTextBand(b.in, 40, 0).Empty());
  // Room 47's range, widened by only 10 round the felt, leaves 250 outside as ink.
  EXPECT_FALSE(FindTextBand(b.in, 47, 0).Empty());
  // Room 49: 10 to 180 is background whatever the row shows.
  Band c;
  c.Run(556, 610, 612, MakeRGB(170, 170, 170));
  c.Run(556, 640, 642, MakeRGB(170, 170, 170));
  EXPECT_TRUE(FindTextBand(c.in, 49, 0).Empty());
  EXPECT_FALSE(FindTextBand(c.in, 22, 0).Empty());
  c.Run(556, 610, 612, MakeRGB(5, 5, 5));
  c.Run(556, 640, 642, MakeRGB(200, 200, 200));
  // Brightness 5 is below 10 and 200 above 180, so both runs count: 612 + 1 = 613 and 640 - 1 =
  // 639.
  EXPECT_EQ(FindTextBand(c.in, 49, 0), (TextBand{613, 544, 639, 555}));
}

TEST(FindTextBand, WideBackgroundBandOfRoom35) {
  // Width 90 around the felt's brightness 63: 108 is still background.
  Band b;
  b.Run(561, 615, 617, MakeRGB(108, 108, 108));
  b.Run(561, 640, 642, MakeRGB(108, 108, 108));
  // Widening by 45 steps each way turns 63 into 18 to 108, and ink must lie strictly outside that
  // range.
  EXPECT_TRUE(FindTextBand(b.in, 35, 0).Empty());
  EXPECT_FALSE(FindTextBand(b.in, 5, 0).Empty());
}

}  // namespace
}  // namespace ts
