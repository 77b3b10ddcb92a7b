// The simulated client itself: its windows, commands and painting, as the
// tests of the readers rely on them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/handles_win.h"
#include "reading/glyphs/simfonts.h"
#include "tools/tablesim/busy_machine.h"
#include "tools/tablesim/driver_win.h"

namespace ts::sim {
namespace {

COLORREF PixelOf(HWND w, int x, int y) {
  return GetPixel(WindowDC(w).Get(), x, y);
}

std::string ClassOf(HWND w) {
  char buf[260];
  const int n = GetClassNameA(w, buf, sizeof buf);
  return std::string(buf, n > 0 ? n : 0);
}

TEST(Tablesim, BuildsTheProfilesWindowsWithExactClasses) {
  auto sim = SimClient::Start("carbon");
  ASSERT_TRUE(sim) << SimClient::LastError();
  EXPECT_EQ(ClassOf(sim->Window("table")), "SWT_Window0");
  EXPECT_EQ(ClassOf(sim->Window("flash")), "MacromediaFlashPlayerActiveX");
  EXPECT_EQ(GetParent(sim->Window("flash")), sim->Window("inner"));
  EXPECT_EQ(sim->Window("nothing"), nullptr);
  EXPECT_NE(sim->Log().find("no window nothing"), std::string::npos) << sim->Log();

  auto lobby = SimClient::Start("bodog-lobby");
  ASSERT_TRUE(lobby) << SimClient::LastError();
  EXPECT_EQ(ClassOf(lobby->Window("lobby")), "#32770");
  EXPECT_EQ(ClassOf(lobby->Window("pane")), "#32770");
  EXPECT_EQ(ClassOf(lobby->Window("seat1")), "Button");
  char title[64];
  GetWindowTextA(lobby->Window("lobby"), title, sizeof title);
  EXPECT_STREQ(title, "Bodog Poker");

  auto blank = SimClient::Start("blank-class");
  ASSERT_TRUE(blank) << SimClient::LastError();
  EXPECT_EQ(ClassOf(blank->Window("table")), " ");
}

std::string Hex(COLORREF c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

// A painting command returns once what it painted reads back from another
// process through the window's device context, as the readers read: each of
// many changes, made while the processor is busy, reads back right after its
// reply, and so does the place it left.
TEST(Tablesim, APaintReadsBackFromAnotherProcessAsSoonAsItsCommandReturns) {
  auto sim = SimClient::Start("plain");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND table = sim->Window("table");
  ASSERT_NE(table, nullptr);
  WindowDC dc(table);
  const BusyMachine busy(std::max(2u, std::thread::hardware_concurrency() / 2));
  int lastX = -1, lastY = -1;
  COLORREF lastColour = 0;
  for (int i = 0; i < 100; ++i) {
    const COLORREF colour = RGB(40 + i % 200, 255 - i % 200, (i * 7) % 256);
    const int x = 10 + (i * 53) % 700, y = 10 + (i * 29) % 500;
    ASSERT_EQ(sim->Send("fill table spot " + std::to_string(x) + " " + std::to_string(y) + " 6 4 " + Hex(colour)), 1)
        << sim->Log();
    ASSERT_EQ(GetPixel(dc.Get(), x + 3, y + 2), colour) << "change " << i;
    if (lastX >= 0 && (lastX + 3 < x || lastX + 3 >= x + 6 || lastY + 2 < y || lastY + 2 >= y + 4)) {
      ASSERT_NE(GetPixel(dc.Get(), lastX + 3, lastY + 2), lastColour) << "change " << i << " left its old spot";
    }
    lastX = x, lastY = y, lastColour = colour;
  }
}

TEST(Tablesim, RunsAtTheProfilesPathAndEndsOnClose) {
  auto sim = SimClient::Start("pokerstars");
  ASSERT_TRUE(sim) << SimClient::LastError();
  EXPECT_NE(sim->ExePath().find("\\PokerStars\\PokerStars.exe"), std::string::npos);
  EXPECT_EQ(GetFileAttributesA(sim->ExePath().c_str()) != INVALID_FILE_ATTRIBUTES, true);
  HWND t = sim->Window("table");
  // The window's own close does not end the client; the tests' close does.
  PostMessageA(t, WM_CLOSE, 0, 0);
  Sleep(200);
  EXPECT_TRUE(IsWindow(t));
  EXPECT_TRUE(sim->Close());
  EXPECT_FALSE(IsWindow(t));
}

TEST(Tablesim, RejectsBadCommandsWithAReason) {
  auto sim = SimClient::Start("plain");
  ASSERT_TRUE(sim) << SimClient::LastError();
  EXPECT_EQ(sim->Send("frobnicate table"), 0);
  EXPECT_EQ(sim->Send("deal table 1 AS KD"), 0);  // no anchors in this profile
  EXPECT_EQ(sim->Send("card table c1 10 10 ZZ"), 0);
  EXPECT_EQ(sim->Send("window table"), 0);  // the name is taken
  const std::string log = sim->Log();
  EXPECT_NE(log.find("unknown command 'frobnicate'"), std::string::npos) << log;
  EXPECT_NE(log.find("no anchor seat1.card1"), std::string::npos) << log;
  EXPECT_NE(log.find("bad card"), std::string::npos) << log;
  EXPECT_NE(log.find("window table exists"), std::string::npos) << log;
  EXPECT_EQ(sim->Send("title table \"still here\""), 1);
}

TEST(Tablesim, PaintsFeltCardsButtonAndAmounts) {
  auto sim = SimClient::Start("pokerstars");
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND t = sim->Window("table");
  EXPECT_EQ(PixelOf(t, 5, 5), RGB(0x1E, 0x6E, 0x32));  // the felt
  ASSERT_EQ(sim->Send("board table AS KD 7C\ndeal table 1 XX XX\ndealer table 1\npot table \"$1,234.50\""),
            1)
      << sim->Log();
  // Card faces are white with the rank in the suit's colour; backs blue.
  EXPECT_EQ(PixelOf(t, 250 + 30, 200 + 5), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(t, 380 + 20, 60 + 20), RGB(40, 60, 160));
  EXPECT_EQ(PixelOf(t, 450 + 10, 200 + 10), RGB(0x1E, 0x6E, 0x32));  // no fifth card
  // The dealer button at its anchor.
  EXPECT_EQ(PixelOf(t, 360, 120), RGB(255, 255, 255));
  // The pot: the room's amount font over its background colour, with ink.
  const SimFont& f = SimAmountFont(4);
  EXPECT_EQ(PixelOf(t, 350 - 1, 16), f.Background);
  bool ink = false;
  for (int x = 350; x < 410 && !ink; ++x)
    for (int y = 16; y < 31 && !ink; ++y) ink = PixelOf(t, x, y) == f.Ink;
  EXPECT_TRUE(ink);
  // Fold and clear take the drawings away again.
  ASSERT_EQ(sim->Send("fold table 1\nboard table\npot table \"\""), 1);
  EXPECT_EQ(PixelOf(t, 380 + 20, 60 + 20), RGB(0x1E, 0x6E, 0x32));
  EXPECT_EQ(PixelOf(t, 250 + 30, 200 + 5), RGB(0x1E, 0x6E, 0x32));
  EXPECT_EQ(PixelOf(t, 350 - 1, 16), RGB(0x1E, 0x6E, 0x32));
}

TEST(Tablesim, TooltipToolsInTheClientsProcess) {
  auto sim = SimClient::Start("fulltilt", {"", "tooltip tips owner=table\ntool tips 10 20 100 30 \"Pot: $12\"\n"});
  ASSERT_TRUE(sim) << SimClient::LastError();
  HWND tips = sim->Window("tips");
  ASSERT_TRUE(tips);
  EXPECT_EQ(ClassOf(tips), "tooltips_class32");
  EXPECT_EQ(GetWindow(tips, GW_OWNER), sim->Window("table"));
  EXPECT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
}

}  // namespace
}  // namespace ts::sim
