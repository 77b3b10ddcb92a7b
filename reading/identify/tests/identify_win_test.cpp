// Room identification against simulated clients in another process, started
// from copies at the paths the rules look for.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/case_per_row.h"
#include "reading/windows/client_rules.h"
#include "reading/identify/identify_win.h"
#include "reading/reading_context_win.h"
#include "reading/reading_context.h"
#include "reading/identify/realmoney_win.h"
#include "reading/core/rooms.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers_win.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;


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

// The cases one case of the test checks in turn, each against a simulated
// client started for it: a few only, since every start takes seconds on a
// busy machine.
struct CaseGroup {
  const char* name;
  std::vector<Case> cases;
};

// One case of each rule family, against the simulated client of its profile.
std::vector<CaseGroup> RepresentativeCases() {
  return {
      {"Room69AndSeatButtonClients",
       {
           {"room 69 pane in the lobby", "bodog-lobby", "", "", "lobby", 69, "pane"},
           {"room 69 own table window", "bodog-table", "", "", "table", 69, "pane"},
           {"game client without title-bar static", "parbet", "", "", "table", 23, "table"},
           {"game client with title-bar static is no table", "parbet", "", "move titlebar 0 0 144 18", "table", 0,
            "table"},
           {"pokers game client", "pokerspace", "", "", "table", 72, "table"},
       }},
      {"PacificDialogs",
       {
           {"pacific dialog 842 x 577", "pacific", "", "", "table", 70, "table"},
           // Snapshot sizes count both edges: a rectangle 798 across is 799 wide.
           {"pacific dialog 799 wide", "pacific", "", "move table 120 90 798 560", "table", 3, "table"},
           {"pacific dialog 841 x 575", "pacific", "", "move table 120 90 840 574", "table", 3, "table"},
           {"pacific dialog naming no game is no table", "pacific", "",
            "title table \"Oak Lane - Omaha Pot Limit\"", "table", 0, "table"},
           {"888 dialog, a switched-off room", "pacific", OwnPath("888poker\\Poker.exe"), "", "table", 0, "table"},
       }},
      {"SharedPokerWndAndCasinoClients",
       {
           {"shared mppoker client", "mppoker", "", "", "table", 6, "table"},
           {"poker wnd class playgate", "poker-wnd", "", "", "table", 60, "table"},
           {"poker wnd class diamond club", "poker-wnd", "", "", "diamond", 61, "diamond"},
           {"poker wnd class prestige", "poker-wnd", "", "", "prestige", 62, "prestige"},
           {"casino.exe client", "casino", "", "", "table", 81, "table"},
           {"casino.exe client 750 wide", "casino", "", "move table 30 30 749 600", "table", 0, "table"},
       }},
      {"ViewStyleAndPokerExeClients",
       {
           {"view-style client", "fulltilt", "", "", "table", 10, "table"},
           {"poker.exe hold'em client", "poker-exe", "", "", "table", 16, "table"},
           {"poker.exe of an unlisted room", "poker-exe", OwnPath("Elsewhere\\Poker.exe"), "", "table", 24, "table"},
           {"poker.exe table titled without the game", "poker-exe", OwnPath("Paradise Poker\\Poker.exe"),
            "title table \"Oak Lane - No Limit $1/$2\"", "table", 1, "table"},
           {"poker.exe lobby titled with the room", "poker-exe", OwnPath("Paradise Poker\\Poker.exe"),
            "title table \"Paradise Poker - Lobby\"", "table", 0, "table"},
       }},
      {"RoomsNamedByTheirProgram",
       {
           {"mansion client", "mansion", "", "", "table", 80, "table"},
           {"mainclient below its reading size", "mainclient", "", "", "table", 9, "table"},
           {"big chip mainclient", "mainclient", OwnPath("Big Chip Poker\\MainClient.exe"), "", "table", 79,
            "table"},
           {"party software under the empire program", "party", OwnPath("Empire Poker\\EmpirePoker.exe"), "",
            "table", 13, "table"},
           {"ultimatebet client", "ultimatebet", "", "", "table", 8, "table"},
           {"single client by program name", "pokerroom", "", "", "table", 7, "table"},
           {"single client whose room is switched off", "pokerroom", OwnPath("Americas Poker\\AmericasPoker.exe"),
            "", "table", 0, "table"},
       }},
      {"PartyAndPokersClients",
       {
           {"party client", "party", "", "", "table", 2, "table"},
           {"pokers client", "pokerstars", "", "", "table", 4, "table"},
           {"party hand history titled HH", "party", "", "title table \"HH Oak Lane - NL Hold'em\"", "table", 0,
            "table"},
           {"party table titled hh in lower case", "party", "", "title table \"hh Oak Lane - NL Hold'em\"", "table",
            2, "table"},
       }},
      {"ClientExeL1l1JavaAndCakeClients",
       {
           {"blank class client.exe family", "blank-class", "", "", "table", 201, "table"},
           {"l1l1 table named by its lobby", "l1l1", "", "", "table", 151, "table"},
           {"java client", "java", "", "", "table", 155, "table"},
           {"cake client", "cake", "", "", "table", 87, "table"},
           {"cake client titled without hold'em", "cake", "", "title table \"Oak Lane - Omaha $1/$2\"", "table",
            0, "table"},
       }},
      {"ChampsClientsAndWindowsOfNoRoom",
       {
           {"champs client", "champs", "", "", "table", 83, "table"},
           {"champs client under both names: betfair first", "champs",
            OwnPath("Betfair PokerChamps\\PokerChamps.exe"), "", "table", 12, "table"},
           {"unrelated class", "plain", "", "", "table", 0, "table"},
           {"table title under an unknown program", "blank-class", OwnPath("Nowhere\\Client.exe"), "", "table", 0,
            "table"},
       }},
  };
}

