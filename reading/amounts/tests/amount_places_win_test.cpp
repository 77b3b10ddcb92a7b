// Amounts painted by the simulated clients at their profiles' bet and pot
// places, in each room's amount font and the ink its rule wants, read back
// under Wine: a 10-seat Cake table, the Party pot lines in pale ink (also
// shifted 4 rows up), room 4's pot in dark ink, room 12's in red, the Pacific
// tooltips of rooms 3 and 70 ("¢" arriving as that character), and the
// MpPoker test for a dollar sign.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/handles_win.h"
#include "reading/amounts/amount_field.h"
#include "reading/amounts/amount_texts.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/pixels_win.h"
#include "reading/tooltips/tooltip_readers_win.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

constexpr Money M(double v) { return static_cast<Money>(v * kMoneyScale + 0.5); }

// A profile's table with its device context read as the readers read it.
struct SimTable {
  std::unique_ptr<sim::SimClient> sim;
  HWND window = nullptr;
  WindowDC dc;
  DcPixelSource source;
  AmountTable table;

  bool Start(const std::string& profile, int16_t room, int16_t seats, const std::string& script = "") {
    sim = sim::SimClient::Start(profile, {"", script});
    if (!sim) return false;
    window = sim->Window("table");
    if (!window) return false;
    dc = WindowDC(window);
    source.SetDC(dc.Get());
    table.RoomId = room;
    table.SeatCount = seats;
    table.TableDC = &source;
    table.TableWindow = ToWindowHandle(window);
    return true;
  }
  // One command; its failure reason in the message.
  ::testing::AssertionResult Send(const std::string& cmd) {
    if (sim->Send(cmd) == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cmd << ": " << sim->Log();
  }
};

TEST(AmountPlacesWin, CakeTenSeatBetsAndPot) {
  SimTable t;
  ASSERT_TRUE(t.Start("cake", 87, 10)) << sim::SimClient::LastError();
  t.table.MySeat = 3;
  const char* bets[] = {"12.50", "25", "7.25", "", "100", "50", "", "200", "30", "1.50"};
  Money sum = 0;
  for (int s = 1; s <= 10; ++s) {
    if (*bets[s - 1] == 0) continue;
    ASSERT_TRUE(t.Send("bet table " + std::to_string(s) + " " + bets[s - 1]));
    sum += M(std::stod(bets[s - 1]));
  }
  ASSERT_TRUE(t.Send("pot table 436.75"));
  AmountState state;
  for (int s = 1; s <= 10; ++s)
    EXPECT_EQ(ReadAmountField(t.table, state.Flags, s, "10"), *bets[s - 1] ? M(std::stod(bets[s - 1])) : 0)
        << "seat " << s;
  EXPECT_EQ(SumSeatBets(t.table, state), sum);
  EXPECT_EQ(state.SeatBetsCallAmount, M(200 - 7.25));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(436.75));
  // Without a main pot there is no pot.
  ASSERT_TRUE(t.Send("pot table \"\""));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), 0);
}

TEST(AmountPlacesWin, PartyPotLineInPaleInkAtBothHeights) {
  SimTable t;
  ASSERT_TRUE(t.Start("party", 2, 10)) << sim::SimClient::LastError();
  AmountState state;
  // Two pale inks the rule takes: white and a grey whose smallest part is 200.
  for (const char* ink : {"FFFFFF", "C8C8C8"}) {
    SCOPED_TRACE(ink);
    ASSERT_TRUE(t.Send("anchor table pot 350 288\npot table 375 color=" + std::string(ink)));
    float x = 375, y = 290;
    EXPECT_EQ(GetPotLineOffset(t.table, x, y, 60), 0);
    EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(375));
    // The client shows the line 4 rows higher: the probe finds its ink and
    // the line is read there.
    ASSERT_TRUE(t.Send("anchor table pot 350 284\npot table 375 color=" + std::string(ink)));
    x = 375, y = 290;
    EXPECT_EQ(GetPotLineOffset(t.table, x, y, 60), 4);
    EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(375));
  }
  // Ink the pale rule does not take reads as no pot.
  ASSERT_TRUE(t.Send("anchor table pot 350 288\npot table 375 color=A0A0A0"));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), 0);
  // The seat bets in the same font and ink.
  ASSERT_TRUE(t.Send("bet table 1 40\nbet table 6 85\nbet table 10 60 color=C8C8C8"));
  EXPECT_EQ(ReadAmountField(t.table, state.Flags, 1, ""), M(40));
  EXPECT_EQ(ReadAmountField(t.table, state.Flags, 6, ""), M(85));
  EXPECT_EQ(ReadAmountField(t.table, state.Flags, 10, ""), M(60));
  EXPECT_EQ(ReadAmountField(t.table, state.Flags, 2, ""), 0);
}

