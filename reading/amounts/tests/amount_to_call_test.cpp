/*
 * Tests ReadAmountToCall room by room on a painted MemoryImage. A Rig ties one image to the amount
 * table, the reading-point pixels, the state and a FakeAmountEnv. That env answers canned texts
 * per rectangle and logs each line read. Most cases check both the amount and the one rectangle,
 * mode, threshold and column flag read, or that nothing was read. Tooltip, control and caption
 * paths are checked through the env's keys and child controls. Glyph paths are checked by drawing
 * signatures with DrawText. kNoCallShown and kCheckShown are the answers for no call shown and a
 * check shown.
 */
#include "reading/amounts/amount_to_call.h"

#include <gtest/gtest.h>

#include "reading/core/parse_amount.h"
#include "reading/core/rooms.h"
#include "reading/amounts/tests/amount_read_fake.h"
#include "reading/amounts/tests/amount_test_glyphs.h"
#include "reading/seats/text_band.h"

namespace ts {
namespace {

using testing_amounts::DrawText;
using testing_amounts::FakeAmountEnv;

// Background of every Rig image; probes left unpainted read this grey.
constexpr Colour kGrey = MakeRGB(100, 100, 100);
constexpr Colour kWhite = MakeRGB(255, 255, 255);
constexpr Colour kBlack = MakeRGB(0, 0, 0);
// Rounds half away from zero for both signs, so M(-x) is always -M(x).
constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + (v >= 0 ? 0.5 : -0.5)); }
constexpr Colour Grey(int v) { return MakeRGB(v, v, v); }

// One ten-seat table over one 800x600 image. The amount table and the pixel reader share img as
// their surface. The room record supplies the room and layout mode, and real is the real-money
// flag passed through In().
struct Rig {
  MemoryImage img{800, 600, kGrey};
  RoomRecord room;
  AmountTable t;
  TablePixels px;
  AmountState state;
  FakeAmountEnv env;
  bool real = false;
  explicit Rig(int16_t id, int16_t layout = 1) {
    room.RoomId = id;
    room.LayoutMode = layout;
    t.RoomId = id;
    t.SeatCount = 10;
    // Seat 4 is why the tooltip and caption keys below carry 4.
    t.MySeat = 4;
    t.TableDC = &img;
    px.TableDC = &img;
    px.Room = &room;
  }
  // Built anew on each call, so changes to t, state or real between calls take effect.
  AmountReadInputs In() { return {t, px, state, env, room.LayoutMode, real}; }
  Money Call() { return ReadAmountToCall(In()); }
  // A pixel at a reading point T(x, y).
  void SetT(int32_t x, int32_t y, Colour c) {
    // Reading points are shifted by px's frame offset. SetT adds that offset so the reader's T(x,
    // y) sees the pixel, while img.Set writes raw surface pixels.
    int32_t dx, dy;
    px.FrameOffset(dx, dy);
    img.Set(x + dx, y + dy, c);
  }
  // The fake returns this text only for exactly this rectangle; any other rectangle reads empty.
  void Line(int32_t l, int32_t t_, int32_t r, int32_t b, const char* s) { env.Lines[{l, t_, r, b}] = s; }
  // The one line read's rectangle, mode and threshold.
  void ExpectOneRead(int32_t l, int32_t t_, int32_t r, int32_t b, int mode, int threshold, bool column = false) {
    // Exactly one read, so a second read or a fallback rectangle also fails the case.
    ASSERT_EQ(env.Calls.size(), 1u);
    const auto& c = env.Calls[0];
    EXPECT_EQ(std::make_tuple(c.Left, c.Top, c.Right, c.Bottom), std::make_tuple(l, t_, r, b));
    EXPECT_EQ(c.Mode, mode);
    EXPECT_EQ(c.Threshold, threshold);
    EXPECT_EQ(c.ColumnRead, column);
    // The read must go to the table image itself, not to another surface.
    EXPECT_EQ(c.Surface, &img);
  }
};