// Identifies the case's window: its room, the table window named afterwards
// and the table's reading size.
void CheckCase(ReadingContext& ctx, Win32IdentifyEnv& identifyEnv, const Case& c) {
  auto sim = StartSim(c.profile, c.exePath, c.script);
  ASSERT_TRUE(sim);
  HWND examined = sim->Window(c.examined);
  ASSERT_NE(examined, nullptr);
  WindowInfo info = GetWindowInfo(ToWindowHandle(examined));
  if (c.room != 0) {
    ASSERT_FALSE(info.ExePath.empty());
  }
  HWND top = GetAncestor(sim->Window(c.tableAfter), GA_ROOT);
  const RECT before = RectOf(top);
  const RoomRecord r = IdentifyPokerRoom(ctx, identifyEnv, info);
  EXPECT_EQ(r.RoomId, c.room);
  EXPECT_EQ(info.hWnd, ToWindowHandle(sim->Window(c.tableAfter)));
  if (c.room != 0) {
    EXPECT_EQ(r.LayoutMode, 1);
    EXPECT_EQ(r.SeatCount, 10);
  }
  // The identified table's own window goes to the room's reading size;
  // rooms without one are left as they are.
  const ResizeTarget t = ResizeTargetForRoom(c.room);
  if (t.act) {
    EXPECT_TRUE(sim::WaitFor([&] {
      const RECT rc = RectOf(top);
      return rc.right - rc.left == t.width && rc.bottom - rc.top == t.height &&
             (!t.moveToOrigin || (rc.left == 0 && rc.top == 0));
    }));
  } else {
    const RECT after = RectOf(top);
    EXPECT_TRUE(EqualRect(&before, &after));
  }
  if (c.room == 69 && std::string(c.examined) == "lobby") {
    EXPECT_EQ(info.Title, "Oak Lane - $1/$2 NL Hold'em");
  }
  EXPECT_FALSE(ctx.Reader.SimulatorMode);
  sim->Close();
}

