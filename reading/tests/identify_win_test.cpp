// Room identification against simulated clients in another process, started
// from copies at the paths the rules look for.
#include <windows.h>

#include <gtest/gtest.h>

#include "reading/identify_win.h"
#include "reading/rooms.h"
#include "reading/table_pixels.h"
#include "reading/windows_win.h"
#include "tools/tablesim/driver_win.h"

namespace ts {
namespace {

using sim::SimClient;

WindowHandle Wh(HWND h) { return reinterpret_cast<WindowHandle>(h); }

std::unique_ptr<SimClient> StartSim(const std::string& profile, const std::string& exePath = "",
                                    const std::string& script = "") {
  SimClient::Options o;
  o.exePath = exePath;
  o.script = script;
  auto s = SimClient::Start(profile, o);
  EXPECT_TRUE(s) << SimClient::LastError();
  return s;
}

// A copied path of our own for rules whose client has no profile of its own.
std::string OwnPath(const std::string& tail) { return "C:\\ROOMS\\" + sim::RunToken() + "-own\\" + tail; }

RECT RectOf(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

struct Case {
  const char* name;
  const char* profile;
  std::string exePath;  // "" keeps the profile's path
  const char* script;
  const char* examined;  // the window identification is asked about
  int16_t room;
  const char* tableAfter;  // the window the snapshot names afterwards
};

TEST(IdentifyWin, RepresentativeRulesAgainstSimulatedClients) {
  const Case cases[] = {
      {"room 69 pane in the lobby", "bodog-lobby", "", "", "lobby", 69, "pane"},
      {"room 69 own table window", "bodog-table", "", "", "table", 69, "pane"},
      {"game client without title-bar static", "parbet", "", "", "table", 23, "table"},
      {"game client with title-bar static is no table", "parbet", "", "move titlebar 0 0 144 18", "table", 0,
       "table"},
      {"view-style client", "fulltilt", "", "", "table", 10, "table"},
      {"party client", "party", "", "", "table", 2, "table"},
      {"pokers client", "pokerstars", "", "", "table", 4, "table"},
      {"pacific dialog bigger than room 3", "pacific", "", "", "table", 70, "table"},
      {"blank class client.exe family", "blank-class", "", "", "table", 201, "table"},
      {"l1l1 table named by its lobby", "l1l1", "", "", "table", 151, "table"},
      {"unrelated class", "plain", "", "", "table", 0, "table"},
      {"table title under an unknown program", "blank-class", OwnPath("Nowhere\\Client.exe"), "", "table", 0,
       "table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sim = StartSim(c.profile, c.exePath, c.script);
    ASSERT_TRUE(sim);
    HWND examined = sim->Window(c.examined);
    ASSERT_NE(examined, nullptr);
    WindowInfo info = GetWindowInfo(Wh(examined));
    if (c.room != 0) {
      ASSERT_FALSE(info.ExePath.empty());
    }
    const RoomRecord r = IdentifyPokerRoom(info);
    EXPECT_EQ(r.RoomId, c.room);
    EXPECT_EQ(info.hWnd, Wh(sim->Window(c.tableAfter)));
    if (c.room != 0) {
      EXPECT_EQ(r.LayoutMode, 1);
      EXPECT_EQ(r.SeatCount, 10);
    }
    if (c.room == 69 && std::string(c.examined) == "lobby") {
      EXPECT_EQ(info.Title, "Oak Lane - $1/$2 NL Hold'em");
    }
    EXPECT_FALSE(TableReader().SimulatorMode);
    sim->Close();
  }
}

TEST(IdentifyWin, PartyClientResizesItsOwnWindow) {
  auto sim = StartSim("party", "", "move table 60 60 700 600");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  // Asked about its chat pane's snapshot, the table window is resized.
  WindowInfo info = GetWindowInfo(Wh(table));
  info.hWnd = Wh(sim->Window("chat"));
  EXPECT_EQ(IdentifyPokerRoom(info).RoomId, 2);
  EXPECT_TRUE(sim::WaitFor([&] {
    const RECT r = RectOf(table);
    return r.right - r.left == 796 && r.bottom - r.top == 669;
  }));
}

TEST(IdentifyWin, SimulatorSetsTheTableReadersMode) {
  auto sim = StartSim("blank-class", OwnPath("Carbon\\Simulator.exe"));
  ASSERT_TRUE(sim);
  WindowInfo info = GetWindowInfo(Wh(sim->Window("table")));
  EXPECT_EQ(IdentifyPokerRoom(info).RoomId, 96);
  EXPECT_TRUE(TableReader().SimulatorMode);
  EXPECT_TRUE(IdentifyShared().SimulatorMode);
  EXPECT_EQ(IdentifyShared().SimulatorWindowInfo.hWnd, info.hWnd);
  // The next window that is not the simulator's clears it again.
  auto other = StartSim("party");
  ASSERT_TRUE(other);
  WindowInfo party = GetWindowInfo(Wh(other->Window("table")));
  EXPECT_EQ(IdentifyPokerRoom(party).RoomId, 2);
  EXPECT_FALSE(TableReader().SimulatorMode);
}

// Which window's device context identification read: the one it still
// holds, or the one it handed over with an adopted table.
HWND ReadWindow(Win32IdentifyEnv& env, const WindowInfo& info, const RoomRecord& r) {
  HWND w = nullptr;
  HDC dc = nullptr;
  if (r.RoomId != 0) {
    EXPECT_EQ(env.ClientDC(), nullptr);  // handed over, not kept twice
    EXPECT_TRUE(env.TakeAdoptedTable(w, dc));
    EXPECT_EQ(Wh(w), info.hWnd);
    ReleaseDC(w, dc);
    return w;
  }
  return env.ClientDCWindow();
}

TEST(IdentifyWin, CarbonClientReadsTheProbedPaneOrItsOwnWindowNeverTheScreen) {
  auto sim = StartSim("carbon");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  HWND flash = sim->Window("flash");
  Win32IdentifyEnv& env = IdentifyEnvironment();
  HWND w = nullptr;
  HDC dc = nullptr;
  while (env.TakeAdoptedTable(w, dc)) ReleaseDC(w, dc);

  // Uncovered and unprobed, the table's felt passes: it is adopted at the
  // room's reading size, and its device context passes to the table.
  ClientWindow = 0;
  {
    WindowInfo info = GetWindowInfo(Wh(table));
    RoomRecord r;
    EXPECT_TRUE(sim::WaitFor([&] {
      info = GetWindowInfo(Wh(table));
      r = IdentifyPokerRoom(info);
      return r.RoomId != 0;
    }));
    EXPECT_EQ(r.RoomId, 96);  // a window titled "CarbonPoker - ..." stands
    EXPECT_EQ(ReadWindow(env, info, r), table);
    const ResizeTarget t = ResizeTargetForRoom(96);
    if (t.act) {
      EXPECT_TRUE(sim::WaitFor([&] {
        const RECT rc = RectOf(table);
        return rc.right - rc.left == t.width && rc.bottom - rc.top == t.height;
      }));
    }
    EXPECT_FALSE(env.TakeAdoptedTable(w, dc));
  }

  auto other = StartSim("plain");
  ASSERT_TRUE(other);

  // Nothing probed, or a probe that found another program's window: the
  // examined window itself, never window 0.
  for (WindowHandle probed : {WindowHandle{0}, Wh(other->Window("table"))}) {
    SCOPED_TRACE(probed);
    ClientWindow = probed;
    WindowInfo info = GetWindowInfo(Wh(table));
    const RoomRecord r = IdentifyPokerRoom(info);
    EXPECT_EQ(ReadWindow(env, info, r), table);
  }
  // A probe inside the table: its pane is the window read.
  ClientWindow = Wh(flash);
  WindowInfo info = GetWindowInfo(Wh(table));
  const RoomRecord r = IdentifyPokerRoom(info);
  EXPECT_EQ(ReadWindow(env, info, r), flash);
  ClientWindow = 0;
}

TEST(IdentifyWin, OverlayAttachedByTitleWithTheTableHandle) {
  auto sim = StartSim("party");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  EXPECT_FALSE(IsOverlayAttached(table, 2));
  const std::string title = "TABLESAGE [" + std::to_string(Wh(table)) + "]";
  ASSERT_TRUE(sim->Send("window overlay class=TablesimPlain title=\"" + title + "\" x=0 y=0 w=60 h=40"));
  EXPECT_TRUE(IsOverlayAttached(table, 2));
  // Another table's overlay does not count.
  auto other = StartSim("party");
  ASSERT_TRUE(other);
  EXPECT_FALSE(IsOverlayAttached(other->Window("table"), 2));
  // Room 69: the overlay names the pane's top-level window.
  auto bodog = StartSim("bodog-table");
  ASSERT_TRUE(bodog);
  const std::string t69 = "Tablesage [" + std::to_string(Wh(bodog->Window("table"))) + "]";
  ASSERT_TRUE(bodog->Send("window overlay class=TablesimPlain title=\"" + t69 + "\" x=0 y=0 w=60 h=40"));
  EXPECT_TRUE(IsOverlayAttached(bodog->Window("pane"), 69));
}

}  // namespace
}  // namespace ts
