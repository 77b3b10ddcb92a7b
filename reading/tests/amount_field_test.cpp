/*
 * Tests reading money amounts from screen regions. The Table fixture paints glyph signatures with
 * DrawText and DrawColumns onto an 800x600 felt image. AmountFieldRegion yields the region for a
 * room, seat and code, and ReadAmountField turns the glyphs found there into Money. The later
 * tests cover ReadPotByGlyphs, SumSeatBets, GetPotLineOffset and AmountReadArea through PotTable,
 * which adds the AmountState those calls keep between reads.
 */
#include "reading/amount_field.h"

#include <gtest/gtest.h>

#include "reading/tests/amount_test_glyphs.h"

namespace ts {
namespace {

using testing_amounts::DrawColumns;
using testing_amounts::DrawText;
using testing_amounts::SignatureOf;

constexpr Colour kFelt = MakeRGB(20, 80, 30);
constexpr Colour kWhite = MakeRGB(255, 255, 255);
constexpr Colour kPale = MakeRGB(200, 201, 199);
// Rounds half away from zero to Money units, so negative values round the same way as positive
// ones once truncated by the cast.
constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + (v >= 0 ? 0.5 : -0.5)); }

struct Table {
  MemoryImage img{800, 600, kFelt};
  AmountTable t;
  AmountFlags flags;
  // TableDC points at this fixture's own image, so every read sees what the test painted.
  Table(int16_t room, int16_t seats) {
    t.RoomId = room;
    t.SeatCount = seats;
    t.TableDC = &img;
  }
  Money Field(int seat, std::string_view code) const { return ReadAmountField(t, flags, seat, code); }
};

// When a region is missing the EXPECT fails, but the test goes on with a default-constructed
// region.
AmountRegion RegionOf(const Table& tb, int seat, std::string_view code) {
  AmountRegion r;
  EXPECT_TRUE(AmountFieldRegion(tb.t, seat, code, r)) << seat << " " << code;
  return r;
}