// The cases of one group in order, one identification state for them all.
void RepresentativeRulesAgainstSimulatedClients(const CaseGroup& group) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  for (const Case& c : group.cases) {
    SCOPED_TRACE(c.name);
    CheckCase(ctx, identifyEnv, c);
  }
}

// IdentifyWin.RepresentativeRulesAgainstSimulatedClients_PacificDialogs, ...
[[maybe_unused]] const bool kRepresentativeCases = test::RegisterCasePerRow(
    "IdentifyWin", "RepresentativeRulesAgainstSimulatedClients", RepresentativeCases(),
    RepresentativeRulesAgainstSimulatedClients);

// Programs reported with 8.3 short names: the folder's short name no longer
// names the room, so only the expanded path finds it.
TEST(IdentifyWin, ShortPathIsExpandedBeforeTheRules) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("mppoker", OwnPath("Ladbrokes Poker Client\\MPPoker.exe"));
  ASSERT_TRUE(sim);
  WindowInfo info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
  char shortPath[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA(info.ExePath.c_str(), shortPath, MAX_PATH), 0u) << info.ExePath;
  ASSERT_NE(std::string(shortPath).find('~'), std::string::npos) << shortPath;
  ASSERT_EQ(std::string(shortPath).find("LADBRO"), std::string::npos) << shortPath;
  info.ExePath = shortPath;
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, 6);
  // A short path that cannot be expanded is matched as it stands.
  info.ExePath = "C:\\NOWHERE~1\\LADBRO~1\\MPPOKER.EXE";
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, 6);
  info.ExePath = "C:\\NOWHERE~1\\LADB~XYZ\\MPPOKER.EXE";
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, 0);
}

TEST(IdentifyWin, PartyClientResizesItsOwnWindow) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("party", "", "move table 60 60 700 600");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  // Asked about its chat pane's snapshot, the table window is resized.
  WindowInfo info = GetWindowInfo(ToWindowHandle(table));
  info.hWnd = ToWindowHandle(sim->Window("chat"));
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, 2);
  EXPECT_TRUE(sim::WaitFor([&] {
    const RECT r = RectOf(table);
    return r.right - r.left == 796 && r.bottom - r.top == 669;
  }));
}

TEST(IdentifyWin, SimulatorSetsTheTableReadersMode) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("blank-class", OwnPath("Carbon\\Simulator.exe"));
  ASSERT_TRUE(sim);
  WindowInfo info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, 96);
  EXPECT_TRUE(ctx.Reader.SimulatorMode);
  EXPECT_TRUE(ctx.Identify.SimulatorMode);
  EXPECT_EQ(ctx.Identify.SimulatorWindowInfo.hWnd, info.hWnd);
  // The next window that is not the simulator's clears it again.
  auto other = StartSim("party");
  ASSERT_TRUE(other);
  WindowInfo party = GetWindowInfo(ToWindowHandle(other->Window("table")));
  EXPECT_EQ(IdentifyPokerRoom(ctx, identifyEnv, party).RoomId, 2);
  EXPECT_FALSE(ctx.Reader.SimulatorMode);
}

// Which window's device context identification read: the one it still
// holds, or the one it handed over with an adopted table.
HWND ReadWindow(Win32IdentifyEnv& env, const WindowInfo& info, const RoomRecord& r) {
  if (r.RoomId != 0) {
    EXPECT_EQ(env.ClientDC(), nullptr);  // handed over, not kept twice
    const WindowDC adopted = env.TakeAdoptedTable();
    EXPECT_TRUE(adopted);
    EXPECT_EQ(ToWindowHandle(adopted.Window()), info.hWnd);
    return adopted.Window();
  }
  return env.ClientDCWindow();
}

