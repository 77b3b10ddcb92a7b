// The pot and the amount to call read back from the simulated client under
// Wine: the Carbon pot boxes in their strip, the poker.exe pot box, call band
// and buttons, a band room whose amounts are classified by generated
// signatures and room 5's band painted from its column counts, room 12's
// glyph band, Party's pot line, and the captions of the action buttons of
// three clients, walked among the table window's real children.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "reading/amounts/amount_buttons_win.h"
#include "reading/glyphs/amount_glyphs.h"
#include "reading/amounts/amount_to_call.h"
#include "reading/core/captured_area.h"
#include "reading/amounts/pot_call_area.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/pixels_win.h"
#include "reading/amounts/pot_reader.h"
#include "reading/core/rooms.h"
#include "reading/glyphs/simfonts_win.h"
#include "reading/core/table_pixels.h"
#include "reading/amounts/tests/amount_test_glyphs.h"
#include "reading/seats/text_band.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"
#include "platform/handles_win.h"

namespace ts {
namespace {

constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + (v >= 0 ? 0.5 : -0.5)); }

// The glyphs' signatures joined for the columns verb.
std::string ColumnsOf(AmountTableKey key, const std::string& text) {
  std::string out;
  for (char c : text) {
    if (!out.empty()) out += ",";
    out += testing_amounts::SignatureOf(key, c);
  }
  return out;
}

std::string N(int v) { return std::to_string(v); }

// The real readers on a clock the test moves: what the readers keep for a
// while ages only when the test says so, however long the simulated client
// takes to paint.
class DrivenClockEnv : public TableAmountReadEnv {
 public:
  using TableAmountReadEnv::TableAmountReadEnv;
  Tick Now() override { return now; }
  Tick now = 1000;
};

// One simulated table window (client area 800 x 600) with what the two
// readers read of it.
struct SimTable {
  std::unique_ptr<sim::SimClient> sim;
  HWND window = nullptr;
  WindowDC windowDC;
  HDC dc = nullptr;  // windowDC's
  DcPixelSource source;
  RoomRecord room;
  AmountTable t;
  TablePixels px;
  AmountState state;
  GlyphSets glyphs;
  Win32ButtonControlsEnv buttons;
  std::unique_ptr<DrivenClockEnv> env;

  bool Start(int16_t roomId, int16_t seats, const std::string& felt, std::string& error) {
    sim::SimClient::Options options;
    options.script = "window cards x=10 y=10 w=800 h=600 -client felt=" + felt + " room=" + N(roomId);
    sim = sim::SimClient::Start("plain", options);
    if (!sim) return error = sim::SimClient::LastError(), false;
    window = sim->Window("cards");
    if (!window) return error = "no table window: " + sim->Log(), false;
    windowDC = WindowDC(window);
    dc = windowDC.Get();
    source.SetDC(dc);
    room.RoomId = roomId;
    room.SeatCount = seats;
    t.RoomId = roomId;
    t.SeatCount = seats;
    t.MySeat = 1;
    t.TableDC = &source;
    t.TableWindow = ToWindowHandle(window);
    px.Room = &room;
    px.TableDC = &source;
    px.TableWindow = t.TableWindow;
    LoadRoomGlyphs(glyphs, roomId, 1);
    AmountReadParts parts;
    parts.Table = &t;
    parts.State = &state;
    parts.Buttons = &buttons;
    parts.Glyphs = &glyphs;
    parts.ColumnClassifier = kAmountGlyphClassifier;
    env = std::make_unique<DrivenClockEnv>(parts);
    return true;
  }
  AmountReadInputs In() { return {t, px, state, *env, room.LayoutMode, false}; }
  Money Pot() { return ReadPot(In()); }
  Money Call() { return ReadAmountToCall(In()); }
  bool Send(const std::string& commands) { return sim->Send(commands) == 1; }
  // A pixel at the reading point T(x, y) (the room's frame offset applied).
  bool TablePixel(const std::string& name, int32_t x, int32_t y, const char* colour) {
    int32_t dx, dy;
    px.FrameOffset(dx, dy);
    return Send("pixel cards " + name + " " + N(x + dx) + " " + N(y + dy) + " " + colour);
  }
  // Paints a text in the room's amount font so that its topmost ink row is
  // inkTop: painted once, measured, and moved.
  bool TextWithInkTop(const std::string& name, int32_t x, int32_t inkTop, const std::string& text) {
    if (!Send("text cards " + name + " " + N(x) + " " + N(inkTop) + " FFFFFF \"" + text + "\"")) return false;
    for (int32_t y = inkTop; y < inkTop + 30; ++y)
      for (int32_t c = x; c < x + 60; ++c)
        if (GetPixel(dc, c, y) == RGB(255, 255, 255))
          return y == inkTop ||
                 Send("text cards " + name + " " + N(x) + " " + N(2 * inkTop - y) + " FFFFFF \"" + text + "\"");
    return false;
  }
};