TEST(AmountPlacesWin, Room4PotInDarkInk) {
  SimTable t;
  ASSERT_TRUE(t.Start("pokerstars", 4, 9)) << sim::SimClient::LastError();
  AmountState state;
  ASSERT_TRUE(t.Send("pot table 87.25 color=000000"));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(87.25));
  // The room's light ink is no pot ink here.
  ASSERT_TRUE(t.Send("pot table 87.25"));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), 0);
}

TEST(AmountPlacesWin, Room12PotInRed) {
  SimTable t;
  ASSERT_TRUE(t.Start("champs", 12, 10)) << sim::SimClient::LastError();
  AmountState state;
  ASSERT_TRUE(t.Send("pot table 42 color=DC0000"));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(42));
  t.table.RoomId = 83;
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), M(42));
  // Green ink is not the rule's.
  ASSERT_TRUE(t.Send("pot table 42 color=00DC00"));
  EXPECT_EQ(ReadPotByGlyphs(t.table, state), 0);
}

// Bets, the main pot and a side pot as the Pacific client's tooltips, at
// places of the room's seat table; cents written with "¢" (code page 1252).
TEST(AmountPlacesWin, PacificTooltipsOfRooms3And70) {
  struct Case {
    int16_t room;
    const char* move;  // the window size that identifies the room
    const char* tools;
  };
  const Case cases[] = {
      {3, "move table 120 90 798 560",
       "tool tips 300 120 40 16 \"$2\"\n"
       "tool tips 300 160 40 16 \"$6\"\n"
       "tool tips 300 300 40 16 \"25\xA2\"\n"
       "tool tips 400 230 40 16 \"$10\"\n"
       "tool tips 420 240 80 16 \"Side Pot: $5\"\n"},
      {70, "",
       "tool tips 500 100 40 16 \"$2\"\n"
       "tool tips 500 260 40 16 \"$6\"\n"
       "tool tips 300 290 40 16 \"25\xA2\"\n"
       "tool tips 380 220 40 16 \"$10\"\n"
       "tool tips 420 225 80 16 \"Side Pot: $5\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    SimTable t;
    ASSERT_TRUE(t.Start("pacific", c.room, 10, std::string(c.move) + "\ntooltip tips owner=table\n" + c.tools))
        << sim::SimClient::LastError();
    ToolTipReaderState reader;
    Win32TooltipReaderEnv env(reader);
    PotReadState state;
    AmountFlags flags;
    // The player sits where the cents bet lies: the call is 6 - 0.25.
    EXPECT_EQ(ReadAmountFromToolTips("CALL", 7, 1000, t.table, state, flags, env), M(5.75));
    EXPECT_EQ(ReadAmountFromToolTips("POT", 7, 1000, t.table, state, flags, env), M(18.25));
    bool cents = false;
    for (const TooltipInfo& tip : state.TipList) cents = cents || tip.Text == "25\xA2";
    EXPECT_TRUE(cents) << "the cents sign did not arrive as one character";
  }
}

TEST(AmountPlacesWin, DetectDollarAmountsOnAnMpPokerTable) {
  SimTable t;
  ASSERT_TRUE(t.Start("mppoker", 6, 10)) << sim::SimClient::LastError();
  GlyphSets sets;
  LoadRoomGlyphs(sets, 6, 1);
  const AmountLineReader read = OcrLineReader(t.source, 6, sets);
  AmountFlags flags;
  ASSERT_TRUE(t.Send("pot table $12.50"));
  EXPECT_TRUE(DetectDollarAmounts(t.table, flags, read)) << read(252, 259, 302, 270, 0, 15);
  EXPECT_TRUE(flags.DollarAmounts);
  ASSERT_TRUE(t.Send("pot table 12.50"));
  EXPECT_TRUE(DetectDollarAmounts(t.table, flags, read)) << read(252, 259, 302, 270, 0, 15);
  EXPECT_FALSE(flags.DollarAmounts);
  // No amount there: false, and a flag set earlier is cleared.
  flags.DollarAmounts = true;
  ASSERT_TRUE(t.Send("pot table \"\""));
  EXPECT_FALSE(DetectDollarAmounts(t.table, flags, read));
  EXPECT_FALSE(flags.DollarAmounts);
}

}  // namespace
}  // namespace ts