TEST(IdentifyWin, CarbonClientReadsTheProbedPaneOrItsOwnWindowNeverTheScreen) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("carbon");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  HWND flash = sim->Window("flash");
  Win32IdentifyEnv& env = identifyEnv;
  while (env.TakeAdoptedTable()) {
  }

  // Uncovered and unprobed, the table's felt passes: it is adopted at the
  // room's reading size, and its device context passes to the table.
  ctx.Windows.ClientWindow = 0;
  {
    WindowInfo info = GetWindowInfo(ToWindowHandle(table));
    RoomRecord r;
    EXPECT_TRUE(sim::WaitFor([&] {
      info = GetWindowInfo(ToWindowHandle(table));
      r = IdentifyPokerRoom(ctx, identifyEnv, info);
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
    EXPECT_FALSE(env.TakeAdoptedTable());
  }

  auto other = StartSim("plain");
  ASSERT_TRUE(other);

  // Nothing probed, or a probe that found another program's window: the
  // examined window itself, never window 0.
  for (WindowHandle probed : {WindowHandle{0}, ToWindowHandle(other->Window("table"))}) {
    SCOPED_TRACE(probed);
    ctx.Windows.ClientWindow = probed;
    WindowInfo info = GetWindowInfo(ToWindowHandle(table));
    const RoomRecord r = IdentifyPokerRoom(ctx, identifyEnv, info);
    EXPECT_EQ(ReadWindow(env, info, r), table);
  }
  // A probe inside the table: its pane is the window read.
  ctx.Windows.ClientWindow = ToWindowHandle(flash);
  WindowInfo info = GetWindowInfo(ToWindowHandle(table));
  const RoomRecord r = IdentifyPokerRoom(ctx, identifyEnv, info);
  EXPECT_EQ(ReadWindow(env, info, r), flash);
  ctx.Windows.ClientWindow = 0;
}

// The probed Flash pane's felt is judged by what the pane shows, also where
// its own device context reads nothing (another program's child window under
// Wine); a window that covers the pane's point leaves it unread.
TEST(IdentifyWin, CarbonPaneFeltIsJudgedWhereThePaneIsOnTop) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("carbon");
  ASSERT_TRUE(sim);
  HWND flash = sim->Window("flash");
  Win32IdentifyEnv& env = identifyEnv;
  while (env.TakeAdoptedTable()) {
  }
  ctx.Windows.ClientWindow = ToWindowHandle(flash);
  const auto identify = [&] {
    WindowInfo info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
    const RoomRecord r = IdentifyPokerRoom(ctx, identifyEnv, info);
    if (r.RoomId != 0) {
      EXPECT_EQ(info.hWnd, ToWindowHandle(flash));
      const WindowDC adopted = env.TakeAdoptedTable();
      EXPECT_TRUE(adopted);
      EXPECT_EQ(adopted.Window(), flash);
    }
    return r.RoomId;
  };
  ASSERT_TRUE(sim->Send("raise table"));
  EXPECT_TRUE(sim::WaitFor([&] { return identify() == 96; }));
  // A red felt fails the test: the pixel is read, not taken as white.
  ASSERT_TRUE(sim->Send("felt flash E01010"));
  EXPECT_TRUE(sim::WaitFor([&] { return identify() == 0; }));
  ASSERT_TRUE(sim->Send("felt flash 1E6E32"));
  EXPECT_TRUE(sim::WaitFor([&] { return identify() == 96; }));
  // Covered at the probe point by another program's window.
  auto cover = StartSim("plain", "", "move table 0 0 300 200");
  ASSERT_TRUE(cover);
  ASSERT_TRUE(cover->Send("raise table"));
  EXPECT_TRUE(sim::WaitFor([&] { return identify() == 0; }));
  ctx.Windows.ClientWindow = 0;
}

TEST(IdentifyWin, OverlayAttachedByTitleWithTheTableHandle) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("party");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  EXPECT_FALSE(IsOverlayAttached(identifyEnv, table, 2));
  const std::string title = "TABLESAGE [" + std::to_string(ToWindowHandle(table)) + "]";
  ASSERT_TRUE(sim->Send("window overlay class=TablesimPlain title=\"" + title + "\" x=0 y=0 w=60 h=40"));
  EXPECT_TRUE(IsOverlayAttached(identifyEnv, table, 2));
  // Another table's overlay does not count.
  auto other = StartSim("party");
  ASSERT_TRUE(other);
  EXPECT_FALSE(IsOverlayAttached(identifyEnv, other->Window("table"), 2));
  // Room 69: the overlay names the pane's top-level window.
  auto bodog = StartSim("bodog-table");
  ASSERT_TRUE(bodog);
  const std::string t69 = "Tablesage [" + std::to_string(ToWindowHandle(bodog->Window("table"))) + "]";
  ASSERT_TRUE(bodog->Send("window overlay class=TablesimPlain title=\"" + t69 + "\" x=0 y=0 w=60 h=40"));
  EXPECT_TRUE(IsOverlayAttached(identifyEnv, bodog->Window("pane"), 69));
  // So does the Carbon family's Flash pane.
  auto carbon = StartSim("carbon");
  ASSERT_TRUE(carbon);
  EXPECT_FALSE(IsOverlayAttached(identifyEnv, carbon->Window("flash"), 96));
  const std::string t96 = "TABLESAGE [" + std::to_string(ToWindowHandle(carbon->Window("table"))) + "]";
  ASSERT_TRUE(carbon->Send("window overlay class=TablesimPlain title=\"" + t96 + "\" x=0 y=0 w=60 h=40"));
  EXPECT_TRUE(IsOverlayAttached(identifyEnv, carbon->Window("flash"), 96));
  EXPECT_TRUE(IsOverlayAttached(identifyEnv, carbon->Window("flash"), 75));
}