#define START(tb, room, seats, felt)                                   \
  ASSERT_TRUE(AddSimFontFiles());                                      \
  SimTable tb;                                                         \
  {                                                                    \
    std::string error;                                                 \
    ASSERT_TRUE(tb.Start(room, seats, felt, error)) << error;          \
  }

// Amounts without the digits 1 and 5: the simulated client's Carbon digits
// stand one row taller than the pot lines' ten rows, and without its bottom
// row a 5 reads as a 3 (the 1 does not read in this font at all).
TEST(PotCallSimWin, CarbonPotBoxes) {
  START(tb, 75, 6, "101810");
  tb.t.CarbonHeight573 = true;
  const int32_t sx = 274, sy = 328 - 29;  // the strip's corner
  // One pot line: something above the centre, the amount in the line below.
  ASSERT_TRUE(tb.Send("fill cards mark " + N(sx + 120) + " " + N(sy + 16) + " 10 5 C0C0C0")) << tb.sim->Log();
  ASSERT_TRUE(tb.TextWithInkTop("pot", sx + 80, sy + 25, "280")) << tb.sim->Log();
  EXPECT_EQ(tb.Pot(), M(280));
  // Kept for a second of the reader's clock: a new amount is seen only once
  // the kept one is older than that.
  ASSERT_TRUE(tb.TextWithInkTop("pot", sx + 80, sy + 25, "380"));
  tb.env->now += 1000;
  EXPECT_EQ(tb.Pot(), M(280));
  tb.env->now += 1;
  EXPECT_EQ(tb.Pot(), M(380));

  // Two pot lines: a mark at the top left and one above the second line.
  tb.state.PotRead.CarbonPotTick = 0;
  ASSERT_TRUE(tb.Send("clear cards mark\nclear cards pot"));
  ASSERT_TRUE(tb.Send("fill cards top " + N(sx + 93) + " " + N(sy + 3) + " 7 6 C0C0C0"));
  ASSERT_TRUE(tb.Send("fill cards second " + N(sx + 144) + " " + N(sy + 26) + " 5 5 C0C0C0"));
  ASSERT_TRUE(tb.TextWithInkTop("main", sx + 82, sy + 15, "200"));
  ASSERT_TRUE(tb.TextWithInkTop("side", sx + 124, sy + 35, "46"));
  EXPECT_EQ(tb.Pot(), M(246));
}

TEST(PotCallSimWin, PokerExePotButtonsAndBand) {
  START(tb, 16, 6, "102010");
  // The pot in its box, from the room's column counts.
  ASSERT_TRUE(tb.Send("fill cards potbox 334 13 124 9 EEEEEE"));
  ASSERT_TRUE(tb.Send("columns cards pot 348 13 000000 " + ColumnsOf(AmountTableKey::PokerExe, "85")));
  EXPECT_EQ(tb.Pot(), M(85));

  // Call and raise buttons shown (steps at column 600 and 470 between rows
  // 568 and 569), the band on row 550 between columns 621 and 644.
  for (int32_t x : {600, 470}) {
    ASSERT_TRUE(tb.TablePixel("up" + N(x), x, 568, "FFFFFF"));
    ASSERT_TRUE(tb.TablePixel("down" + N(x), x, 569, "000000"));
  }
  ASSERT_TRUE(tb.TablePixel("left", 620, 550, "FFFFFF"));
  ASSERT_TRUE(tb.TablePixel("leftabove", 619, 549, "FFFFFF"));
  ASSERT_TRUE(tb.TablePixel("right", 645, 550, "FFFFFF"));
  ASSERT_TRUE(tb.TextWithInkTop("call", 621, 510, "75")) << tb.sim->Log();
  EXPECT_EQ(tb.Call(), M(75));

  // The check shown: nothing to call.
  ASSERT_TRUE(tb.Send("clear cards up470\nclear cards down470"));
  EXPECT_EQ(tb.Call(), kCheckShown);

  // The third button: its own rectangle, nothing found there is no call.
  ASSERT_TRUE(tb.Send("clear cards up600\nclear cards down600\nclear cards call"));
  ASSERT_TRUE(tb.TablePixel("up470", 470, 568, "FFFFFF"));
  ASSERT_TRUE(tb.TablePixel("down470", 470, 569, "000000"));
  ASSERT_TRUE(tb.TablePixel("up728", 728, 568, "FFFFFF"));
  ASSERT_TRUE(tb.TablePixel("down728", 728, 569, "000000"));
  EXPECT_EQ(tb.Call(), kNoCallShown);
  ASSERT_TRUE(tb.TextWithInkTop("third", 729, 510, "40"));
  EXPECT_EQ(tb.Call(), M(40));
}

