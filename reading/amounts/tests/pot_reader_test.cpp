#include "reading/amounts/pot_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "reading/core/parse_amount.h"
#include "reading/amounts/tests/amount_read_fake.h"
#include "reading/amounts/tests/amount_test_glyphs.h"

namespace ts {
namespace {

using testing_amounts::DrawText;
using testing_amounts::FakeAmountEnv;

constexpr Colour kFelt = MakeRGB(20, 80, 30);
constexpr Colour kWhite = MakeRGB(255, 255, 255);
constexpr Colour kPale = MakeRGB(200, 201, 199);
constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + (v >= 0 ? 0.5 : -0.5)); }

struct Rig {
  MemoryImage img{800, 600, kFelt};
  AmountTable t;
  TablePixels px;
  AmountState state;
  FakeAmountEnv env;
  int16_t layout = 1;
  bool real = false;
  Rig(int16_t room, int16_t seats) {
    t.RoomId = room;
    t.SeatCount = seats;
    t.TableDC = &img;
    px.TableDC = &img;
  }
  AmountReadInputs In() { return {t, px, state, env, layout, real}; }
  Money Pot() { return ReadPot(In()); }
};

// ---- rooms that read one text line on the table ----

TEST(ReadPot, LineRows) {
  struct Case {
    int16_t room, seats, layout;
    bool real;
    int32_t l, t, r, b;
    int mode, threshold;
    const char* text;    // what the line read answers
    const char* parsed;  // the part of it that must reach the parser
  };
  const Case cases[] = {
      // L1L1: after the first "=", one more character skipped on real money.
      {151, 10, 1, true, 352, 92, 466, 103, 1, 200, "Pot=$1.25", "1.25"},
      {151, 10, 1, false, 352, 92, 466, 103, 1, 200, "Pot=51.25", "51.25"},
      {155, 10, 1, true, 352, 92, 466, 103, 1, 200, "91.25", "1.25"},  // no "=": read whole
      {155, 10, 1, false, 352, 92, 466, 103, 1, 200, "91.25", "91.25"},
      {157, 10, 1, true, 352, 92, 466, 103, 1, 200, "P=", ""},
      // Rooms 23 and 72: after the last ":"; whole without one.
      {23, 10, 1, false, 322, 189, 482, 205, 7, 220, "Pot:7.50:3", "3"},
      {72, 10, 1, false, 322, 189, 482, 205, 7, 220, "40", "40"},
      // Casino: after the first ":"; whole without one.
      {14, 10, 1, false, 336, 130, 490, 140, 1, 80, "Pot:7.50:3", "7.50:3"},
      {204, 10, 1, false, 336, 130, 490, 140, 1, 80, "7.50", "7.50"},
      {200, 10, 1, false, 350, 122, 440, 129, 1, 200, "12.5", "12.5"},
      // MpPoker: the small layout, room 35's own mode.
      {5, 10, 2, false, 423, 147, 473, 158, 0, 15, "$4", "$4"},
      {5, 10, 1, false, 252, 259, 302, 270, 0, 15, "30", "30"},
      {35, 10, 1, false, 252, 259, 302, 270, 1, 0, "30", "30"},
      {5, 10, 1, false, 252, 259, 302, 270, 0, 15, "1/2", "1/2"},  // -3 from the parser: no pot
      {9, 9, 1, false, 331, 48, 453, 59, 7, 230, "$2.40", "$2.40"},
      {9, 6, 1, false, 331, 48, 453, 59, 7, 230, "$2.40", "$2.40"},
      {9, 10, 1, false, 450, 160, 550, 170, 7, 230, "$2.40", "$2.40"},
      {79, 10, 1, false, 331, 48, 453, 59, 7, 230, "$2.40", "$2.40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room << " " << c.seats << " " << c.text << " real " << c.real);
    Rig rig(c.room, c.seats);
    rig.layout = c.layout;
    rig.real = c.real;
    rig.env.Lines[{c.l, c.t, c.r, c.b}] = c.text;
    Money expect = std::max<Money>(0, ParseAmount(c.parsed, c.room, rig.state.Flags));
    EXPECT_EQ(rig.Pot(), expect);
    ASSERT_EQ(rig.env.Calls.size(), 1u);
    const auto& call = rig.env.Calls[0];
    EXPECT_EQ(call.Surface, &rig.img);
    EXPECT_EQ(call.Mode, c.mode);
    EXPECT_EQ(call.Threshold, c.threshold);
    EXPECT_FALSE(call.ColumnRead);
  }
  // The cuts are told apart by the parser.
  EXPECT_NE(ParseAmount("3"), ParseAmount("7.50:3"));
  EXPECT_EQ(ParseAmount("1/2", 5), -3);
}

TEST(ReadPot, CasinoRoomsWithoutLineReadNothing) {
  Rig rig(211, 10);
  EXPECT_EQ(rig.Pot(), 0);
  EXPECT_TRUE(rig.env.Calls.empty());
}

TEST(ReadPot, TooltipAndControlRooms) {
  struct Case {
    int16_t room;
    const char* key;  // what the seat was asked; "" for nothing
    Money expect;
  };
  const Case cases[] = {
      {8, "UB POT", M(12.5)}, {10, "FT POT 0", M(3)}, {3, "TIP POT -1 1000", M(7)},
      {70, "TIP POT -1 1000", M(7)}, {29, "", 0}, {7, "CTL POT", M(9)}, {94, "CTL POT", M(9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Rig rig(c.room, 10);
    rig.env.UltimateBet = " 12.5 on the table";
    rig.env.FullTilt = " 3";
    rig.env.TipAmount = M(7);
    rig.env.ControlsAmount = M(9);
    EXPECT_EQ(rig.Pot(), c.expect);
    if (*c.key) {
      ASSERT_EQ(rig.env.Keys.size(), 1u);
      EXPECT_EQ(rig.env.Keys[0], c.key);
    } else {
      EXPECT_TRUE(rig.env.Keys.empty());
    }
    EXPECT_TRUE(rig.env.Calls.empty());
  }
}

TEST(ReadPot, Room69PotLine) {
  {
    Rig rig(69, 9);  // full size: the line on row 166, its left edge from row 175
    rig.img.Set(400, 166, kPale);
    rig.img.Set(410, 175, MakeRGB(190, 185, 180));
    rig.env.Lines[{414, 166, 484, 174}] = "$35";
    EXPECT_EQ(rig.Pot(), M(35));
    ASSERT_EQ(rig.env.Calls.size(), 1u);
    EXPECT_EQ(rig.env.Calls[0].Mode, 7);
    EXPECT_EQ(rig.env.Calls[0].Threshold, 140);
  }
  {
    Rig rig(69, 9);  // small: row 168 (nothing pale on 166 within 276..308), edge on row 177
    rig.env.FullSize = false;
    rig.img.Set(400, 166, kPale);  // outside the small table's columns
    rig.img.Set(290, 177, kPale);
    rig.env.Lines[{294, 168, 364, 176}] = "$8";
    EXPECT_EQ(rig.Pot(), M(8));
  }
  {
    Rig rig(69, 9);  // no left edge: nothing read
    rig.img.Set(410, 175, MakeRGB(179, 250, 250));
    EXPECT_EQ(rig.Pot(), 0);
    EXPECT_TRUE(rig.env.Calls.empty());
  }
}

// ---- the glyph pot and the seat bets beside it ----

AmountRegion RegionOf(const AmountTable& t, int seat, std::string_view code) {
  AmountRegion r;
  EXPECT_TRUE(AmountFieldRegion(t, seat, code, r)) << seat << " " << code;
  return r;
}

TEST(ReadPot, PartySeatUnderTheDealerButton) {
  struct Case {
    int16_t seats, dealer;
    int hiddenSeat;  // the seat whose bet the button covers, 0 for none
  };
  const Case cases[] = {{10, 5, 5}, {10, 4, 0}, {6, 3, 3}, {6, 5, 0}, {9, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seats << " seats, button at " << c.dealer);
    Rig rig(2, c.seats);
    rig.env.Dealer = c.dealer;
    DrawText(rig.img, AmountTableKey::Party, 350, 290, "12", kPale);
    Money bets = 0;
    for (int seat : {3, 4, 5}) {
      AmountRegion r = RegionOf(rig.t, seat, "");
      DrawText(rig.img, AmountTableKey::Party, r.x1 + 3, r.y1, std::to_string(seat), kPale);
      if (seat != c.hiddenSeat) bets += seat * kMoneyScale;
    }
    EXPECT_EQ(rig.Pot(), M(12) + bets);
  }
}

TEST(ReadPot, GlyphPotFamilies) {
  {
    Rig rig(12, 10);  // the glyph pot alone
    DrawText(rig.img, AmountTableKey::Room12, 475, 26, "75", MakeRGB(220, 30, 30));
    EXPECT_EQ(rig.Pot(), M(75));
    EXPECT_EQ(rig.env.DealerAsked, 0);
  }
  {
    Rig rig(66, 10);  // poker.exe: the pot box, no seat read
    AmountRegion r = RegionOf(rig.t, 11, "a");
    rig.img.Fill(r.x1, r.y1, r.x2 - r.x1 + 1, 9, MakeRGB(238, 238, 238));
    DrawText(rig.img, AmountTableKey::PokerExe, r.x1 + 3, r.y1, "64", MakeRGB(0, 0, 0));
    EXPECT_EQ(rig.Pot(), M(64));
  }
  {
    Rig rig(87, 10);  // Cake: pot fields plus every seat's bet; the call amount is left behind
    rig.t.MySeat = 2;
    AmountRegion main = RegionOf(rig.t, 0, "1");
    DrawText(rig.img, AmountTableKey::Cake, main.x1 + 2, main.y1, "20", kWhite);
    AmountRegion s1 = RegionOf(rig.t, 1, ""), s2 = RegionOf(rig.t, 2, "");
    DrawText(rig.img, AmountTableKey::Cake, s1.x1 + 2, s1.y1, "5", kWhite);
    DrawText(rig.img, AmountTableKey::Cake, s2.x1 + 2, s2.y1, "3", kWhite);
    EXPECT_EQ(rig.Pot(), M(28));
    EXPECT_EQ(rig.state.SeatBetsCallAmount, M(2));
  }
}

// ---- the Carbon pot boxes ----

constexpr Colour kStripBg = MakeRGB(40, 60, 50);  // brightness 50
constexpr int32_t kSx = 274, kSy = 328 - 29;      // the strip's corner at a 573-high table

struct CarbonRig : Rig {
  CarbonRig() : Rig(75, 6) {
    t.CarbonHeight573 = true;
    img.Fill(kSx, kSy, 250, 46, kStripBg);
  }
  // Marks a pixel of the strip (strip coordinates).
  void Mark(int32_t x, int32_t y, Colour c = kWhite) { img.Set(kSx + x, kSy + y, c); }
  void Line(int32_t l, int32_t r, int32_t t, int32_t b, const char* s) { env.Lines[{l, t, r, b}] = s; }
};

TEST(ReadPot, CarbonLayouts) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> marks;  // white strip pixels
    std::map<FakeAmountEnv::Rect, std::string> lines;
    Money expect;
  };
  const Case cases[] = {
      {"one line", {{125, 20}}, {{{75, 25, 175, 34}, "12"}}, M(12)},
      {"one line, box right of the start",
       {{125, 20}, {118, 34}, {140, 34}},
       {{{75, 25, 104, 34}, "10"}, {{119, 25, 139, 34}, "5"}},
       M(15)},
      {"one line, box from its left edge",
       {{125, 20}, {129, 33}, {130, 34}, {160, 34}},
       {{{75, 25, 116, 34}, "20"}, {{131, 25, 159, 34}, "4"}},
       M(24)},
      {"one line, no pot above", {}, {{{75, 25, 175, 34}, "12"}}, 0},
      {"two lines", {{96, 6}, {146, 30}}, {{{79, 15, 129, 24}, "20"}, {{121, 35, 171, 44}, "4"}}, M(24)},
      {"two lines, a box on the second",
       {{96, 6}, {146, 30}, {149, 43}, {150, 44}, {170, 44}},
       {{{79, 15, 129, 24}, "20"}, {{96, 35, 136, 44}, "3"}, {{151, 35, 169, 44}, "2"}},
       M(25)},
      {"side by side, centre low",
       {{96, 6}, {125, 30}, {88, 10}},
       {{{100, 35, 150, 44}, "30"}, {{63, 15, 113, 24}, "5"}, {{137, 15, 187, 24}, "6"}},
       M(41)},
      {"side by side, centre high, two pairs",
       {{96, 6}, {125, 10}, {88, 30}, {51, 10}},
       {{{100, 15, 150, 24}, "30"},
        {{63, 35, 113, 44}, "5"},
        {{137, 35, 187, 44}, "6"},
        {{26, 15, 76, 24}, "7"},
        {{174, 15, 224, 24}, "8"}},
       M(56)},
      {"side by side without a centre box", {{96, 6}}, {{{100, 35, 150, 44}, "30"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarbonRig rig;
    for (auto [x, y] : c.marks) rig.Mark(x, y);
    rig.env.Lines = c.lines;
    EXPECT_EQ(rig.Pot(), c.expect);
    for (const auto& call : rig.env.Calls) {
      EXPECT_NE(call.Surface, &rig.img);  // the strip in memory
      EXPECT_EQ(call.Mode, 1);
      EXPECT_EQ(call.Threshold, 15);
    }
  }
}

TEST(ReadPot, CarbonRowsBySizeAndSimulator) {
  struct Case {
    bool h573, sim;
    int32_t t;
  };
  for (Case c : {Case{true, false, 328}, Case{true, true, 326}, Case{false, false, 300}, Case{false, true, 298}}) {
    SCOPED_TRACE(c.t);
    Rig rig(96, 6);
    rig.t.CarbonHeight573 = c.h573;
    rig.t.SimulatorMode = c.sim;
    rig.img.Fill(274, c.t - 29, 250, 46, kStripBg);
    rig.img.Set(274 + 125, c.t - 29 + 20, kWhite);
    rig.env.Lines[{75, 25, 175, 34}] = "12";
    EXPECT_EQ(rig.Pot(), M(12));
  }
}

TEST(ReadPot, CarbonPotKeptForOneSecond) {
  CarbonRig rig;
  rig.Mark(125, 20);
  rig.Line(75, 175, 25, 34, "12");
  rig.env.Clock = 0xFFFFFE00u;  // shortly before the tick count wraps
  EXPECT_EQ(rig.Pot(), M(12));
  rig.Line(75, 175, 25, 34, "13");
  rig.env.Clock += 1000;  // across the wrap, still within the second
  EXPECT_EQ(rig.Pot(), M(12));
  rig.env.Clock += 1;
  EXPECT_EQ(rig.Pot(), M(13));
  std::size_t reads = rig.env.Calls.size();
  rig.env.Clock += 500;
  EXPECT_EQ(rig.Pot(), M(13));
  EXPECT_EQ(rig.env.Calls.size(), reads);
  // After any idle time the boxes are searched again.
  rig.Line(75, 175, 25, 34, "14");
  rig.env.Clock += 0x90000000u;
  EXPECT_EQ(rig.Pot(), M(14));
}

TEST(ReadPot, CarbonFailedReadKeepsTheCachedPot) {
  CarbonRig rig;
  rig.Mark(125, 20);
  rig.Line(75, 175, 25, 34, "12");
  EXPECT_EQ(rig.Pot(), M(12));
  MemoryImage tiny(10, 10);
  rig.t.TableDC = &tiny;  // (399, 321) cannot be read
  rig.env.Clock += 1100;
  EXPECT_EQ(rig.Pot(), 0);
  rig.t.TableDC = &rig.img;
  rig.env.Clock += 500;  // the failed read renewed the tick
  EXPECT_EQ(rig.Pot(), M(12));
}

TEST(ReadPot, CarbonPotLeavesTheSeatBetsCall) {
  CarbonRig rig;
  rig.t.MySeat = 2;
  rig.Mark(125, 20);
  rig.Line(75, 175, 25, 34, "12");
  AmountRegion r = RegionOf(rig.t, 1, "6");
  DrawText(rig.img, AmountTableKey::Carbon, r.x1 + 2, r.y1, "47", kWhite);
  EXPECT_EQ(rig.Pot(), M(12));
  EXPECT_EQ(rig.state.SeatBetsCallAmount, M(47));
  // Without pot boxes the seat bets are the pot.
  CarbonRig bare;
  DrawText(bare.img, AmountTableKey::Carbon, r.x1 + 2, r.y1, "47", kWhite);
  EXPECT_EQ(bare.Pot(), M(47));
}

// ---- the probes ----

// Answers the image, failing the first reads of chosen points.
class FlakySource : public PixelSource {
 public:
  explicit FlakySource(const MemoryImage& img) : img_(img) {}
  std::map<std::pair<int32_t, int32_t>, int> FailFirst;  // point -> reads that fail
  mutable std::map<std::pair<int32_t, int32_t>, int> Reads;
  Colour Pixel(int32_t x, int32_t y) const override {
    int n = Reads[{x, y}]++;
    auto it = FailFirst.find({x, y});
    if (it != FailFirst.end() && n < it->second) return kUnreadable;
    return img_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    return img_.Capture(x, y, w, h, out);
  }

 private:
  const MemoryImage& img_;
};

TEST(PotProbes, FindOffColourAround) {
  MemoryImage img(40, 40, MakeRGB(100, 100, 100));
  EXPECT_EQ(FindOffColourAround(img, 100, 20, 20, 0.1f), kNoOffColour);
  img.Set(18, 22, MakeRGB(120, 120, 120));  // the fourth point
  img.Set(18, 18, MakeRGB(80, 80, 80));     // the third point, tested first
  EXPECT_EQ(FindOffColourAround(img, 100, 20, 20, 0.1f), static_cast<int32_t>(MakeRGB(80, 80, 80)));
  // Within the band: 90 and 110 are not off at 10 percent.
  MemoryImage edge(40, 40, MakeRGB(100, 100, 100));
  edge.Set(22, 18, MakeRGB(90, 90, 90));
  edge.Set(18, 18, MakeRGB(110, 110, 110));
  EXPECT_EQ(FindOffColourAround(edge, 100, 20, 20, 0.1f), kNoOffColour);

  // Five reads per point: a point whose last read fails gives -2, one that
  // fails four times and then reads is judged.
  FlakySource flaky(edge);
  flaky.FailFirst[{22, 18}] = 4;
  EXPECT_EQ(FindOffColourAround(flaky, 100, 20, 20, 0.1f), kNoOffColour);
  FlakySource dead(edge);
  dead.FailFirst[{18, 18}] = 5;
  EXPECT_EQ(FindOffColourAround(dead, 100, 20, 20, 0.1f), kProbeReadFailed);
  EXPECT_EQ(FindOffColourAround(edge, 100, 1, 20, 0.1f), kProbeReadFailed);  // (-1, 18) is outside
}

TEST(PotProbes, FindOffColourAbove) {
  MemoryImage img(40, 40, MakeRGB(100, 100, 100));
  EXPECT_EQ(FindOffColourAbove(img, 100, 20, 20, 0.1f), kNoOffColour);
  img.Set(20, 14, MakeRGB(200, 200, 200));
  img.Set(20, 16, MakeRGB(0, 0, 0));
  EXPECT_EQ(FindOffColourAbove(img, 100, 20, 20, 0.1f), 0);  // (20, 16) before (20, 14)
  FlakySource flaky(img);
  flaky.FailFirst[{20, 18}] = 2;  // read on the third try
  EXPECT_EQ(FindOffColourAbove(flaky, 100, 20, 20, 0.1f), 0);
  FlakySource dead(img);
  dead.FailFirst[{20, 18}] = 3;
  EXPECT_EQ(FindOffColourAbove(dead, 100, 20, 20, 0.1f), kProbeReadFailed);
  EXPECT_EQ(FindOffColourAbove(img, 100, 20, 4, 0.1f), kProbeReadFailed);  // (20, -2)
}

TEST(PotProbes, FindTextBoxEdges) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> white;
    int32_t left, right;
  };
  const Case cases[] = {
      {"inside a box: the right side first, the left side behind the start", {{58, 10}, {70, 10}}, 58, 70},
      {"left side behind the start too far", {{38, 10}, {70, 10}}, -1, -1},
      {"left edge found by its corner, then the right side", {{64, 9}, {65, 10}, {90, 10}}, 65, 90},
      {"a left edge without a right edge", {{64, 9}, {65, 10}}, -1, -1},
      {"no white on the row", {{70, 9}}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryImage img(120, 20, MakeRGB(30, 30, 30));
    for (auto [x, y] : c.white) img.Set(x, y, kWhite);
    int32_t l = -1, r = -1;
    FindTextBoxEdges(img, 60, 40, 10, kWhite, l, r);
    EXPECT_EQ(l, c.left);
    EXPECT_EQ(r, c.right);
  }
}

TEST(PotProbes, ZeroAmount) { EXPECT_EQ(ZeroAmount(), 0); }

}  // namespace
}  // namespace ts