// The real-money test of each family line on the table that identification
// found: the window's own title (for room 69 the pane's), the Pacific login
// window's edit control in the client's process, the dollar sign painted on
// the felt of rooms 12 and 83.
struct MoneyCase {
  const char* name;
  const char* profile;
  std::string exePath;
  const char* script;
  int16_t room;
  int16_t answer;
};

// The cases one case of the test checks in turn, as CaseGroup.
struct MoneyGroup {
  const char* name;
  std::vector<MoneyCase> cases;
};

constexpr char kPacificLogin[] =
    "reg \"software\\pacificpoker\\poker\\init\" REAL_USERNAME sz OakReal\n"
    "reg \"software\\pacificpoker\\poker\\init\" DEMO_USERNAME sz OakDemo\n"
    "window login class=888pokerClassName title=Login x=700 y=700 w=200 h=100\n"
    "window name parent=login class=Edit title=\" oakdemo \" x=5 y=5 w=150 h=20\n";

std::vector<MoneyGroup> RealMoneyCases() {
  return {
      {"RealMoneyTitles",
       {
           {"party", "party", "", "", 2, 1},
           {"pokers dollar in the title", "pokerstars", "", "", 4, 1},
           {"mainclient holdem real", "mainclient", "", "", 9, 1},
           {"ultimatebet dollar in the title", "ultimatebet", "", "", 8, 1},
           {"l1l1", "l1l1", "", "", 151, 1},
       }},
      {"PlayMoneyTitles",
       {
           {"mppoker play money", "mppoker", "", "title table \"Oak Lane - Hold'em NL (Play Money)\"", 6, 0},
           {"ongame play", "pokerroom", "", "title table \"Oak Lane (Play) - Texas Hold'em\"", 7, 0},
           {"room 69 judged by its pane's title", "bodog-table", "", "title pane \"Play Oak Lane\"", 69, 0},
           {"client.exe holdem play", "blank-class", "", "title table \"Holdem Play Oak Lane\"", 201, 0},
           {"cake play money", "cake", "", "title table \"Oak Lane - NL Hold'em (Play Money)\"", 87, 0},
       }},
      {"FunAndPracticeTitles",
       {
           {"casino fun", "casino", "", "title table \"Oak Lane (Texas Hold'em) (Fun)\"", 81, 0},
           {"poker.exe fun", "poker-exe", "", "title table \"Oak Lane [Fun] - Hold'em\"", 16, 0},
           {"paradise practice", "poker-exe", OwnPath("Paradise Poker\\Poker.exe"),
            "title table \"Oak Lane - Practice\"", 1, 0},
       }},
      {"DollarSignOnTheFelt",
       {
           {"champs dollar sign", "champs", "", "", 83, 1},
           {"betfair dollar sign", "champs", OwnPath("Betfair\\PokerChamps.exe"), "", 12, 1},
           {"champs without a dollar sign: plain felt", "champs", "", "clear table dollar", 83, 0},
       }},
      {"PacificLoginAndRoomsThatCannotTell",
       {
           {"pacific login shows the play-money name", "pacific", "", kPacificLogin, 70, 0},
           {"game client cannot tell", "parbet", "", "", 23, -1},
           {"room 72 cannot tell", "pokerspace", "", "", 72, -1},
       }},
  };
}