// Each family's regions: an amount drawn inside the region it reads is read,
// with the Carbon shifts from the identification state.
TEST(AmountField, RegionsOfEachFamily) {
  // sim, h573 and simHeight feed SimulatorMode, CarbonHeight573 and SimulatorHeight. key picks the
  // glyph set that is drawn, and ink picks its colour.
  struct Case {
    const char* name;
    int16_t room, seats;
    bool sim, h573;
    int32_t simHeight;
    int seat;
    const char* code;
    AmountRegion expect;
    AmountTableKey key;
    Colour ink;
  };
  // Room 87 gives the same seat-3 region at 9 and 10 seats, and its seat code is not used. In room
  // 75, seat 2 at 6 seats sits at 265 when 573 high and 263 otherwise. In simulator mode, heights
  // of 600 and 570 move seat 5 from 369 to 341.
  const Case cases[] = {
      {"cake seat 3 of 10", 87, 10, false, false, 0, 3, "10", {587, 646, 275, 284}, AmountTableKey::Cake, kWhite},
      {"cake seat 3 of 9", 87, 9, false, false, 0, 3, "9", {587, 646, 275, 284}, AmountTableKey::Cake, kWhite},
      {"cake seat code ignored", 88, 6, false, false, 0, 3, "", {587, 646, 275, 284}, AmountTableKey::Cake, kWhite},
      {"cake main pot", 89, 10, false, false, 0, 0, "1", {349, 438, 299, 308}, AmountTableKey::Cake, kWhite},
      {"cake side pot", 90, 10, false, false, 0, 0, "2", {349, 438, 189, 198}, AmountTableKey::Cake, kWhite},
      {"carbon 6 seat 2, 573 high", 75, 6, false, true, 0, 2, "6", {565, 635, 265, 275}, AmountTableKey::Carbon, kWhite},
      {"carbon 6 seat 1 lifted 1", 75, 6, false, false, 0, 1, "6", {438, 508, 142, 152}, AmountTableKey::Carbon, kWhite},
      {"carbon 6 seat 2 lifted 2", 96, 6, false, false, 0, 2, "6", {565, 635, 263, 273}, AmountTableKey::Carbon, kWhite},
      {"carbon 9 seat 6 lifted 3", 75, 9, false, false, 0, 6, "9", {190, 260, 357, 367}, AmountTableKey::Carbon, kWhite},
      {"carbon 9 seat 8 lifted 1", 75, 9, false, false, 0, 8, "9", {178, 248, 179, 189}, AmountTableKey::Carbon, kWhite},
      {"carbon 10 seat 10 lifted 1", 75, 10, false, false, 0, 10, "10", {268, 338, 142, 152}, AmountTableKey::Carbon, kWhite},
      {"carbon 10 seat 4 lifted 2", 75, 10, false, false, 0, 4, "10", {540, 610, 328, 338}, AmountTableKey::Carbon, kWhite},
      {"carbon simulator 600 high", 75, 10, true, true, 600, 5, "10", {450, 520, 369, 379}, AmountTableKey::Carbon, kWhite},
      {"carbon simulator 570 high", 75, 10, true, true, 570, 5, "10", {450, 520, 341, 351}, AmountTableKey::Carbon, kWhite},
      {"paradise big", 1, 10, false, false, 0, 0, "b", {375, 454, 316, 323}, AmountTableKey::Paradise, kWhite},
      {"paradise small", 100, 9, false, false, 0, 0, "s", {375, 454, 289, 296}, AmountTableKey::Paradise, kWhite},
      {"party 9 seat 5", 2, 9, false, false, 0, 5, "", {455, 500, 330, 342}, AmountTableKey::Party, kPale},
      {"party 6 seat 3", 13, 6, false, false, 0, 3, "", {411, 500, 327, 337}, AmountTableKey::Party, kPale},
      {"party 10 seat 10", 2, 10, false, false, 0, 10, "", {202, 360, 153, 160}, AmountTableKey::Party, kPale},
      {"party 8 as 10 seat 9", 2, 8, false, false, 0, 9, "", {145, 230, 178, 188}, AmountTableKey::Party, kPale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table tb(c.room, c.seats);
    tb.t.SimulatorMode = c.sim;
    tb.t.SimulatorHeight = c.simHeight;
    tb.t.CarbonHeight573 = c.h573;
    AmountRegion r = RegionOf(tb, c.seat, c.code);
    EXPECT_EQ(r.x1, c.expect.x1);
    EXPECT_EQ(r.x2, c.expect.x2);
    EXPECT_EQ(r.y1, c.expect.y1);
    EXPECT_EQ(r.y2, c.expect.y2);
    // "36" starts one column right of the region's left edge, so the whole amount lies inside and
    // must read exactly 36.
    DrawText(tb.img, c.key, r.x1 + 1, r.y1, "36", c.ink);
    EXPECT_EQ(tb.Field(c.seat, c.code), M(36));
  }
}

// Each case is a seat beyond the seat count, a code the family lacks, or a room with no regions
// (4, 0).
TEST(AmountField, NoRegionReadsZero) {
  struct Case {
    int16_t room, seats;
    int seat;
    const char* code;
  };
  const Case cases[] = {
      {87, 10, 11, "10"}, {87, 10, 0, "3"},  {75, 2, 1, "2"},  {75, 6, 7, "6"},   {1, 10, 1, "b"},
      {1, 10, 0, "a"},    {2, 10, 1, "10"},  {2, 6, 7, ""},    {16, 10, 11, ""},  {16, 10, 10, "a"},
      {4, 10, 1, ""},     {0, 10, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room << "/" << c.seats << " seat " << c.seat << " '" << c.code << "'");
    Table tb(c.room, c.seats);
    // The image is all ink, so a zero can come only from the missing region, not from a blank
    // read.
    tb.img.Fill(0, 0, 800, 600, kWhite);
    AmountRegion r;
    EXPECT_FALSE(AmountFieldRegion(tb.t, c.seat, c.code, r));
    EXPECT_EQ(tb.Field(c.seat, c.code), 0);
  }
  // Room 87 seat 3 does have a region, but with no TableDC the read still gives 0.
  Table none(87, 10);
  none.t.TableDC = nullptr;
  EXPECT_EQ(none.Field(3, ""), 0);
}

// Party: the decimal point comes from the gap between glyphs.
TEST(AmountField, PartyGapRule) {
  struct Case {
    int gapAfterOne;
    Money expect;
  };
  // Gaps of 6 and 8 after the "1" read as a decimal point (1.5). Gaps of 4, 5 and 9 read as
  // adjacent digits (150).
  const Case cases[] = {{6, M(1.5)}, {5, 150 * kMoneyScale}, {9, 150 * kMoneyScale}, {8, M(1.5)}, {4, 150 * kMoneyScale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gapAfterOne);
    Table tb(2, 10);
    AmountRegion r = RegionOf(tb, 1, "");
    // Each DrawText returns the right edge it reached, and the next glyph is placed relative to
    // it.
    int32_t right = DrawText(tb.img, AmountTableKey::Party, r.x1 + 3, r.y1, "1", kPale);
    right = DrawText(tb.img, AmountTableKey::Party, right + c.gapAfterOne, r.y1, "5", kPale);
    DrawText(tb.img, AmountTableKey::Party, right + 2, r.y1, "0", kPale);
    EXPECT_EQ(tb.Field(1, ""), c.expect);
  }
}

// Blank glyphs after the start: one is passed over, the second ends the amount.
TEST(AmountField, PartyBlankGlyphs) {
  const std::string blank = "9";  // one column of 9: no character of the table
  Table one(2, 10), two(2, 10);
  for (Table* tb : {&one, &two}) {
    AmountRegion r = RegionOf(*tb, 1, "");
    int32_t right = DrawText(tb->img, AmountTableKey::Party, r.x1 + 2, r.y1, "25", kPale);
    right = DrawColumns(tb->img, right + 12, r.y1, blank, kPale);
    if (tb == &two) right = DrawColumns(tb->img, right + 12, r.y1, blank, kPale);
    DrawText(tb->img, AmountTableKey::Party, right + 12, r.y1, "7", kPale);
  }
  // With one blank, the reader passes over it and keeps "7" (257). With two blanks, it stops after
  // "25".
  EXPECT_EQ(one.Field(1, ""), 257 * kMoneyScale);
  EXPECT_EQ(two.Field(1, ""), 25 * kMoneyScale);
}

// A Party region with glyphs but no characters is read again in the band
// around its top edge; Carbon gets no second try.
TEST(AmountField, SecondTry) {
  Table party(2, 10);
  AmountRegion r = RegionOf(party, 4, "");
  // Drawn 5 rows above the top edge, the digits overlap the region enough to leave glyphs with no
  // characters, and this triggers the retry band.
  DrawText(party.img, AmountTableKey::Party, r.x1 + 2, r.y1 - 5, "47", kPale);
  EXPECT_EQ(party.Field(4, ""), 47 * kMoneyScale);

  Table empty(2, 10);  // no glyph at all: no second try, and nothing above is read
  r = RegionOf(empty, 4, "");
  // At 9 rows above, the region holds no ink at all, so no retry happens.
  DrawText(empty.img, AmountTableKey::Party, r.x1 + 2, r.y1 - 9, "47", kPale);
  EXPECT_EQ(empty.Field(4, ""), 0);

  Table carbon(75, 10);
  carbon.t.CarbonHeight573 = true;
  r = RegionOf(carbon, 4, "10");
  DrawText(carbon.img, AmountTableKey::Carbon, r.x1 + 2, r.y1 - 4, "47", kWhite);
  // Room 75 with the same kind of shift stays 0, because only room 2's family retries.
  EXPECT_EQ(carbon.Field(4, "10"), 0);
}

TEST(AmountField, Conversions) {
  struct Case {
    const char* name;
    int16_t room;
    int seat;
    const char* code;
    AmountTableKey key;
    const char* drawn;
    Money expect;
  };
  // In room 87, "1.234.56" treats the first point as grouping, and "1.234" alone also reads 1234,
  // while "0.25" keeps its point. In room 75, a trailing point is dropped ("35." is 35).
  const Case cases[] = {
      {"cake 1.234.56", 87, 0, "1", AmountTableKey::Cake, "1.234.56", M(1234.56)},
      {"cake 1.234", 87, 0, "1", AmountTableKey::Cake, "1.234", 1234 * kMoneyScale},
      {"cake 0.25", 87, 2, "", AmountTableKey::Cake, "0.25", M(0.25)},
      {"paradise 12.50", 1, 0, "b", AmountTableKey::Paradise, "12.50", M(12.5)},
      {"carbon trailing point", 75, 1, "10", AmountTableKey::Carbon, "35.", 35 * kMoneyScale},
      {"carbon 2.5", 75, 1, "10", AmountTableKey::Carbon, "2.5", M(2.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table tb(c.room, 10);
    // This flag matters only for room 75. It is set everywhere so that one loop serves every case.
    tb.t.CarbonHeight573 = true;
    AmountRegion r = RegionOf(tb, c.seat, c.code);
    DrawText(tb.img, c.key, r.x1 + 1, r.y1, c.drawn, kWhite);
    EXPECT_EQ(tb.Field(c.seat, c.code), c.expect);
  }
}

// Carbon: "a+(b)" adds the amount before the "+" and the one between the
// brackets.
TEST(AmountField, CarbonPlus) {
  Table tb(75, 9);
  tb.t.CarbonHeight573 = true;
  AmountRegion r = RegionOf(tb, 3, "9");
  const auto& carbon = BuiltInAmountSignatures()[AmountTableKey::Carbon];
  int32_t x = DrawText(tb.img, AmountTableKey::Carbon, r.x1 + 1, r.y1, "120", kWhite);
  x = DrawColumns(tb.img, x + 2, r.y1, carbon.At(0, 11), kWhite);  // +
  x = DrawColumns(tb.img, x + 2, r.y1, carbon.At(1, 11), kWhite);  // (
  x = DrawText(tb.img, AmountTableKey::Carbon, x + 2, r.y1, "35", kWhite);
  DrawColumns(tb.img, x + 2, r.y1, carbon.At(2, 11), kWhite);  // )
  // 120 before the "+" plus 35 in the brackets gives 155.
  EXPECT_EQ(tb.Field(3, "9"), 155 * kMoneyScale);
}

// A "+" too near the end leaves no room for the second part: the cut of the
// second part fails and the field reads 0.
TEST(AmountField, CarbonPlusAtTheEndReadsZero) {
  const auto& carbon = BuiltInAmountSignatures()[AmountTableKey::Carbon];
  struct Case {
    const char* name;
    int after;  // glyphs drawn behind the "+": 0 none, 1 "(", 2 "(" and "5"
    Money expect;
  } cases[] = {{"10+", 0, 0}, {"10+(", 1, 0}, {"10+(5", 2, 10 * kMoneyScale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table tb(75, 9);
    tb.t.CarbonHeight573 = true;
    AmountRegion r = RegionOf(tb, 3, "9");
    int32_t x = DrawText(tb.img, AmountTableKey::Carbon, r.x1 + 1, r.y1, "10", kWhite);
    x = DrawColumns(tb.img, x + 2, r.y1, carbon.At(0, 11), kWhite);  // +
    if (c.after >= 1) x = DrawColumns(tb.img, x + 2, r.y1, carbon.At(1, 11), kWhite);  // (
    if (c.after >= 2) DrawText(tb.img, AmountTableKey::Carbon, x + 2, r.y1, "5", kWhite);
    EXPECT_EQ(tb.Field(3, "9"), c.expect);
  }
}

// poker.exe: the amount stands in a (238, 238, 238) box; nothing before the
// box and nothing after six box columns behind the amount is ink.
TEST(AmountField, PokerExeBoxRule) {
  // The reader skips the grey columns before the box. It then ends the amount after six box
  // columns: a "3" seven columns after the "5" is cut off, and a "3" five columns after it is kept
  // (853).
  const Colour box = MakeRGB(238, 238, 238), dark = MakeRGB(10, 10, 10);
  Table tb(16, 10);
  AmountRegion r = RegionOf(tb, 11, "a");
  EXPECT_EQ(r.x1, 334);
  EXPECT_EQ(r.y2, 21);
  tb.img.Fill(r.x1, r.y1, 10, 9, MakeRGB(90, 90, 90));  // not box: before the box, not ink
  // A width of x2 - x1 - 9 starting at x1 + 10 makes the box end exactly on column x2.
  tb.img.Fill(r.x1 + 10, r.y1, r.x2 - r.x1 - 9, 9, box);
  int32_t right = DrawText(tb.img, AmountTableKey::PokerExe, r.x1 + 14, r.y1, "85", dark);
  DrawText(tb.img, AmountTableKey::PokerExe, right + 8, r.y1, "3", dark);  // 7 box columns after the 5
  EXPECT_EQ(tb.Field(11, "a"), 85 * kMoneyScale);

  Table near(16, 10);
  near.img.Fill(r.x1, r.y1, r.x2 - r.x1 + 1, 9, box);
  right = DrawText(near.img, AmountTableKey::PokerExe, r.x1 + 4, r.y1, "85", dark);
  DrawText(near.img, AmountTableKey::PokerExe, right + 6, r.y1, "3", dark);  // 5 box columns: still the amount
  EXPECT_EQ(near.Field(11, "a"), 853 * kMoneyScale);
}

TEST(AmountField, GlyphTouchingTheLastColumnIsNotRead) {
  Table tb(87, 10);
  AmountRegion r = RegionOf(tb, 5, "");
  DrawText(tb.img, AmountTableKey::Cake, r.x1 + 1, r.y1, "4", kWhite);
  std::string six = SignatureOf(AmountTableKey::Cake, '6');
  // Starting at x2 - size + 1 puts the last ink column of the "6" on the region's last column, so
  // only the "4" is read.
  DrawColumns(tb.img, r.x2 - static_cast<int32_t>(six.size()) + 1, r.y1, six, kWhite);
  EXPECT_EQ(tb.Field(5, ""), 4 * kMoneyScale);
}

TEST(AmountField, GlyphLimits) {
  std::vector<GlyphColumns> glyphs;
  std::vector<uint8_t> wide(1 * 202, 1);
  wide.back() = 0;
  // The buffer is 1 row high and 202 wide with its last pixel clear, which gives one glyph of 201
  // columns. At 203 wide the 202-column glyph is refused.
  EXPECT_TRUE(CutAmountGlyphs(wide, 202, 1, 0, glyphs));  // 201 columns: fits
  EXPECT_EQ(glyphs.size(), 1u);
  std::vector<uint8_t> wider(203, 1);
  wider.back() = 0;
  EXPECT_FALSE(CutAmountGlyphs(wider, 203, 1, 0, glyphs));
  std::vector<uint8_t> comb(1202, 0);
  // Ink on every even column makes one-column glyphs: 1202 columns give 601 glyphs and fail, while
  // 1200 columns give 600 and pass.
  for (std::size_t i = 0; i < comb.size(); i += 2) comb[i] = 1;
  glyphs.clear();
  EXPECT_FALSE(CutAmountGlyphs(comb, 1202, 1, 0, glyphs));  // 601 glyphs
  glyphs.clear();
  EXPECT_TRUE(CutAmountGlyphs(comb, 1200, 1, 0, glyphs));
  EXPECT_EQ(glyphs.size(), 600u);

  // A white table: one glyph wider than 201 columns reads 0.
  Table tb(1, 10);
  // With every pixel ink, no gap ends a glyph anywhere in the read.
  tb.img.Fill(0, 0, 800, 600, kWhite);
  EXPECT_EQ(tb.Field(0, "b"), 0);
}

// ---- the pot by glyphs and the seat-bet sum ----

struct PotTable : Table {
  AmountState state;
  PotTable(int16_t room, int16_t seats) : Table(room, seats) {}
  // ReadPotByGlyphs updates state, so a PotTable used for several reads carries that state between
  // them.
  Money Pot() { return ReadPotByGlyphs(t, state); }
};

TEST(PotByGlyphs, PartyMainPotGaps) {
  struct Case {
    int gapAfterOne;
    int firstLeft;
    Money expect;
  };
  // A first left of 420 moves the main pot out of place, so it reads 0 and the side pot "3" is not
  // added either.
  const Case cases[] = {{6, 340, M(1.5)}, {5, 340, 150 * kMoneyScale}, {9, 340, 150 * kMoneyScale}, {6, 420, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gapAfterOne << " " << c.firstLeft);
    PotTable tb(2, 10);
    int32_t right = DrawText(tb.img, AmountTableKey::Party, c.firstLeft, 290, "1", kPale);
    right = DrawText(tb.img, AmountTableKey::Party, right + c.gapAfterOne, 290, "5", kPale);
    DrawText(tb.img, AmountTableKey::Party, right + 2, 290, "0", kPale);
    DrawText(tb.img, AmountTableKey::Party, 240, 268, "3", kPale);  // a side pot, not read when the main pot is not
    // Whenever the main pot reads, the side pot at (240, 268) is added: 1.5 + 3 or 150 + 3.
    EXPECT_EQ(tb.Pot(), c.expect == 0 ? 0 : c.expect + 3 * kMoneyScale);
  }
}

TEST(PotByGlyphs, PartySidePotsAndShift) {
  PotTable tb(2, 10);
  DrawText(tb.img, AmountTableKey::Party, 350, 290, "12", kPale);
  DrawText(tb.img, AmountTableKey::Party, 450, 265, "3", kPale);
  // The main pot of 12 plus the side pot of 3 gives 15.
  EXPECT_EQ(tb.Pot(), 15 * kMoneyScale);

  // A pale mark on the probe row lifts the main line by 4 rows.
  PotTable shifted(13, 10);
  // The pale pixel at (380, 288) lifts the main line from row 290 to 286, where the "25" is drawn.
  // Without the pixel, the same "25" is not read as the pot.
  shifted.img.Set(380, 288, kPale);
  DrawText(shifted.img, AmountTableKey::Party, 408, 286, "25", kPale);  // right of the probe row
  EXPECT_EQ(shifted.Pot(), 25 * kMoneyScale);
  PotTable unshifted(13, 10);
  DrawText(unshifted.img, AmountTableKey::Party, 408, 286, "25", kPale);
  EXPECT_NE(unshifted.Pot(), 25 * kMoneyScale);
}

TEST(PotByGlyphs, RoomLines) {
  {
    PotTable tb(4, 10);  // dark ink on a light box
    tb.img.Fill(340, 15, 150, 20, MakeRGB(230, 230, 230));
    DrawText(tb.img, AmountTableKey::Room4, 360, 19, "460", MakeRGB(0, 0, 0));
    EXPECT_EQ(tb.Pot(), 460 * kMoneyScale);
  }
  {
    PotTable tb(4, 10);  // near-black that is not dark ink
    tb.img.Fill(340, 15, 150, 20, MakeRGB(230, 230, 230));
    DrawText(tb.img, AmountTableKey::Room4, 360, 19, "460", MakeRGB(0, 2, 0));
    // Ink of (0, 2, 0) is not accepted as dark ink, so the "460" is not read.
    EXPECT_EQ(tb.Pot(), 0);
  }
  {
    PotTable tb(4, 10);  // "." alone is nothing
    DrawColumns(tb.img, 360, 25, SignatureOf(AmountTableKey::Room4, '.'), MakeRGB(0, 0, 0));
    EXPECT_EQ(tb.Pot(), 0);
  }
  {
    PotTable tb(12, 10);
    DrawText(tb.img, AmountTableKey::Room12, 475, 26, "75", MakeRGB(220, 30, 30));
    EXPECT_EQ(tb.Pot(), 75 * kMoneyScale);
  }
}

TEST(PotByGlyphs, FieldFamilies) {
  {
    // Only the side pot is drawn at first. The main pot reads 0, so the side pot's 9 is left out
    // until a main pot of 20 makes the total 29.
    PotTable tb(87, 10);  // Cake: main pot 0 hides the side pot
    AmountRegion side = RegionOf(tb, 0, "2");
    DrawText(tb.img, AmountTableKey::Cake, side.x1 + 2, side.y1, "9", kWhite);
    EXPECT_EQ(tb.Pot(), 0);
    AmountRegion main = RegionOf(tb, 0, "1");
    DrawText(tb.img, AmountTableKey::Cake, main.x1 + 2, main.y1, "20", kWhite);
    EXPECT_EQ(tb.Pot(), 29 * kMoneyScale);
  }
  for (int16_t seats : {10, 9}) {
    PotTable tb(101, seats);  // Paradise: "b" at 10 seats, "s" otherwise
    AmountRegion r = RegionOf(tb, 0, seats == 10 ? "b" : "s");
    DrawText(tb.img, AmountTableKey::Paradise, r.x1 + 2, r.y1, "7", kWhite);
    EXPECT_EQ(tb.Pot(), 7 * kMoneyScale) << seats;
  }
  {
    // Room 66 shares the box-style region "a" of seat 11 and the PokerExe glyphs used for room 16.
    PotTable tb(66, 10);
    AmountRegion r = RegionOf(tb, 11, "a");
    tb.img.Fill(r.x1, r.y1, r.x2 - r.x1 + 1, 9, MakeRGB(238, 238, 238));
    DrawText(tb.img, AmountTableKey::PokerExe, r.x1 + 3, r.y1, "64", MakeRGB(0, 0, 0));
    EXPECT_EQ(tb.Pot(), 64 * kMoneyScale);
  }
  // Room 3 has no glyph pot, so even an all-ink image reads 0.
  PotTable other(3, 10);
  other.img.Fill(0, 0, 800, 600, kWhite);
  EXPECT_EQ(other.Pot(), 0);
}

TEST(SumSeatBets, CarbonExample) {
  PotTable tb(75, 6);
  tb.t.CarbonHeight573 = true;
  tb.t.MySeat = 5;
  // Bets of 10, 40 and 20 stand at seats 1, 3 and 5, and empty strings mark seats with nothing
  // drawn.
  const char* bets[] = {"10", "", "40", "", "20", ""};
  for (int s = 1; s <= 6; ++s) {
    if (*bets[s - 1] == 0) continue;
    AmountRegion r = RegionOf(tb, s, "6");
    DrawText(tb.img, AmountTableKey::Carbon, r.x1 + 2, r.y1, bets[s - 1], kWhite);
  }
  EXPECT_EQ(SumSeatBets(tb.t, tb.state), 70 * kMoneyScale);
  // The largest bet of 40 less the 20 of MySeat 5 gives a call amount of 20.
  EXPECT_EQ(tb.state.SeatBetsCallAmount, 20 * kMoneyScale);
  EXPECT_EQ(tb.Pot(), 70 * kMoneyScale);  // the Carbon pot is the sum

  tb.t.MySeat = 0;  // not among the seats: the largest bet
  SumSeatBets(tb.t, tb.state);
  EXPECT_EQ(tb.state.SeatBetsCallAmount, 40 * kMoneyScale);

  PotTable party(2, 10);
  party.state.SeatBetsCallAmount = 7;
  // Room 2 gives a sum of 0 and leaves the earlier call amount of 7 untouched.
  EXPECT_EQ(SumSeatBets(party.t, party.state), 0);
  EXPECT_EQ(party.state.SeatBetsCallAmount, 7);
}

TEST(GetPotLineOffset, Rooms) {
  PotTable party(2, 10);
  float x = 375, y = 290;
  // In room 2, the probe starts half the width of 60 left of x (375 - 30 = 345) and 2 rows above
  // y, and it writes both back.
  EXPECT_EQ(GetPotLineOffset(party.t, x, y, 60), 0);
  EXPECT_EQ(x, 345);
  EXPECT_EQ(y, 288);
  // Column 405 is 345 + 60, so the probe row takes in this pixel, and ink there raises the offset
  // to 4.
  party.img.Set(405, 288, MakeRGB(255, 255, 255));  // the last pixel of the row
  x = 375, y = 290;
  EXPECT_EQ(GetPotLineOffset(party.t, x, y, 60), 4);

  PotTable other(4, 10);
  other.img.Fill(0, 0, 800, 600, kWhite);
  x = 375, y = 290;
  // In room 4 the offset is 0 and x and y stay as they were, even on an all-ink image.
  EXPECT_EQ(GetPotLineOffset(other.t, x, y, 60), 0);
  EXPECT_EQ(x, 375);
  EXPECT_EQ(y, 290);
}

TEST(AmountReadArea, EnclosesEveryRegion) {
  for (int16_t room : {75, 87, 2, 1, 16, 4, 12}) {
    Table tb(room, 10);
    tb.t.CarbonHeight573 = true;
    AmountRegion area;
    ASSERT_TRUE(AmountReadArea(tb.t, area)) << room;
    AmountRegion r;
    // Every seat from 0 to 11 and every code is tried. Only pairs that have a region are checked
    // against the area.
    for (int seat = 0; seat <= 11; ++seat)
      for (std::string_view code : {"", "1", "2", "a", "b", "s", "10"})
        if (AmountFieldRegion(tb.t, seat, code, r)) {
          EXPECT_LE(area.x1, r.x1);
          EXPECT_GE(area.x2, r.x2);
          EXPECT_LE(area.y1, r.y1);
          EXPECT_GE(area.y2, r.y2);
        }
  }
  Table none(3, 10);
  AmountRegion area;
  // Room 3 has no glyph regions, so it has no read area either.
  EXPECT_FALSE(AmountReadArea(none.t, area));
}

}  // namespace
}  // namespace ts
