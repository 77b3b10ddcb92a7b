// Amounts read back from the simulated client under Wine: Carbon bets
// painted from their columns' ink counts on a top-level table (another
// program's child pane gives no pixels here), read one by one and from one
// capture per tick, with the time of one tick both ways (reported).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "reading/amounts/amount_field.h"
#include "reading/core/captured_area.h"
#include "reading/core/pixels_win.h"
#include "reading/amounts/tests/amount_test_glyphs.h"
#include "tools/tablesim/driver_win.h"
#include "platform/handles_win.h"

namespace ts {
namespace {

// The glyphs' signatures joined for the columns verb.
std::string ColumnsOf(AmountTableKey key, const std::string& text) {
  std::string out;
  for (char c : text) {
    if (!out.empty()) out += ",";
    out += testing_amounts::SignatureOf(key, c);
  }
  return out;
}

TEST(AmountSimWin, CarbonBetsFromColumnCounts) {
  sim::SimClient::Options options;
  options.script = "window amt x=10 y=10 w=800 h=600 felt=1E6E32 room=75";
  auto sim = sim::SimClient::Start("plain", options);
  ASSERT_TRUE(sim) << sim::SimClient::LastError();
  HWND window = sim->Window("amt");
  ASSERT_NE(window, nullptr) << sim->Log();

  AmountTable table;
  table.RoomId = 75;
  table.SeatCount = 10;
  table.MySeat = 4;
  table.CarbonHeight573 = true;
  // Amounts without the digit 1, which the Carbon templates cannot read in our font.
  const char* bets[] = {"25", "50", "", "75", "200", "350", "40", "60", "80", "90"};
  Money sum = 0;
  for (int s = 1; s <= 10; ++s) {
    if (*bets[s - 1] == 0) continue;
    AmountRegion r;
    ASSERT_TRUE(AmountFieldRegion(table, s, "10", r));
    std::string cmd = "columns amt bet" + std::to_string(s) + " " + std::to_string(r.x1 + 2) + " " +
                      std::to_string(r.y1) + " FFFFFF " + ColumnsOf(AmountTableKey::Carbon, bets[s - 1]);
    ASSERT_EQ(sim->Send(cmd), 1) << sim->Log();
    sum += std::atoi(bets[s - 1]) * kMoneyScale;
  }

  // Released on every way out, a failed assertion's included.
  const WindowDC dc(window);
  DcPixelSource source;
  source.SetDC(dc.Get());
  table.TableDC = &source;
  AmountState state;
  EXPECT_EQ(ReadAmountField(table, state.Flags, 6, "10"), 350 * kMoneyScale);
  EXPECT_EQ(SumSeatBets(table, state), sum);
  EXPECT_EQ(state.SeatBetsCallAmount, 275 * kMoneyScale);

  RECT client{};
  GetClientRect(window, &client);
  CapturedArea area(source, client.right, client.bottom);
  AmountRegion enclosing;
  ASSERT_TRUE(AmountReadArea(table, enclosing));
  using Clock = std::chrono::steady_clock;
  double oneByOne = 1e9, perTick = 1e9;  // the best of a few ticks each way
  for (int round = 0; round < 5; ++round) {
    table.TableDC = &source;
    auto t0 = Clock::now();
    EXPECT_EQ(SumSeatBets(table, state), sum);
    auto t1 = Clock::now();
    ASSERT_TRUE(area.Open(enclosing.x1, enclosing.y1, enclosing.x2, enclosing.y2));
    table.TableDC = &area;
    AmountState tickState;
    EXPECT_EQ(SumSeatBets(table, tickState), sum);
    area.Close();
    auto t2 = Clock::now();
    oneByOne = std::min(oneByOne, std::chrono::duration<double, std::milli>(t1 - t0).count());
    perTick = std::min(perTick, std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  std::printf("one tick of ten Carbon bets (%d x %d area): %.2f ms one by one, %.2f ms from one capture\n",
              enclosing.x2 - enclosing.x1 + 1, enclosing.y2 - enclosing.y1 + 1, oneByOne, perTick);
}

}  // namespace
}  // namespace ts