// The cases of one group in order, one identification state for them all.
void RealMoneyAgainstSimulatedClients(const MoneyGroup& group) {
  ReadingContext ctx;
  Win32RealMoneyEnv money;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  for (const MoneyCase& c : group.cases) {
    SCOPED_TRACE(c.name);
    auto sim = StartSim(c.profile, c.exePath, c.script);
    ASSERT_TRUE(sim);
    WindowInfo info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
    ASSERT_EQ(IdentifyPokerRoom(ctx, identifyEnv, info).RoomId, c.room);
    EXPECT_EQ(IsRealMoneyTable(info.Title, c.room, info.hWnd, money, ctx.Glyphs), c.answer);
    if (std::string(c.script).find("reg ") != std::string::npos)
      sim->Send("regdel \"software\\pacificpoker\\poker\\init\"");
    sim->Close();
  }
}

// IdentifyWin.RealMoneyAgainstSimulatedClients_PlayMoneyTitles, ...
[[maybe_unused]] const bool kRealMoneyCases = test::RegisterCasePerRow(
    "IdentifyWin", "RealMoneyAgainstSimulatedClients", RealMoneyCases(), RealMoneyAgainstSimulatedClients);

// The Carbon family reads two points of the felt through the table's device
// context, the one identification handed over with the adopted table.
TEST(IdentifyWin, CarbonRealMoneyFromTheAdoptedTablesFelt) {
  ReadingContext ctx;
  Win32IdentifyEnv identifyEnv(ctx.Windows);
  auto sim = StartSim("carbon");
  ASSERT_TRUE(sim);
  Win32IdentifyEnv& env = identifyEnv;
  while (env.TakeAdoptedTable()) {
  }
  ctx.Windows.ClientWindow = 0;
  ASSERT_TRUE(sim->Send("raise table"));
  WindowInfo info;
  EXPECT_TRUE(sim::WaitFor([&] {
    info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
    return IdentifyPokerRoom(ctx, identifyEnv, info).RoomId == 96;
  }));
  const WindowDC adopted = env.TakeAdoptedTable();
  ASSERT_TRUE(adopted);
  const HWND w = adopted.Window();
  DcPixelSource table;
  table.SetDC(adopted.Get());
  const RoomRecord saved = ctx.Room;
  ctx.Room.RoomId = 96;
  ctx.Reader.TableDC = &table;
  Win32RealMoneyEnv money;
  const WindowHandle tableWindow = ToWindowHandle(w);
  EXPECT_EQ(IsRealMoneyTable(info.Title, 96, tableWindow, money, ctx.Glyphs, &ctx.Reader), 1) << "green felt";
  ASSERT_TRUE(sim->Send("felt flash 707070"));
  EXPECT_TRUE(sim::WaitFor([&] { return IsRealMoneyTable(info.Title, 96, tableWindow, money, ctx.Glyphs, &ctx.Reader) == 0; })) << "grey felt";
  ctx.Reader.TableDC = nullptr;
  ctx.Room = saved;
}

}  // namespace
}  // namespace ts