TEST(PotCallSimWin, BandRoomWithGeneratedSignatures) {
  START(tb, 52, 10, "1E6E32");
  int32_t y, x0, x1;
  ASSERT_TRUE(TextBandRow(52, 0, false, false, y, x0, x1));
  EXPECT_EQ(tb.Call(), 0);  // no band on the row
  ASSERT_TRUE(tb.Send("pixel cards a " + N(x0 + 10) + " " + N(y) + " FFFFFF\npixel cards b " + N(x0 + 42) + " " +
                      N(y) + " FFFFFF"));
  ASSERT_TRUE(tb.TextWithInkTop("call", x0 + 14, y - 10, "25")) << tb.sim->Log();
  EXPECT_EQ(tb.Call(), M(25));
}

TEST(PotCallSimWin, Room5BandFromColumnCounts) {
  START(tb, 5, 10, "1E6E32");
  int32_t y, x0, x1;
  ASSERT_TRUE(TextBandRow(5, 0, false, false, y, x0, x1));
  ASSERT_TRUE(tb.Send("pixel cards a " + N(x0 + 10) + " " + N(y) + " FFFFFF\npixel cards b " + N(x0 + 42) + " " +
                      N(y) + " FFFFFF"));
  ASSERT_TRUE(tb.Send("columns cards call " + N(x0 + 16) + " " + N(y - 11) + " FFFFFF " +
                      ColumnsOf(AmountTableKey::Room5, "36")));
  EXPECT_EQ(tb.Call(), 0);  // the gate closed
  ASSERT_TRUE(tb.Send("pixel cards gate 591 541 0000C8"));
  EXPECT_EQ(tb.Call(), M(36));
}

TEST(PotCallSimWin, Room12GlyphBand) {
  START(tb, 12, 9, "1E6E32");
  EXPECT_EQ(tb.Call(), kNoCallShown);  // the probe's colour is missing
  ASSERT_TRUE(tb.TablePixel("probe", 661, 317, "DC1E1E"));
  EXPECT_EQ(tb.Call(), kNoCallShown);  // nothing in the band, twice
  ASSERT_TRUE(tb.Send("columns cards call 660 275 FFFFFF " + ColumnsOf(AmountTableKey::Room12Alt, "75")));
  EXPECT_EQ(tb.Call(), M(75));
  ASSERT_TRUE(tb.TablePixel("lit", 688, 299, "FFFFFF"));
  EXPECT_EQ(tb.Call(), kNoCallShown);
}

TEST(PotCallSimWin, PartyPotLineAndBets) {
  START(tb, 2, 10, "1E6E32");
  ASSERT_TRUE(tb.Send("columns cards pot 350 290 C8C9C7 " + ColumnsOf(AmountTableKey::Party, "12")));
  AmountRegion r;
  ASSERT_TRUE(AmountFieldRegion(tb.t, 4, "", r));
  ASSERT_TRUE(tb.Send("columns cards bet4 " + N(r.x1 + 3) + " " + N(r.y1) + " C8C9C7 " +
                      ColumnsOf(AmountTableKey::Party, "6")));
  EXPECT_EQ(tb.Pot(), M(18));
}

TEST(PotCallSimWin, ButtonCaptions) {
  {
    START(tb, 201, 9, "1E6E32");
    EXPECT_EQ(tb.Call(), kNoCallShown);
    ASSERT_TRUE(tb.Send("window fold parent=cards class=Button title=Fold x=400 y=540 w=80 h=24\n"
                        "window call parent=cards class=Button title=\"Call 1.50 [F5]\" x=490 y=540 w=120 h=24"))
        << tb.sim->Log();
    EXPECT_EQ(tb.Call(), M(1.5));
    ASSERT_TRUE(tb.Send("window check parent=cards class=Button title=Check x=620 y=540 w=80 h=24"));
    EXPECT_EQ(tb.Call(), kCheckShown);
    ASSERT_TRUE(tb.Send("hide check"));
    EXPECT_EQ(tb.Call(), M(1.5));
  }
  {
    START(tb, 2, 10, "1E6E32");
    ASSERT_TRUE(tb.Send("window c1 parent=cards class=AfxWnd42 title=\"Call (7)\" x=400 y=540 w=80 h=24\n"
                        "window c2 parent=cards class=AfxWnd42u title=\"Mitgehen ($2.50)\" -hidden x=490 y=540 "
                        "w=120 h=24\n"
                        "window c3 parent=cards class=AfxWnd42u title=\"Call 3\" x=620 y=540 w=80 h=24"))
        << tb.sim->Log();
    EXPECT_EQ(tb.Call(), M(7));  // the first class's captions passed over, then the second's
    ASSERT_TRUE(tb.Send("show c2"));
    EXPECT_EQ(tb.Call(), M(2.5));
  }
  {
    START(tb, 23, 6, "1E6E32");
    ASSERT_TRUE(tb.Send("window check parent=cards class=Button title=Check -hidden x=400 y=540 w=80 h=24\n"
                        "window call parent=cards class=Button title=\"Call (5)\" x=490 y=540 w=80 h=24"))
        << tb.sim->Log();
    EXPECT_EQ(tb.Call(), M(5));
    ASSERT_TRUE(tb.Send("show check"));
    EXPECT_EQ(tb.Call(), kCheckShown);
  }
}