// Rooms read through the env's seams. An empty key means no seam was asked and the call is 0.
TEST(ReadAmountToCall, TooltipAndControlRooms) {
  struct Case {
    int16_t room;
    const char* key;
    Money expect;
  };
  // Room 8 parses the UltimateBetTooltips text " 2.5", and room 10 the FullTiltTooltips text " 3"
  // asked with seat 4. Rooms 3 and 70 take TipAmount for seat 4 at 1000 ms, and room 7 takes
  // ControlsAmount. Rooms 29 and 1000 ask nothing.
  const Case cases[] = {
      {8, "UB CALL", M(2.5)}, {3, "TIP CALL 4 1000", M(7)}, {70, "TIP CALL 4 1000", M(7)}, {29, "", 0},
      {7, "CTL CALL", M(9)},  {10, "FT CALL 4", M(3)},      {1000, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Rig rig(c.room);
    rig.env.UltimateBet = " 2.5";
    rig.env.FullTilt = " 3";
    rig.env.TipAmount = M(7);
    rig.env.ControlsAmount = M(9);
    EXPECT_EQ(rig.Call(), c.expect);
    if (*c.key) {
      ASSERT_EQ(rig.env.Keys.size(), 1u);
      EXPECT_EQ(rig.env.Keys[0], c.key);
    } else {
      EXPECT_TRUE(rig.env.Keys.empty());
    }
  }
}

// Rooms 151 to 158 read the call only when the point (391, 431) and the room's probe A lie on the
// reading side of their cut-offs. Each passing value is paired with one a step past it.
TEST(ReadAmountToCall, L1L1ProbesAndCuts) {
  struct Case {
    int16_t room;
    int p, a;  // brightness at (391, 431) and at the room's probe A
    bool real;
    const char* text;
    Money expect;
  };
  // The pairs trace the cut-offs. Room 151 reads with P up to 139 and A up to 85, and room 155
  // with P up to 99. Room 154 needs P of at least 51 and A of at least 101, room 156 A of at least
  // 123, and room 158 A of at least 181. Without real money the first and last characters are cut,
  // so "$12.50x" leaves "12.50", and a one-character text gives 0.
  const Case cases[] = {
      {151, 139, 85, false, "$12.50x", M(12.5)},
      {151, 140, 85, false, "$12.50x", kNoCallShown},
      {151, 139, 86, false, "$12.50x", kNoCallShown},
      {151, 139, 85, true, "C$12.50x", M(12.5)},  // real money: the first two and the last dropped
      {151, 139, 85, false, "5", 0},              // too short for the cut
      {151, 139, 85, true, "55", 0},
      {155, 99, 67, false, "$3x", M(3)},
      {155, 100, 67, false, "$3x", kNoCallShown},
      {157, 159, 121, false, "$3x", M(3)},
      {154, 51, 101, false, "$3x", M(3)},
      {154, 51, 100, false, "$3x", kNoCallShown},
      {154, 50, 101, false, "$3x", kNoCallShown},
      {156, 51, 123, false, "$3x", M(3)},
      {156, 51, 122, false, "$3x", kNoCallShown},
      {158, 51, 181, false, "$3x", M(3)},
      {158, 51, 180, false, "$3x", kNoCallShown},
      {152, 0, 0, false, "$3x", 0},  // a room of the family without a row
  };
  // Room 152 has no probe A here, so its case reads 0 and its read is not checked.
  const std::map<int16_t, std::pair<int, int>> probeA = {{151, {428, 452}}, {155, {438, 447}}, {157, {347, 444}},
                                                         {154, {415, 452}}, {156, {424, 416}}, {158, {430, 416}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room << " P " << c.p << " A " << c.a << " " << c.text);
    Rig rig(c.room);
    rig.real = c.real;
    rig.img.Set(391, 431, Grey(c.p));
    auto it = probeA.find(c.room);
    if (it != probeA.end()) rig.img.Set(it->second.first, it->second.second, Grey(c.a));
    rig.Line(350, 434, 436, 444, c.text);
    EXPECT_EQ(rig.Call(), c.expect);
    if (c.expect != kNoCallShown && it != probeA.end()) {
      // Rooms 151, 155 and 157 read in mode 1 at threshold 200; the others read in mode 6 at
      // threshold 0.
      bool low = c.room == 151 || c.room == 155 || c.room == 157;
      rig.ExpectOneRead(350, 434, 436, 444, low ? 1 : 6, low ? 200 : 0);
    }
  }
}

// Paints a band row: background, a first run of ink, background, the next run.
void PaintBandRow(MemoryImage& img, int32_t y, int32_t x0, int32_t firstInk, int32_t secondInk) {
  // Greys the row from x0 to two past the second run, then sets one white pixel at each run.
  for (int32_t x = x0; x <= secondInk + 2; ++x) img.Set(x, y, kGrey);
  img.Set(firstInk, y, kWhite);
  img.Set(secondInk, y, kWhite);
}

// Room 75 with CarbonHeight573: the band is found on the first try only when painted on row 489.
// Painted a row up, only the second try, with argument -1, finds it. ReadAmountToCall reads it
// either way, in mode 9 at threshold 40.
TEST(ReadAmountToCall, CarbonBandAndItsSecondRow) {
  for (bool onRow : {true, false}) {
    SCOPED_TRACE(onRow);
    Rig rig(75);
    rig.t.CarbonHeight573 = true;
    int32_t y = onRow ? 489 : 488;  // 486 + 3, or one row up on the second try
    PaintBandRow(rig.img, y, 400, 410, 431);
    TextBandInputs bi;
    bi.TableDC = &rig.img;
    bi.CarbonHeight573 = true;
    TextBand band = FindTextBand(bi, 75, onRow ? 0 : -1);
    ASSERT_FALSE(band.Empty());
    EXPECT_EQ(FindTextBand(bi, 75, 0).Empty(), !onRow);
    rig.Line(band.Left, band.Top, band.Right, band.Bottom, "4.5");
    EXPECT_EQ(rig.Call(), M(4.5));
    rig.ExpectOneRead(band.Left, band.Top, band.Right, band.Bottom, 9, 40);
  }
}

// Room 5 in layout mode 2 reads (297, 343, 347, 350) in mode 0 at threshold 75 and cuts the first
// and last characters. "x12.5y" gives 12.5, and texts of two characters or fewer give 0.
TEST(ReadAmountToCall, SmallLayout) {
  struct Case {
    const char* text;
    Money expect;
  };
  for (Case c : {Case{"x12.5y", M(12.5)}, Case{"x", 0}, Case{"xy", 0}, Case{"", 0}}) {
    Rig rig(5, 2);
    rig.Line(297, 343, 347, 350, c.text);
    EXPECT_EQ(rig.Call(), c.expect) << c.text;
    rig.ExpectOneRead(297, 343, 347, 350, 0, 75);
  }
}

// Each case paints probe pixels and names which of two rectangles is read, if any, with its mode
// and threshold. The canned "6" then gives 6, and no read gives 0 or kNoCallShown, as the room
// answers.
TEST(ReadAmountToCall, CasinoRectangles) {
  struct Case {
    const char* name;
    int16_t room;
    std::vector<std::tuple<int32_t, int32_t, Colour>> pixels;
    int rect;  // 1 or 2, 0 for no read
    int32_t l, t, r, b;
    int mode, threshold;
    Money expect;
  };
  // Room 56 reads rectangle 1 at probe 150. At probe 120 it reads rectangle 2 only if (472, 533)
  // is above 100. A black (222, 479) moves its rectangles 24 columns right. Room 14 reads 25
  // columns right when (6, 577) is not black. Room 92 picks rectangle 1 for probes 60 and 65, and
  // rectangle 2 for 60 and 90. Room 204 reads only with a red of 220 at (400, 528).
  const Case cases[] = {
      {"56 probe 150: rectangle 1", 56, {{403, 520, Grey(150)}}, 1, 370, 508, 479, 524, 0, 80, M(6)},
      {"56 probe 120, second on: rectangle 2", 56, {{403, 520, Grey(120)}, {472, 533, Grey(101)}}, 2, 496, 508, 604,
       524, 0, 80, M(6)},
      {"56 probe 120, second off", 56, {{403, 520, Grey(120)}, {472, 533, Grey(100)}}, 0, 0, 0, 0, 0, 0, 0, 0},
      {"56 probe 195: within 10 of the fallback", 56, {{403, 520, Grey(195)}}, 1, 370, 508, 479, 524, 0, 80, M(6)},
      {"56 shifted by 24", 56, {{222, 479, kBlack}, {427, 520, Grey(150)}}, 1, 394, 508, 503, 524, 0, 80, M(6)},
      {"14 probe 5: rectangle 1", 14, {{6, 577, kBlack}, {344, 510, Grey(5)}}, 1, 346, 510, 455, 526, 1, 80, M(6)},
      {"14 probe 50, second on", 14, {{6, 577, kBlack}, {344, 510, Grey(50)}, {472, 533, Grey(91)}}, 2, 472, 510,
       580, 526, 1, 80, M(6)},
      {"14 shifted by 25", 14, {{369, 510, Grey(95)}}, 1, 371, 510, 480, 526, 1, 80, M(6)},
      {"57 lit: no call", 57, {{417, 508, Grey(201)}}, 0, 0, 0, 0, 0, 0, 0, kNoCallShown},
      {"57 shifted probe", 57, {{222, 482, kBlack}, {424, 533, Grey(75)}}, 1, 370, 508, 479, 524, 0, 40, M(6)},
      {"59 failing probe goes to the second", 59, {{412, 535, Grey(100)}, {570, 535, Grey(101)}}, 2, 485, 508, 580,
       524, 1, 40, M(6)},
      {"59 passing probe", 59, {{412, 535, Grey(101)}}, 1, 355, 508, 458, 524, 1, 40, M(6)},
      {"60 dark probe", 60, {{412, 485, Grey(9)}}, 1, 346, 510, 455, 526, 0, 80, M(6)},
      {"61 dark: no call", 61, {{427, 510, Grey(7)}}, 0, 0, 0, 0, 0, 0, 0, kNoCallShown},
      {"81", 81, {{356, 520, Grey(149)}}, 1, 346, 515, 455, 525, 10, 80, M(6)},
      {"92 twins", 92, {{6, 574, kBlack}, {355, 520, Grey(60)}, {365, 520, Grey(65)}}, 1, 346, 516, 455, 526, 1, 80,
       M(6)},
      {"92 apart", 92, {{6, 574, kBlack}, {355, 520, Grey(60)}, {365, 520, Grey(90)}}, 2, 472, 516, 580, 532, 1, 80,
       M(6)},
      {"204 red", 204, {{4, 576, kBlack}, {400, 528, MakeRGB(220, 50, 50)}}, 1, 346, 510, 455, 526, 1, 80, M(6)},
      {"204 neither red", 204, {{4, 576, kBlack}, {400, 528, MakeRGB(150, 50, 50)}}, 0, 0, 0, 0, 0, 0, 0, 0},
      {"11: rectangle 1", 11, {}, 1, 346, 508, 455, 524, 0, 80, M(6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.room);
    // Probes left unpainted read 100. For rooms 56 and 59 that is the off side of their second
    // probe, since 101 turns it on.
    rig.img.Fill(0, 0, 800, 600, Grey(100));
    for (auto [x, y, col] : c.pixels) rig.img.Set(x, y, col);
    if (c.rect) rig.Line(c.l, c.t, c.r, c.b, "6");
    EXPECT_EQ(rig.Call(), c.expect);
    // A case without a rectangle must read nothing at all.
    if (c.rect) rig.ExpectOneRead(c.l, c.t, c.r, c.b, c.mode, c.threshold);
    else EXPECT_TRUE(rig.env.Calls.empty());
  }
}

// Room 79, with (660, 533) black, reads (563, 543, 637, 556) in mode 0 at threshold 15. A leading
// point and the point after the first "$" are dropped, so ".$.$.3" keeps its later point as
// "$$.3".
TEST(ReadAmountToCall, MainClientStrayPoints) {
  struct Case {
    const char* text;
    const char* parsed;
  };
  for (Case c : {Case{".$.12", "$12"}, Case{"$.5", "$5"}, Case{".$7", "$7"}, Case{".$.$.3", "$$.3"}}) {
    SCOPED_TRACE(c.text);
    Rig rig(79);
    rig.img.Set(660, 533, kBlack);
    rig.Line(563, 543, 637, 556, c.text);
    EXPECT_EQ(rig.Call(), ParseAmount(c.parsed, 79));
    rig.ExpectOneRead(563, 543, 637, 556, 0, 15);
  }
  // Room 9 on the plain grey image reads no rectangle and gives 0.
  Rig lit(9);
  lit.Line(563, 543, 637, 556, "$5");
  EXPECT_EQ(lit.Call(), 0);
  EXPECT_TRUE(lit.env.Calls.empty());
}

// Room 4 tells three buttons from two by five brightness points. With three buttons, the middle
// caption reads at k1 of 5 but not at 8 or -1. With two, the right caption reads at k2 of 0 but
// not at -3. Both read in mode 0 at threshold 55.
TEST(ReadAmountToCall, ThreeButtons) {
  struct Case {
    const char* name;
    int a, b, c, d, e;
    int k1, k2;  // B(606, 512) - B(607, 512) and B(733, 512) - B(734, 512)
    int rect;    // 0 none, 1 the middle button, 2 the right one
    Money expect;
  };
  const Case cases[] = {
      {"three, k 5", 200, 205, 210, 100, 100, 5, 0, 1, M(8)},
      {"three, k 8: no read", 200, 205, 210, 100, 100, 8, 0, 0, 0},
      {"three, darker left pixel", 200, 205, 210, 100, 100, -1, 0, 0, 0},
      {"two, k 0", 200, 50, 205, 100, 100, 0, 0, 2, M(8)},
      {"two, negative k", 200, 50, 205, 100, 100, 0, -3, 0, 0},
      {"neither", 100, 100, 100, 100, 100, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(4);
    rig.img.Set(474, 530, Grey(c.a));
    rig.img.Set(601, 530, Grey(c.b));
    rig.img.Set(728, 530, Grey(c.c));
    rig.img.Set(538, 526, Grey(c.d));
    rig.img.Set(665, 526, Grey(c.e));
    // Against the unpainted neighbours at 100, Grey(100 + k) makes each difference exactly k.
    rig.img.Set(606, 512, Grey(100 + c.k1));
    rig.img.Set(733, 512, Grey(100 + c.k2));
    rig.Line(560, 513, 640, 527, "8");
    rig.Line(687, 513, 767, 527, "8");
    EXPECT_EQ(rig.Call(), c.expect);
    if (c.rect == 1) rig.ExpectOneRead(560, 513, 640, 527, 0, 55);
    else if (c.rect == 2) rig.ExpectOneRead(687, 513, 767, 527, 0, 55);
    else EXPECT_TRUE(rig.env.Calls.empty());
  }
}

// Each room's read is opened by gate pixels, set raw or at a reading point. The closed cases sit
// just past the gate and read nothing.
TEST(ReadAmountToCall, BandRoomsGates) {
  struct Case {
    const char* name;
    int16_t room;
    std::vector<std::tuple<int32_t, int32_t, Colour>> raw;    // surface pixels
    std::vector<std::tuple<int32_t, int32_t, Colour>> table;  // reading points
    bool reads;
    int mode, threshold;
    bool column;
  };
  const Case cases[] = {
      {"5 blue", 5, {{591, 541, MakeRGB(0, 0, 100)}}, {}, true, 3, 35, true},
      {"5 deep blue", 5, {{591, 541, MakeRGB(0, 0, 200)}}, {}, true, 3, 80, true},
      {"5 closed", 5, {{591, 541, MakeRGB(0, 0, 40)}}, {}, false, 0, 0, false},
      {"6 green", 6, {}, {{583, 594, MakeRGB(0, 200, 0)}}, true, 0, 50, false},
      {"6 closed", 6, {}, {{583, 594, MakeRGB(0, 90, 0)}}, false, 0, 0, false},
      {"17 green", 17, {}, {{585, 580, MakeRGB(0, 200, 0)}}, true, 0, 50, false},
      {"18 cyan", 18, {}, {{586, 590, MakeRGB(0, 200, 200)}}, true, 0, 50, false},
      {"82 closed", 82, {}, {{586, 590, MakeRGB(0, 100, 100)}}, false, 0, 0, false},
      {"15 always", 15, {}, {}, true, 0, 55, true},
      {"19 dark", 19, {{600, 534, Grey(17)}}, {}, true, 3, 70, false},
      {"19 closed", 19, {{600, 534, Grey(18)}}, {}, false, 0, 0, false},
      {"40 lit", 40, {{620, 543, Grey(91)}}, {}, true, 1, 255, false},
      {"41 bright, 100", 41, {{293, 294, Grey(231)}, {396, 280, Grey(63)}}, {}, true, 3, 100, false},
      {"41 bright, 110", 41, {{293, 294, Grey(231)}, {396, 280, Grey(62)}}, {}, true, 3, 110, false},
      {"41 closed", 41, {{293, 294, Grey(230)}}, {}, false, 0, 0, false},
      {"53", 53, {}, {}, true, 3, 120, false},
      {"52", 52, {}, {}, true, 3, 72, true},
  };
  // Room 5's threshold follows its blue: 100 gives 35 and 200 gives 80. Room 41's threshold
  // follows (396, 280): 63 gives 100 and 62 gives 110. Rooms 15, 52 and 53 read with no gate
  // painted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.room);
    for (auto [x, y, col] : c.raw) rig.img.Set(x, y, col);
    for (auto [x, y, col] : c.table) rig.SetT(x, y, col);
    EXPECT_EQ(rig.Call(), 0);  // the fake reads no text
    if (c.reads) {
      ASSERT_EQ(rig.env.Calls.size(), 1u);
      EXPECT_EQ(rig.env.Calls[0].Mode, c.mode);
      EXPECT_EQ(rig.env.Calls[0].Threshold, c.threshold);
      EXPECT_EQ(rig.env.Calls[0].ColumnRead, c.column);
    } else {
      EXPECT_TRUE(rig.env.Calls.empty());
    }
  }
}

// The band that FindTextBand finds is read with room-specific edge trims. Room 41 moves the left
// edge one column right, room 37 moves the right edge one column left, and room 43 keeps both. All
// three gates are painted in every image.
TEST(ReadAmountToCall, BandEdgesOfRooms37And41) {
  struct Case {
    int16_t room;
    int32_t dl, dr;
  };
  for (Case c : {Case{41, 1, 0}, Case{37, 0, -1}, Case{43, 0, 0}}) {
    SCOPED_TRACE(c.room);
    Rig rig(c.room);
    int32_t y, x0, x1;
    // Paints the band where TextBandRow puts it for the room; with no row, nothing is painted.
    if (TextBandRow(c.room, 0, false, false, y, x0, x1)) PaintBandRow(rig.img, y, x0, x0 + 10, x0 + 30);
    rig.img.Set(293, 294, Grey(240));  // room 41's gate
    rig.img.Set(590, 545, Grey(200));  // room 37's gate
    rig.img.Set(589, 543, Grey(20));   // room 43's gate
    TextBandInputs bi;
    bi.TableDC = &rig.img;
    TextBand band = FindTextBand(bi, c.room, 0);
    rig.Line(band.Left + c.dl, band.Top, band.Right + c.dr, band.Bottom, "2");
    EXPECT_EQ(rig.Call(), M(2)) << band.Left << " " << band.Right;
    ASSERT_EQ(rig.env.Calls.size(), 1u);
  }
}

// ---- poker.exe ----

struct PokerExeRig : Rig {
  explicit PokerExeRig(int16_t room) : Rig(room) {}
  // A step of brightness between rows 568 and 569 at column x.
  void Step(int32_t x) {
    SetT(x, 568, kWhite);
    SetT(x, 569, kBlack);
  }
};

// Room 66 with steps at 600 and 470 takes its band from white pixels on row 550 and reads rows 508
// to 521. A step at 600 alone gives kCheckShown after one read. A step at 728 reads the third
// button's band only once.
TEST(ReadAmountToCall, PokerExeModesAndRepeat) {
  {
    PokerExeRig rig(66);  // two buttons, the band found by its edges
    rig.Step(600);
    rig.Step(470);
    rig.SetT(620, 550, kWhite);
    rig.SetT(619, 549, kWhite);  // continues from above-left: the left edge is 621
    rig.SetT(630, 550, kWhite);  // the right edge 629
    // Edges 621 and 629 each move 3 columns left, giving 618 to 626; the read is in mode 3 at
    // threshold 10.
    rig.Line(618, 508, 626, 521, "5");
    EXPECT_EQ(rig.Call(), M(5));
    rig.ExpectOneRead(618, 508, 626, 521, 3, 10);
  }
  {
    PokerExeRig rig(66);  // a column that differs alone: right edge, then the left one behind the columns
    rig.Step(600);
    rig.Step(470);
    rig.SetT(610, 550, kWhite);  // right edge 609
    rig.SetT(580, 550, kWhite);  // left edge 581
    // Edges 581 and 609, moved 3 left as before, give 578 to 606.
    rig.Line(578, 508, 606, 521, "5");
    EXPECT_EQ(rig.Call(), M(5));
  }
  {
    PokerExeRig rig(66);  // no edges: the default rectangle, read twice, then -1
    rig.Step(600);
    rig.Step(470);
    EXPECT_EQ(rig.Call(), kNoCallShown);
    // Neither read finds text; the second goes to the default rectangle 551..645.
    ASSERT_EQ(rig.env.Calls.size(), 2u);
    EXPECT_EQ(std::make_tuple(rig.env.Calls[1].Left, rig.env.Calls[1].Top, rig.env.Calls[1].Right,
                              rig.env.Calls[1].Bottom),
              std::make_tuple(551, 508, 645, 521));
  }
  {
    PokerExeRig rig(66);  // the check shown: -2 whatever was read
    rig.Step(600);
    rig.Line(551, 508, 645, 521, "5");
    EXPECT_EQ(rig.Call(), kCheckShown);
    EXPECT_EQ(rig.env.Calls.size(), 1u);
  }
  {
    PokerExeRig rig(66);  // the third button: its own band, one read only
    rig.Step(728);
    rig.Step(470);
    EXPECT_EQ(rig.Call(), kNoCallShown);
    ASSERT_EQ(rig.env.Calls.size(), 1u);
    EXPECT_EQ(rig.env.Calls[0].Left, 722);
    EXPECT_EQ(rig.env.Calls[0].Right, 773);
  }
  {
    PokerExeRig rig(66);  // neither button: no call
    EXPECT_EQ(rig.Call(), kNoCallShown);
    EXPECT_TRUE(rig.env.Calls.empty());
  }
}

// Room 31 reads the third button's band 722..773 only when (728, 567) and (728, 568) are grey.
// Room 65 decides by dark or lit points on row 568, as the cases state.
TEST(ReadAmountToCall, PokerExeRooms31And65) {
  {
    PokerExeRig rig(31);  // grey pixels at 728: the third button
    rig.Step(470);
    rig.SetT(728, 567, Grey(50));
    rig.SetT(728, 568, Grey(50));
    rig.Line(722, 508, 773, 521, "3");
    EXPECT_EQ(rig.Call(), M(3));
  }
  {
    PokerExeRig rig(31);
    // A tinted (728, 567), with (728, 568) left at the background, reads nothing.
    rig.SetT(728, 567, MakeRGB(50, 60, 50));
    EXPECT_EQ(rig.Call(), kNoCallShown);
    EXPECT_TRUE(rig.env.Calls.empty());
  }
  {
    PokerExeRig rig(65);  // dark at 600: two buttons
    rig.img.Fill(0, 0, 800, 600, Grey(5));
    rig.Line(551, 508, 645, 521, "4");
    EXPECT_EQ(rig.Call(), M(4));  // and no check: (470, 568) is dark
  }
  {
    PokerExeRig rig(65);  // lit at 600 and 728: no call
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    PokerExeRig rig(65);  // lit at 600, dark at 728: the third button; lit at 470: check
    rig.SetT(728, 568, Grey(5));
    EXPECT_EQ(rig.Call(), kCheckShown);
  }
}

// ---- captions of the client's buttons ----

ChildControl Child(const char* cls, const char* title, bool visible = true) { return {cls, title, visible}; }

// With the flag false, visible "Button" captions holding CALL in any case give the amount before a
// bracketed key. Any visible Check gives kCheckShown. Hidden controls and other classes are passed
// over.
TEST(CallFromButtonCaptions, ButtonFamily) {
  struct Case {
    const char* name;
    std::vector<ChildControl> children;
    Money expect;
  };
  const Case cases[] = {
      {"amount before the key", {Child("Button", "Fold"), Child("Button", "CALL 1.50 [F5]")}, M(1.5)},
      {"lower case, no key", {Child("Button", "  Call 2.25  ")}, M(2.25)},
      {"hidden passed over", {Child("Button", "CALL 2", false), Child("Button", "CALL 3")}, M(3)},
      {"check shown", {Child("Button", "CALL 3"), Child("Button", "Check")}, kCheckShown},
      {"check hidden", {Child("Button", "Check", false), Child("Button", "CALL 3")}, M(3)},
      {"other classes", {Child("Static", "CALL 3"), Child("AfxWnd42u", "CALL (3)")}, kNoCallShown},
      {"none", {}, kNoCallShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFromButtonCaptions(c.children, false, 200, {}), c.expect);
  }
}

// With the flag true, AfxWnd42u captions are walked before AfxWnd42 ones. Only a call or all-in
// word in one of several languages, followed by a parenthesised amount, counts. A caption with
// nothing after "(" gives 0.
TEST(CallFromButtonCaptions, SecondFamily) {
  struct Case {
    const char* name;
    std::vector<ChildControl> children;
    Money expect;
  };
  const Case cases[] = {
      {"call", {Child("AfxWnd42u", "Call ($2.50)")}, M(2.5)},
      {"call without parenthesis passed over", {Child("AfxWnd42u", "CALL 5"), Child("AfxWnd42u", "MITGEHEN (4)")},
       M(4)},
      {"hidden match passed over", {Child("AfxWnd42u", "SUIVRE (3)", false), Child("AfxWnd42u", "PAGAR(2)")}, M(2)},
      {"suivre", {Child("AfxWnd42u", "Suivre (3)")}, M(3)},
      {"igualar", {Child("AfxWnd42u", "IGUALAR(6)")}, M(6)},
      {"all-in", {Child("AfxWnd42u", "All-In ($9)")}, M(9)},
      {"all in", {Child("AfxWnd42u", "ALL IN (8)")}, M(8)},
      {"tapis", {Child("AfxWnd42u", "TAPIS (10)")}, M(10)},
      {"apostar tudo", {Child("AfxWnd42u", "APOSTAR TUDO (7)")}, M(7)},
      {"the first class walked first", {Child("AfxWnd42", "CALL (1)"), Child("AfxWnd42u", "CALL (2)")}, M(2)},
      {"the second class walked to its end", {Child("AfxWnd42", "Fold"), Child("AfxWnd42", "Raise")}, kNoCallShown},
      {"check of the second class", {Child("AfxWnd42", "Check"), Child("AfxWnd42", "CALL (2)")}, kCheckShown},
      {"hidden check of the first class hides the second's",
       {Child("AfxWnd42u", "Check", false), Child("AfxWnd42", "Check"), Child("AfxWnd42", "CALL (2)")},
       M(2)},
      {"no control of either class", {Child("Button", "CALL (2)")}, kNoCallShown},
      {"too short to cut", {Child("AfxWnd42u", "CALL (")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFromButtonCaptions(c.children, true, 2, {}), c.expect);
  }
}

// For room 23, a visible Button's "Call (n)" or all-in caption gives n, and a visible Check gives
// kCheckShown. Static controls are not read.
TEST(CallFromVisibleButtons, GameClient) {
  struct Case {
    const char* name;
    std::vector<ChildControl> children;
    Money expect;
  };
  const Case cases[] = {
      {"call", {Child("Button", "Fold"), Child("Button", "Call (5)")}, M(5)},
      {"all-in", {Child("Button", "All-In (12)")}, M(12)},
      {"all in", {Child("Button", "ALL IN (12)")}, M(12)},
      {"hidden passed over", {Child("Button", "Call (5)", false), Child("Button", "Call (6)")}, M(6)},
      {"check", {Child("Button", "Call (6)"), Child("Button", "Check")}, kCheckShown},
      {"none", {Child("Button", "Raise"), Child("Static", "Call (3)")}, kNoCallShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFromVisibleButtons(c.children, 23, {}), c.expect);
  }
}

// The same three children read per room. Room 200 takes the key-bracketed caption, rooms 2 and 13
// the AfxWnd42u one, and rooms 69 and 23 the parenthesised Button caption.
TEST(ReadAmountToCall, ButtonPathsByRoom) {
  struct Case {
    int16_t room;
    Money expect;
  };
  const std::vector<ChildControl> kids = {Child("Button", "Call 1.50 [F5]"), Child("AfxWnd42u", "CALL (2)"),
                                          Child("Button", "Call (3)")};
  for (Case c : {Case{200, M(1.5)}, Case{2, M(2)}, Case{13, M(2)}, Case{69, M(3)}, Case{23, M(3)}}) {
    SCOPED_TRACE(c.room);
    Rig rig(c.room);
    rig.env.Children = kids;
    EXPECT_EQ(rig.Call(), c.expect);
  }
}

// ---- the glyph band ----

TEST(CallFromGlyphText, TextRules) {
  // Spaces are dropped and a trailing c means cents, so " 5 0c" gives 0.5. Points alone read as 0,
  // "Check" as kCheckShown, and an empty or blank text is not a read.
  struct Case {
    const char* text;
    bool read;
    Money expect;
  };
  const Case cases[] = {
      {" 5 0c", true, M(0.5)}, {"...", true, 0},          {".", true, 0}, {"Check", true, kCheckShown},
      {" 1 2. 5", true, M(12.5)}, {"", false, 0},        {"   ", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // 77 marks an untouched output; the unread cases must leave it so.
    Money got = 77;
    EXPECT_EQ(CallFromGlyphText(c.text, 12, {}, got), c.read);
    EXPECT_EQ(got, c.read ? c.expect : 77);
  }
}

// A grey field with a red probe at T(661, 317); the room 12 band reads glyphs only when this probe
// is red enough.
struct Room12Rig : Rig {
  explicit Room12Rig(int16_t room = 12) : Rig(room) {
    img.Fill(0, 0, 800, 600, kGrey);
    SetT(661, 317, MakeRGB(220, 30, 30));
  }
};

// Glyphs drawn from (660, 275) read as 75. A greyish probe, or a white T(688, 299), stops the read
// with kNoCallShown.
TEST(ReadAmountToCall, GlyphBandRoom12) {
  {
    Room12Rig rig;
    DrawText(rig.img, AmountTableKey::Room12Alt, 660, 275, "75", kWhite);
    EXPECT_EQ(rig.Call(), M(75));
  }
  {
    Room12Rig rig(83);  // nothing in the band: read twice, then no call
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    Room12Rig rig;  // the probe's colour too grey
    rig.SetT(661, 317, MakeRGB(150, 100, 100));
    DrawText(rig.img, AmountTableKey::Room12Alt, 660, 275, "75", kWhite);
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    Room12Rig rig;  // a white pixel on the button row
    rig.SetT(688, 299, kWhite);
    DrawText(rig.img, AmountTableKey::Room12Alt, 660, 275, "75", kWhite);
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    Room12Rig rig;  // ink in the band's last column: that glyph is not read
    int32_t right = DrawText(rig.img, AmountTableKey::Room12Alt, 660, 275, "7", kWhite);
    int32_t w = static_cast<int32_t>(testing_amounts::SignatureOf(AmountTableKey::Room12Alt, '5').size());
    // The 5 starts at 708 - w + 1, so its last of w columns lands on 708, the band's last column.
    DrawText(rig.img, AmountTableKey::Room12Alt, 708 - w + 1, 275, "5", kWhite);
    EXPECT_LT(right, 708 - w);
    EXPECT_EQ(rig.Call(), M(7));
  }
}

// Room 101 picks its band by probes. A pale T(610, 557) over a darker T(610, 558) reads glyphs
// drawn from (596, 534). With the probe dark, a black T(553, 562) reads glyphs from (583, 530).
// When the probe point is outside the image, the answer is kNoCallShown.
TEST(ReadAmountToCall, GlyphBandParadise) {
  constexpr Colour kInk = 65793;  // red, green and blue all 1
  {
    Rig rig(101);  // pale probe, dark below: the upper band
    rig.SetT(610, 557, Grey(230));
    rig.SetT(610, 558, Grey(100));
    DrawText(rig.img, AmountTableKey::Paradise, 596, 534, "40", kInk);
    EXPECT_EQ(rig.Call(), M(40));
  }
  {
    Rig rig(101);  // pale twice: no call
    rig.SetT(610, 557, Grey(230));
    rig.SetT(610, 558, Grey(230));
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    Rig rig(101);  // dark probe and a black point: the lower band
    rig.SetT(553, 562, kBlack);
    DrawText(rig.img, AmountTableKey::Paradise, 583, 530, "9", kInk);
    EXPECT_EQ(rig.Call(), M(9));
  }
  {
    Rig rig(101);  // dark probe, no black point
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
  {
    Rig rig(101);
    MemoryImage tiny(4, 4);
    rig.t.TableDC = &tiny;
    rig.px.TableDC = &tiny;  // (610, 557) cannot be read
    EXPECT_EQ(rig.Call(), kNoCallShown);
  }
}

// Room 88 reads no pixels and returns the state's SeatBetsCallAmount, which is 0 until it is set.
TEST(ReadAmountToCall, CakeTakesTheSeatBetsCall) {
  Rig rig(88);
  EXPECT_EQ(rig.Call(), 0);
  rig.state.SeatBetsCallAmount = M(3.25);
  EXPECT_EQ(rig.Call(), M(3.25));
  EXPECT_TRUE(rig.env.Calls.empty());
}

// Room 15 reads "1/2" in its band, and the -3 it gets for that text comes back unchanged rather
// than clamped.
TEST(ReadAmountToCall, MpPokerSlashPassesThrough) {
  Rig rig(15);
  TextBandInputs bi;
  bi.TableDC = &rig.img;
  int32_t y, x0, x1;
  ASSERT_TRUE(TextBandRow(15, 0, false, false, y, x0, x1));
  PaintBandRow(rig.img, y, x0, x0 + 10, x0 + 40);
  TextBand band = FindTextBand(bi, 15, 0);
  rig.Line(band.Left, band.Top, band.Right, band.Bottom, "1/2");
  EXPECT_EQ(rig.Call(), -3);
}

}  // namespace
}  // namespace ts