// The whole amounts tick of a Carbon table (ten seats' bets, the pot boxes,
// the call band found on its second row) read one by one and from one
// capture per rectangle; the times are printed, not judged.
TEST(PotCallSimWin, MeasureWholeTick) {
  START(tb, 75, 10, "101810");
  tb.t.CarbonHeight573 = true;
  tb.t.MySeat = 4;
  const char* bets[] = {"20", "30", "", "40", "200", "300", "40", "60", "80", "90"};
  std::string script;
  for (int s = 1; s <= 10; ++s) {
    if (*bets[s - 1] == 0) continue;
    AmountRegion r;
    ASSERT_TRUE(AmountFieldRegion(tb.t, s, "10", r));
    script += "columns cards bet" + N(s) + " " + N(r.x1 + 2) + " " + N(r.y1) + " FFFFFF " +
              ColumnsOf(AmountTableKey::Carbon, bets[s - 1]) + "\n";
  }
  const int32_t sx = 274, sy = 328 - 29;
  script += "fill cards mark " + N(sx + 120) + " " + N(sy + 16) + " 10 5 C0C0C0\n";
  int32_t y, x0, x1;
  ASSERT_TRUE(TextBandRow(75, -1, false, true, y, x0, x1));
  script += "pixel cards a " + N(x0 + 10) + " " + N(y) + " FFFFFF\npixel cards b " + N(x0 + 42) + " " + N(y) +
            " FFFFFF";
  ASSERT_TRUE(tb.Send(script)) << tb.sim->Log();
  ASSERT_TRUE(tb.TextWithInkTop("pot", sx + 80, sy + 25, "280"));
  ASSERT_TRUE(tb.TextWithInkTop("call", x0 + 14, y - 11, "40"));

  int32_t dx, dy;
  tb.px.FrameOffset(dx, dy);
  std::vector<AmountRegion> areas;
  AmountRegion enclosing;
  if (AmountReadArea(tb.t, enclosing)) areas.push_back(enclosing);
  for (const AmountRegion& r : PotAndCallReadAreas(tb.t, 1, dx, dy)) areas.push_back(r);

  auto tick = [&](Money& bets, Money& pot, Money& call) {
    tb.state.PotRead.CarbonPotTick = 0;  // the pot worked out on every tick
    bets = SumSeatBets(tb.t, tb.state);
    pot = tb.Pot();
    call = tb.Call();
  };
  using Clock = std::chrono::steady_clock;
  double oneByOne = 1e9, perTick = 1e9;  // the best of a few ticks each way
  Money b1 = 0, p1 = 0, c1 = 0, b2 = 0, p2 = 0, c2 = 0;
  for (int round = 0; round < 5; ++round) {
    tb.t.TableDC = &tb.source;
    tb.px.TableDC = &tb.source;
    auto t0 = Clock::now();
    tick(b1, p1, c1);
    auto t1 = Clock::now();
    std::vector<std::unique_ptr<CapturedArea>> chain;
    const PixelSource* surface = &tb.source;
    for (const AmountRegion& r : areas) {
      chain.push_back(std::make_unique<CapturedArea>(*surface, 800, 600));
      ASSERT_TRUE(chain.back()->Open(r.x1, r.y1, r.x2, r.y2));
      surface = chain.back().get();
    }
    tb.t.TableDC = surface;
    tb.px.TableDC = surface;
    tick(b2, p2, c2);
    auto t2 = Clock::now();
    oneByOne = std::min(oneByOne, std::chrono::duration<double, std::milli>(t1 - t0).count());
    perTick = std::min(perTick, std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  EXPECT_EQ(b1, M(860));
  EXPECT_EQ(p1, M(280));
  EXPECT_EQ(c1, M(40));
  EXPECT_EQ(std::make_tuple(b1, p1, c1), std::make_tuple(b2, p2, c2));
  std::printf("one whole amounts tick of a 10-seat Carbon table (bets %.2f, pot %.2f, call %.2f; %zu captures): "
              "%.2f ms one by one, %.2f ms from the captures\n",
              static_cast<double>(b1) / kMoneyScale, static_cast<double>(p1) / kMoneyScale,
              static_cast<double>(c1) / kMoneyScale, areas.size(), oneByOne, perTick);
}

}  // namespace
}  // namespace ts
