// The window helpers, the executable path and the client finders against
// simulated clients running in another process.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/handles_win.h"
#include "platform/text1252.h"
#include "platform/text1252_win.h"
#include "reading/windows/client_finders_win.h"
#include "reading/windows/client_rules.h"
#include "reading/windows/exe_path_win.h"
#include "reading/windows/window_helpers_win.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;
using sim::WaitFor;


std::unique_ptr<SimClient> StartSim(const std::string& profile, const std::string& script = "") {
  SimClient::Options o;
  o.script = script;
  auto s = SimClient::Start(profile, o);
  EXPECT_TRUE(s) << SimClient::LastError();
  return s;
}

RECT RectOf(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

// A window of our own process standing in for the overlay (or any other
// program's window over the table).
// (A class of its own: a static control lets point queries through.)
const wchar_t* OwnClass() {
  static const wchar_t* name = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = L"TsCoverTestWindow";
    RegisterClassW(&wc);
    return L"TsCoverTestWindow";
  }();
  return name;
}

struct OwnWindow {
  UniqueWindow window;
  HWND h;
  OwnWindow(int x, int y, int w, int hh, bool topmost = true)
      : window(CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, OwnClass(), L"overlay", WS_POPUP | WS_VISIBLE, x, y, w,
                               hh, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)),
        h(window.Get()) {}
};

// --- Window information, titles, parents ------------------------------------

TEST(WindowInfoWin, SizesClassTitleAndProcessOfABlankClassTable) {
  auto sim = StartSim("blank-class");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  ASSERT_TRUE(t);
  const RECT r = RectOf(t);
  const WindowInfo info = GetWindowInfo(ToWindowHandle(t));
  EXPECT_EQ(info.hWnd, ToWindowHandle(t));
  EXPECT_EQ(info.ClassName, " ");
  EXPECT_EQ(info.Title, "Oak Lane - $1/$2 NL Hold'em");
  EXPECT_EQ(info.Left, 10);
  EXPECT_EQ(info.Top, 20);
  EXPECT_EQ(info.Width, r.right - r.left + 1);
  EXPECT_EQ(info.Width, 801);
  EXPECT_EQ(info.Height, 601);
  EXPECT_EQ(info.ProcessId, sim->ProcessId());
  EXPECT_EQ(UCase(info.ExePath), UCase(sim->ExePath()));
}

// The executable path kept from an earlier snapshot serves the same window of
// the same process; any other window or process is looked up afresh. The
// follower's snapshot reads the rectangle only.
TEST(WindowInfoWin, KeptProcessServesItsOwnWindowOnly) {
  auto sim = StartSim("blank-class");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  ASSERT_TRUE(t);
  KnownProcess known;
  const WindowInfo first = GetWindowInfo(ToWindowHandle(t), known);
  EXPECT_EQ(UCase(first.ExePath), UCase(sim->ExePath()));
  EXPECT_EQ(known.Window, ToWindowHandle(t));
  EXPECT_EQ(known.ProcessId, sim->ProcessId());
  EXPECT_EQ(known.ExePath, first.ExePath);

  struct Case { WindowHandle window; uint32_t pid; bool kept; };
  const Case cases[] = {{ToWindowHandle(t), sim->ProcessId(), true},
                        {ToWindowHandle(t) + 4, sim->ProcessId(), false},
                        {ToWindowHandle(t), sim->ProcessId() + 4, false}};
  for (const auto& c : cases) {
    KnownProcess k{c.window, c.pid, "C:\\KEPT.EXE"};
    const WindowInfo info = GetWindowInfo(ToWindowHandle(t), k);
    EXPECT_EQ(info.ProcessId, sim->ProcessId());
    EXPECT_EQ(UCase(info.ExePath), c.kept ? "C:\\KEPT.EXE" : UCase(sim->ExePath()));
    EXPECT_EQ(k.Window, ToWindowHandle(t));
  }

  const WindowInfo place = GetWindowPlace(ToWindowHandle(t));
  EXPECT_EQ(place.hWnd, ToWindowHandle(t));
  EXPECT_EQ(place.Left, first.Left);
  EXPECT_EQ(place.Top, first.Top);
  EXPECT_EQ(place.Width, first.Width);
  EXPECT_EQ(place.Height, first.Height);
  EXPECT_EQ(place.ProcessId, 0u);
  EXPECT_EQ(place.Title, "");
  ASSERT_TRUE(sim->Send("destroy table"));
  EXPECT_EQ(GetWindowPlace(ToWindowHandle(t)).hWnd, 0u);
}

TEST(WindowInfoWin, UnrelatedClassGetsNoProcessEvenWithATableTitle) {
  auto sim = StartSim("plain");
  ASSERT_TRUE(sim);
  const WindowInfo info = GetWindowInfo(ToWindowHandle(sim->Window("table")));
  EXPECT_EQ(info.ClassName, "TablesimPlain");
  EXPECT_EQ(info.Title, "Oak Lane - $1/$2 NL Hold'em");
  EXPECT_EQ(info.ProcessId, 0u);
  EXPECT_EQ(info.ExePath, "");
}

TEST(WindowInfoWin, GoneWindowGivesTheEmptyRecord) {
  auto sim = StartSim("plain");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  ASSERT_TRUE(sim->Send("destroy table"));
  const WindowInfo info = GetWindowInfo(ToWindowHandle(t));
  EXPECT_EQ(info.hWnd, 0u);
  EXPECT_EQ(info.Title, "");
  EXPECT_EQ(info.Width, 0);
  EXPECT_EQ(GetWindowTitle(ToWindowHandle(t)), "");
  EXPECT_EQ(GetWindowShowState(ToWindowHandle(t)), -1);
  EXPECT_FALSE(IsStyleVisible(ToWindowHandle(t)));
  EXPECT_EQ(GetWindowInfo(0).hWnd, 0u);
}

TEST(WindowInfoWin, TitlesAreCutAt259Characters) {
  auto sim = StartSim("plain");
  ASSERT_TRUE(sim);
  const std::string longTitle(300, 'x');
  ASSERT_TRUE(sim->Send("title table \"" + longTitle + "\""));
  EXPECT_EQ(GetWindowTitle(ToWindowHandle(sim->Window("table"))), std::string(259, 'x'));
  // A control's text comes whole through the message road.
  EXPECT_EQ(GetControlText(ToWindowHandle(sim->Window("table"))), longTitle);
}

TEST(WindowParents, TopLevelWindowOfControlsAndDeepChains) {
  std::string chain = "window n1 x=300 y=300 w=300 h=300\n";
  for (int i = 2; i <= 13; ++i)
    chain += "window n" + std::to_string(i) + " parent=n" + std::to_string(i - 1) + " w=50 h=50\n";
  auto sim = StartSim("bodog-lobby", chain);
  ASSERT_TRUE(sim);
  HWND lobby = sim->Window("lobby");
  EXPECT_EQ(GetTopLevelWindow(ToWindowHandle(sim->Window("seat3"))), ToWindowHandle(lobby));
  EXPECT_EQ(GetTopLevelWindow(ToWindowHandle(lobby)), ToWindowHandle(lobby));
  EXPECT_EQ(GetTopLevelWindow(0), 0u);
  // n13 lies 12 levels below n1: ten steps up reach n3, not the top.
  EXPECT_EQ(GetTopLevelWindow(ToWindowHandle(sim->Window("n13"))), ToWindowHandle(sim->Window("n3")));
  EXPECT_EQ(GetTopLevelWindow(ToWindowHandle(sim->Window("n11"))), ToWindowHandle(sim->Window("n1")));
}

TEST(WindowStyles, VisibleAndDisabledBitsOfControls) {
  auto sim = StartSim("bodog-lobby", "hide seat1\ndisable seat2\nhide seat4\ndisable seat4\n");
  ASSERT_TRUE(sim);
  struct Case {
    const char* name;
    bool visible, disabled;
  } cases[] = {{"seat1", false, false}, {"seat2", true, true}, {"seat3", true, false},
               {"seat4", false, true}};
  for (const Case& c : cases) {
    const WindowHandle w = ToWindowHandle(sim->Window(c.name));
    EXPECT_EQ(IsStyleVisible(w), c.visible) << c.name;
    EXPECT_EQ(IsStyleDisabled(w), c.disabled) << c.name;
  }
  EXPECT_FALSE(IsStyleVisible(0));
  EXPECT_FALSE(IsStyleDisabled(0));
}

TEST(WindowShowState, NormalMinimisedMaximised) {
  auto sim = StartSim("plain");
  ASSERT_TRUE(sim);
  const WindowHandle t = ToWindowHandle(sim->Window("table"));
  // Read from the style, the state is the one the window's placement tells.
  auto placed = [&] {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    return GetWindowPlacement(ToHwnd(t), &wp) ? ShowStateFromShowCmd(static_cast<long>(wp.showCmd)) : -2;
  };
  EXPECT_EQ(GetWindowShowState(t), 0);
  EXPECT_EQ(placed(), 0);
  ASSERT_TRUE(sim->Send("minimize table"));
  EXPECT_TRUE(WaitFor([&] { return GetWindowShowState(t) == 1; }));
  EXPECT_EQ(placed(), 1);
  ASSERT_TRUE(sim->Send("maximize table"));
  EXPECT_TRUE(WaitFor([&] { return GetWindowShowState(t) == 2; }));
  EXPECT_EQ(placed(), 2);
  ASSERT_TRUE(sim->Send("restore table"));
  EXPECT_TRUE(WaitFor([&] { return GetWindowShowState(t) == 0; }));
  EXPECT_EQ(placed(), 0);
}

TEST(ControlText, ReadAcrossProcessesAndEmptyFromAHungClient) {
  auto sim = StartSim("parbet");
  ASSERT_TRUE(sim);
  const WindowHandle seat = ToWindowHandle(sim->Window("seat4"));
  EXPECT_EQ(GetControlText(seat), "Seat 4");
  ASSERT_TRUE(sim->Send("title seat4 \"\""));
  EXPECT_EQ(GetControlText(seat), "");
  ASSERT_TRUE(sim->Send("title seat4 \"Call $0.50\""));
  EXPECT_EQ(GetControlText(seat), "Call $0.50");
  EXPECT_EQ(GetControlText(0), "");
  // A client that does not answer in time gives "", not its text late (the
  // plain message would wait and then give "Seat 4").
  ASSERT_TRUE(sim->Send("title seat4 \"Seat 4\""));
  // The hang lasts until the test ends it, so the text is asked during it
  // however slow the machine.
  ASSERT_TRUE(sim->Send("hang 120000"));
  ASSERT_TRUE(sim->WaitUntilHanging());
  EXPECT_EQ(GetControlText(seat), "");
  EXPECT_TRUE(sim->Hanging());
  ASSERT_TRUE(sim->EndHang());
  ASSERT_TRUE(WaitFor([&] { return GetControlText(seat) == "Seat 4"; }));
  // (Wine answers the time-out only once the client reads its queue again,
  // so how soon the text is given up is not measured here.)
}

TEST(WindowPoints, WindowParentAndTopLevelAtAPoint) {
  WindowState state;
  auto sim = StartSim("bodog-lobby");
  ASSERT_TRUE(sim);
  HWND lobby = sim->Window("lobby"), pane = sim->Window("pane"), seat3 = sim->Window("seat3");
  RECT b = RectOf(seat3);
  const int x = b.left + 5, y = b.top + 5;
  EXPECT_EQ(WindowFromXY(x, y), ToWindowHandle(seat3));
  EXPECT_EQ(TopLevelWindowFromPoint(x, y), ToWindowHandle(lobby));
  state.ClientWindow = 0;
  EXPECT_EQ(WindowOrParentFromPoint(state, x, y), ToWindowHandle(pane));
  EXPECT_EQ(state.ClientWindow, ToWindowHandle(seat3));
  // A point of the pane itself gives the lobby, and the pane is kept.
  RECT p = RectOf(pane);
  EXPECT_EQ(WindowOrParentFromPoint(state, p.left + 200, p.top + 250), ToWindowHandle(lobby));
  EXPECT_EQ(state.ClientWindow, ToWindowHandle(pane));
  // Another window over the table wins the point.
  OwnWindow over(x - 2, y - 2, 20, 20);
  EXPECT_EQ(WindowFromXY(x, y), ToWindowHandle(over.h));
  EXPECT_EQ(WindowOrParentFromPoint(state, x, y), ToWindowHandle(over.h));
  EXPECT_EQ(state.ClientWindow, ToWindowHandle(over.h));
}

// --- Covered-table test ----------------------------------------------------------

TableLayout SmallLayout() {
  TableLayout l;
  for (int s = 0; s <= 10; ++s) {
    for (int c = 1; c <= 5; ++c) l.CardPos[s][c] = {100 + 20 * c, 150 + 10 * s};
    l.SeatPos[s] = {300 + 20 * s, 120};
    l.ButtonPos[s] = {300 + 20 * s, 200};
  }
  return l;
}

TEST(TableCovered, SeatPointsAndGridCodes) {
  WindowState state;
  auto sim = StartSim("pokerstars", "move table 100 80 700 500\nwindow chatbox class=Button parent=table x=5 y=5 w=40 h=20");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  const TableLayout layout = SmallLayout();
  CoverRoomFacts room;
  room.roomId = 4;
  room.seatCount = 6;
  room.mySeat = 2;
  POINT c{0, 0};
  ClientToScreen(t, &c);
  EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), true, room, layout, 0), CoverResult::Clear);
  EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), false, room, layout, 0), CoverResult::Clear);
  {
    // The overlay over seat 3's point (client - (3, 29) + (360, 120)).
    OwnWindow overlay(c.x - 3 + 355, c.y - 29 + 115, 12, 12);
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), true, room, layout, ToWindowHandle(overlay.h)),
              CoverResult::Overlay);
    // Someone else's window there: 1.
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), true, room, layout, 0), CoverResult::OtherWindow);
    // Room 4 with four seats does not look at seat 3's... it does; with two
    // seats the point is never tested.
    CoverRoomFacts two = room;
    two.seatCount = 2;
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), true, two, layout, ToWindowHandle(overlay.h)),
              CoverResult::Clear);
  }
  {
    // The grid starts 100 pixels into the table.
    OwnWindow overlay(c.x - 3 + 95, c.y - 29 + 95, 20, 20);
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), false, room, layout, ToWindowHandle(overlay.h)),
              CoverResult::Overlay);
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), false, room, layout, 0), CoverResult::OtherWindow);
  }
  // A table partly off the screen's top-left has no window at some points.
  ASSERT_TRUE(sim->Send("move table -400 -300"));
  ASSERT_TRUE(WaitFor([&] { return RectOf(t).left == -400; }));
  const CoverResult offScreen = CheckTableCovered(state, ToWindowHandle(t), false, room, layout, 0);
  EXPECT_TRUE(offScreen == CoverResult::NoWindow || offScreen == CoverResult::OtherWindow)
      << static_cast<int>(offScreen);
  ASSERT_TRUE(sim->Send("destroy table"));
  EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), false, room, layout, 0), CoverResult::Unreadable);
  EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(t), true, room, layout, 0), CoverResult::Unreadable);
}

TEST(TableCovered, Room69GridInTheLobby) {
  WindowState state;
  // A second pane beside the table pane, in the lobby.
  auto sim = StartSim("bodog-lobby", "move pane 10 10 500 300\n"
                                     "window other -dialog parent=lobby title=Chat x=520 y=10 w=300 h=300");
  ASSERT_TRUE(sim);
  HWND pane = sim->Window("pane"), lobby = sim->Window("lobby");
  CoverRoomFacts room;
  room.roomId = 69;
  room.gameClient = true;
  const TableLayout layout = SmallLayout();
  EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(pane), false, room, layout, 0), CoverResult::Clear);
  // The grid runs to right - 220: widen the pane's grid into the sibling.
  ASSERT_TRUE(sim->Send("move pane 10 10 800 300"));
  ASSERT_TRUE(sim->Send("raise other"));
  ASSERT_TRUE(WaitFor([&] { return RectOf(pane).right - RectOf(pane).left == 800; }));
  // Siblings overlap now; whichever the window system puts on top decides.
  const CoverResult code = CheckTableCovered(state, ToWindowHandle(pane), false, room, layout, 0);
  EXPECT_TRUE(code == CoverResult::SiblingPane || code == CoverResult::Clear) << static_cast<int>(code);
  ASSERT_TRUE(sim->Send("move pane 10 10 500 300"));
  RECT p = RectOf(pane);
  {
    OwnWindow overlay(p.left + 15, p.top + 15, 20, 20);
    EXPECT_EQ(
        CheckTableCovered(state, ToWindowHandle(pane), false, room, layout, ToWindowHandle(overlay.h)),
        CoverResult::Clear);
    // An unrelated top-level window: 3.
    EXPECT_EQ(CheckTableCovered(state, ToWindowHandle(pane), false, room, layout, 0), CoverResult::NoWindow);
  }
  (void)lobby;
}

// --- Holding the table size ----------------------------------------------------------

TEST(ResizeTable, Room4ResizesOnceThenMaximisesIntoItsCap) {
  auto sim = StartSim("pokerstars");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  OwnWindow over(150, 120, 50, 50, false);  // over the table, not topmost
  SetWindowPos(over.h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  HWND foreground = GetForegroundWindow();
  // The client lays its table out before the maximise: the resize waits for it.
  const DWORD start = GetTickCount();
  ResizeTableWindow(4, ToWindowHandle(t));
  EXPECT_GE(GetTickCount() - start, 750u);
  // Maximised into the client's cap: 800 x 580.
  ASSERT_TRUE(WaitFor([&] {
    RECT r = RectOf(t);
    return r.right - r.left == 800 && r.bottom - r.top == 580;
  }));
  EXPECT_TRUE(WaitFor([&] { return GetWindowShowState(ToWindowHandle(t)) == 2; }));
  // Held while it stays maximised: the next ticks leave it alone, also at
  // another size. A tick that acted would ask for 800 x 580 again.
  ASSERT_TRUE(sim->Send("move table 100 80 700 500"));
  ASSERT_TRUE(WaitFor([&] {
    RECT r = RectOf(t);
    return r.right - r.left == 700 && r.bottom - r.top == 500;
  }));
  ASSERT_EQ(GetWindowShowState(ToWindowHandle(t)), 2);
  for (int i = 0; i < 5; ++i) ResizeTableWindow(4, ToWindowHandle(t));
  // A resize asked of the client's thread without waiting is handled before
  // a message sent to it afterwards.
  DWORD_PTR ignored = 0;
  ASSERT_TRUE(SendMessageTimeoutW(t, WM_NULL, 0, 0, SMTO_NORMAL, test::kEventWaitMs, &ignored));
  const RECT held = RectOf(t);
  EXPECT_EQ(held.right - held.left, 700);
  EXPECT_EQ(held.bottom - held.top, 500);
  EXPECT_EQ(GetWindowShowState(ToWindowHandle(t)), 2);
  (void)foreground;
}

TEST(ResizeTable, HoldsSizeWithoutRaisingOrActivating) {
  auto sim = StartSim("party", "move table 60 60 700 600");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  OwnWindow over(100, 100, 40, 40, false);
  SetWindowPos(over.h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetForegroundWindow(over.h);
  const HWND foreground = GetForegroundWindow();
  ResizeTableWindow(2, ToWindowHandle(sim->Window("chat")));  // climbs to the table window
  ASSERT_TRUE(WaitFor([&] {
    RECT r = RectOf(t);
    return r.left == 60 && r.top == 60 && r.right - r.left == 796 && r.bottom - r.top == 669;
  }));
  EXPECT_EQ(WindowFromXY(110, 110), ToWindowHandle(over.h));  // still over the table
  EXPECT_EQ(GetForegroundWindow(), foreground);
  // Rooms without a reading size are left alone.
  ASSERT_TRUE(sim->Send("move table 60 60 700 600"));
  ResizeTableWindow(3, ToWindowHandle(t));
  Sleep(200);
  EXPECT_EQ(RectOf(t).right - RectOf(t).left, 700);
}

TEST(ResizeTable, Room70GoesToTheCornerAndMinimisedIsLeftAlone) {
  auto sim = StartSim("pacific");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("table");
  ResizeTableWindow(70, ToWindowHandle(t));
  ASSERT_TRUE(WaitFor([&] {
    RECT r = RectOf(t);
    return r.left == 0 && r.top == 0 && r.right == 840 && r.bottom == 574;
  }));
  ASSERT_TRUE(sim->Send("move table 50 50"));
  ASSERT_TRUE(WaitFor([&] { return RectOf(t).left == 50; }));
  ResizeTableWindow(70, ToWindowHandle(t));
  EXPECT_TRUE(WaitFor([&] { return RectOf(t).left == 0 && RectOf(t).top == 0; }));
  // Minimised (the rectangle lies at negative coordinates): the main
  // program leaves it; the watcher's copy still acts.
  ASSERT_TRUE(sim->Send("minimize table"));
  ASSERT_TRUE(WaitFor([&] { return GetWindowShowState(ToWindowHandle(t)) == 1; }));
  const RECT minimised = RectOf(t);
  if (minimised.left < 0 || minimised.top < 0) {
    ResizeTableWindow(70, ToWindowHandle(t));
    Sleep(200);
    EXPECT_EQ(RectOf(t).left, minimised.left);
  }
}

TEST(EnsureDefaultSize, AsksOnlyWhenNeededAndResizesWhenAllowed) {
  // Room 4's client caps its maximise at its window size; its client area
  // is 792 x 546 at 800 x 580 outer only when the frame allows, so the cap
  // is set from a client-sized window.
  auto sim = StartSim("plain", "window sized class=TablesimSized -client x=200 y=100 w=792 h=546\n");
  ASSERT_TRUE(sim);
  HWND t = sim->Window("sized");
  int asked = 0, told = 0;
  ResizeDialog yes{[&] { return ++asked, true; }, [] {}, [&] { ++told; }};
  ResizeDialog no{[&] { return ++asked, false; }, [] {}, [&] { ++told; }};
  EXPECT_FALSE(EnsureDefaultTableSize(ToWindowHandle(t), yes));
  EXPECT_EQ(asked, 0);
  // Off its size: declined leaves it alone.
  const RECT at = RectOf(t);
  const int frameW = (at.right - at.left) - 792, frameH = (at.bottom - at.top) - 546;
  ASSERT_TRUE(sim->Send("move sized 200 100 " + std::to_string(700 + frameW) + " " +
                        std::to_string(500 + frameH)));
  EXPECT_TRUE(EnsureDefaultTableSize(ToWindowHandle(t), no));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(told, 0);
  // A client whose maximise keeps its size: accepted and fitted.
  std::string cap = "window capped class=TablesimCapped x=250 y=120 w=" + std::to_string(700 + frameW) +
                    " h=" + std::to_string(500 + frameH) + " maxw=" + std::to_string(792 + frameW) +
                    " maxh=" + std::to_string(546 + frameH);
  ASSERT_TRUE(sim->Send(cap));
  HWND capped = sim->Window("capped");
  EXPECT_FALSE(EnsureDefaultTableSize(ToWindowHandle(capped), yes));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(told, 0);
  RECT cr;
  GetClientRect(capped, &cr);
  EXPECT_EQ(cr.right, 792);
  EXPECT_EQ(cr.bottom, 546);
  // A client whose maximise gives another size: told, and true.
  ASSERT_TRUE(sim->Send("window small class=TablesimSmall x=300 y=150 w=500 h=400 maxw=600 maxh=450"));
  EXPECT_TRUE(EnsureDefaultTableSize(ToWindowHandle(sim->Window("small")), yes));
  EXPECT_EQ(told, 1);
}

// --- Executable path ---------------------------------------------------------------------

TEST(ExePath, ModulesAndSnapshotOfTheCopiedClient) {
  auto sim = StartSim("pokerstars");
  ASSERT_TRUE(sim);
  EXPECT_TRUE(IsWindowsNT());
  EXPECT_EQ(UCase(GetEXEPathFromProcessID(sim->ProcessId())), UCase(sim->ExePath()));
  EXPECT_EQ(UCase(GetEXEPathByModules(sim->ProcessId())), UCase(sim->ExePath()));
  // The snapshot stores what the system keeps for the process: at least the
  // program file's name.
  const std::string snap = UCase(GetEXEPathBySnapshot(sim->ProcessId()));
  EXPECT_NE(snap, "");
  EXPECT_TRUE(UCase(sim->ExePath()).ends_with(snap.substr(snap.find_last_of('\\') + 1))) << snap;
  const DWORD pid = sim->ProcessId();
  sim->Close();
  for (uint32_t gone : {0u, static_cast<uint32_t>(pid)}) {
    EXPECT_EQ(GetEXEPathByModules(gone), "") << gone;
    EXPECT_EQ(GetEXEPathBySnapshot(gone), "") << gone;
  }
}

// A client installed under a folder whose name has no code page 1252 form
// ("Тест"), started by its 8.3 path as launchers do: its path is read wide
// and in its long form, so the folder naming the room is still there.
TEST(ExePath, ClientInAFolderOutside1252StartedByItsShortPath) {
  wchar_t temp[MAX_PATH];
  const DWORD n = GetTempPathW(MAX_PATH, temp);
  const std::wstring top = std::wstring(temp, n) + L"\x0422\x0435\x0441\x0442" + std::to_wstring(GetCurrentProcessId());
  const std::wstring dir = top + L"\\Ladbrokes Poker Client";
  const std::wstring exe = dir + L"\\MPPoker.exe";
  struct RemoveFolders {
    const std::wstring &exe, &dir, &top;
    ~RemoveFolders() {
      DeleteFileW(exe.c_str());
      RemoveDirectoryW(dir.c_str());
      RemoveDirectoryW(top.c_str());
    }
  } removeFolders{exe, dir, top};
  ASSERT_TRUE(CreateDirectoryW(top.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(dir.c_str(), nullptr));
  // The file must be there before the system gives it a short name.
  ASSERT_TRUE(UniqueFileHandle(
      CreateFileW(exe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)));
  wchar_t shortExe[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameW(exe.c_str(), shortExe, MAX_PATH), 0u);
  const std::string shortPath = Narrow1252(shortExe);
  ASSERT_EQ(Widen1252(shortPath), std::wstring(shortExe)) << "the short path has no code page 1252 form";
  // The client is read once it is up, as every simulated client is: a client
  // ended in the middle of its start-up can leave behind a Wine process it
  // was starting.
  SimClient::Options options;
  options.exePath = shortPath;
  auto sim = SimClient::Start("mppoker", options);
  ASSERT_TRUE(sim) << SimClient::LastError();
  const std::string path = GetEXEPathFromProcessID(sim->ProcessId());
  EXPECT_EQ(UCase(path), UCase(Narrow1252(exe)));
  EXPECT_NE(UCase(path).find("\\LADBROKES POKER CLIENT\\MPPOKER.EXE"), std::string::npos) << path;
}

// --- Client window finders --------------------------------------------------------------

TEST(BodogFinders, LobbyPaneAndSeparateWindow) {
  WindowState state;
  auto sim = StartSim("bodog-lobby");
  ASSERT_TRUE(sim);
  HWND lobby = sim->Window("lobby"), pane = sim->Window("pane");
  EXPECT_EQ(FindBodogLobby(state), ToWindowHandle(lobby));
  state.BodogSeparateWindow = true;
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(sim->Window("seat1"))), ToWindowHandle(pane));
  EXPECT_FALSE(state.BodogSeparateWindow);  // the lobby holds the table
  state.BodogSeparateWindow = true;
  EXPECT_EQ(FindBodogTablePane(state, 0), ToWindowHandle(pane));  // by the lobby; the flag stays
  EXPECT_TRUE(state.BodogSeparateWindow);
  // The lobby title in another case still is the lobby.
  ASSERT_TRUE(sim->Send("title lobby \"bodog poker\""));
  state.BodogSeparateWindow = true;
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(pane)), ToWindowHandle(pane));
  EXPECT_FALSE(state.BodogSeparateWindow);

  auto own = StartSim("bodog-table");
  ASSERT_TRUE(own);
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(own->Window("seat2"))),
            ToWindowHandle(own->Window("pane")));
  EXPECT_TRUE(state.BodogSeparateWindow);
}

TEST(BodogFinders, PaneWidthVisibilityAndTitle) {
  WindowState state;
  auto sim = StartSim("bodog-lobby",
                      "window narrow -dialog parent=lobby title=Narrow x=0 y=0 w=500 h=100\n");
  ASSERT_TRUE(sim);
  HWND lobby = sim->Window("lobby");
  // The first qualifying pane in the children's order.
  const WindowHandle found = FindBodogTablePane(state, ToWindowHandle(lobby));
  EXPECT_EQ(found, ToWindowHandle(sim->Window("pane")));
  ASSERT_TRUE(sim->Send("hide pane"));
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(lobby)), 0u);  // 500 wide is not a table
  ASSERT_TRUE(sim->Send("move narrow 0 0 501 100"));
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(lobby)), ToWindowHandle(sim->Window("narrow")));
  ASSERT_TRUE(sim->Send("title narrow \"\""));
  EXPECT_EQ(FindBodogTablePane(state, ToWindowHandle(lobby)), 0u);
}

TEST(BodogFinders, LobbyHandleKeptOnlyWhileItIsTheLobby) {
  WindowState state;
  auto sim = StartSim("bodog-lobby");
  ASSERT_TRUE(sim);
  HWND lobby = sim->Window("lobby");
  EXPECT_EQ(FindBodogLobby(state), ToWindowHandle(lobby));
  // Hidden: dropped, and found again by class and title (a hidden lobby is
  // still the lobby window).
  ASSERT_TRUE(sim->Send("hide lobby"));
  EXPECT_EQ(FindBodogLobby(state), ToWindowHandle(lobby));
  ASSERT_TRUE(sim->Send("show lobby"));
  // Renamed: no longer the lobby.
  ASSERT_TRUE(sim->Send("title lobby \"Cashier\""));
  EXPECT_EQ(FindBodogLobby(state), 0u);
  ASSERT_TRUE(sim->Send("title lobby \"Bodog Poker\""));
  EXPECT_EQ(FindBodogLobby(state), ToWindowHandle(lobby));
  ASSERT_TRUE(sim->Send("destroy lobby"));
  EXPECT_EQ(FindBodogLobby(state), 0u);
}

TEST(BodogFinders, SeatButtonCounts) {
  auto sim = StartSim("bodog-lobby");
  ASSERT_TRUE(sim);
  const WindowHandle pane = ToWindowHandle(sim->Window("pane"));
  EXPECT_EQ(CountBodogSeatButtons(pane), 9);
  ASSERT_TRUE(sim->Send("disable seat9"));
  EXPECT_EQ(CountBodogSeatButtons(pane), 9);  // disabled but visible
  ASSERT_TRUE(sim->Send("enable seat9\nhide seat9"));
  EXPECT_EQ(CountBodogSeatButtons(pane), 9);  // hidden but enabled
  ASSERT_TRUE(sim->Send("disable seat9"));
  EXPECT_EQ(CountBodogSeatButtons(pane), 8);  // both: skipped
  EXPECT_EQ(CountBodogSeatButtons(ToWindowHandle(sim->Window("lobby"))), 0);  // direct children only
  EXPECT_EQ(CountBodogSeatButtons(0), 0);
  // Seat buttons of the client's width: 99 for room 69.
  EXPECT_EQ(SeatButtonsTableSize(pane, 69), 9);
  EXPECT_EQ(SeatButtonsTableSize(pane, 23), 0);
  EXPECT_EQ(SeatButtonsTableSize(pane, 10), 0);
}

TEST(GameClientFinders, SeatButtonsTableSizeAndTitleBarStatic) {
  auto sim = StartSim("parbet");
  ASSERT_TRUE(sim);
  const WindowHandle t = ToWindowHandle(sim->Window("table"));
  for (int16_t room : {23, 71, 72}) EXPECT_EQ(SeatButtonsTableSize(t, room), 6) << room;
  EXPECT_EQ(SeatButtonsTableSize(t, 69), 0);  // 95 wide, not 99
  EXPECT_FALSE(HasTitleBarStatic(t));          // 120 wide
  ASSERT_TRUE(sim->Send("move titlebar 0 0 144 18"));
  EXPECT_TRUE(HasTitleBarStatic(t));
  // Only seat 1 left at the right width: never an answer of 1.
  ASSERT_TRUE(sim->Send("move seat6 0 0 90 20\nmove seat5 0 0 90 20\nmove seat4 0 0 90 20\n"
                        "move seat3 0 0 90 20\nmove seat2 0 0 90 20"));
  EXPECT_EQ(SeatButtonsTableSize(t, 23), 0);
}

TEST(FlashFinder, PaneAtTheEndOfTheChainAndTheName) {
  WindowState state;
  auto sim = StartSim("carbon");
  ASSERT_TRUE(sim);
  const WindowHandle flash = ToWindowHandle(sim->Window("flash"));
  state.CarbonTableName = "";
  EXPECT_EQ(FindFlashTablePane(state, ToWindowHandle(sim->Window("middle")), false, 0), flash);
  EXPECT_EQ(state.CarbonTableName, "Oak Lane");
  EXPECT_EQ(FindFlashTablePane(state, flash, true, 12345), 12345u);  // simulator mode
  // A frame 799 wide gives no pane but still names the table.
  ASSERT_TRUE(sim->Send("move table 20 20 798 660\ntitle table \"CarbonPoker - Elm Row\""));
  state.CarbonTableName = "";
  EXPECT_EQ(FindFlashTablePane(state, flash, false, 0), 0u);
  EXPECT_EQ(state.CarbonTableName, "Elm Row");
  ASSERT_TRUE(sim->Send("move table 20 20 840 660\nhide outer"));
  EXPECT_EQ(FindFlashTablePane(state, flash, false, 0), 0u);
  ASSERT_TRUE(sim->Send("show outer\ntitle table \"CarbonPoker -\""));
  EXPECT_EQ(FindFlashTablePane(state, flash, false, 0), flash);
  EXPECT_EQ(state.CarbonTableName, "");
}

TEST(CarbonTables, EnumerationCountsTheTableWindows) {
  WindowState state;
  ClearCarbonTables(state);
  EnumCarbonTables(state);
  const size_t before = state.CarbonTableHandles.size();
  ClearCarbonTables(state);
  auto a = StartSim("carbon");
  auto b = StartSim("carbon");
  ASSERT_TRUE(a && b);
  EnumCarbonTables(state);
  EXPECT_EQ(state.CarbonTableHandles.size(), before + 2);
  ClearCarbonTables(state);
  EXPECT_TRUE(state.CarbonTableHandles.empty());
}

TEST(L1L1Lobby, FoundByClass) {
  auto sim = StartSim("l1l1");
  ASSERT_TRUE(sim);
  EXPECT_EQ(FindL1L1Lobby(), ToWindowHandle(sim->Window("lobby")));
  ASSERT_TRUE(sim->Send("destroy lobby\nwindow lobby2 class=l1l1.Pz x=0 y=0 w=50 h=50"));
  EXPECT_EQ(FindL1L1Lobby(), ToWindowHandle(sim->Window("lobby2")));
  ASSERT_TRUE(sim->Send("destroy lobby2"));
  EXPECT_EQ(FindL1L1Lobby(), 0u);  // the table's class L1L1.N1 is no lobby
}

// --- Client window geometry ----------------------------------------------------------------

TEST(BodogGeometryWin, FullSizeSittingSeatAndButtonOffsets) {
  auto sim = StartSim("bodog-lobby");
  ASSERT_TRUE(sim);
  HWND pane = sim->Window("pane");
  for (auto [w, full] : {std::pair{788, false}, {787, true}, {789, true}, {778, false}}) {
    ASSERT_TRUE(sim->Send("move pane 10 10 " + std::to_string(w) + " 560"));
    EXPECT_EQ(IsFullSizeBodogTable(ToWindowHandle(pane)), full) << w;
  }
  ASSERT_TRUE(sim->Send("move pane 10 10 800 560"));
  EXPECT_FALSE(IsFullSizeBodogTable(0));
  EXPECT_EQ(FindSittingSeat(ToWindowHandle(pane)), 3);  // the one button wider than 200
  // 9 seats, seated at the client's seat 3: our seat 5 is "Seat 3".
  EXPECT_EQ(BodogSeatToScreenSeat(ToWindowHandle(pane), 69, 9, 5), 3);
  EXPECT_EQ(BodogSeatToScreenSeat(ToWindowHandle(pane), 69, 9, 1), 8);
  EXPECT_EQ(BodogSeatToScreenSeat(ToWindowHandle(pane), 23, 9, 5), 0);
  const RECT pr = RectOf(pane);
  // Seat 6 is "Seat 4" at (100, 400) in the pane, 99 wide.
  EXPECT_EQ(BodogSeatButtonOffset(ToWindowHandle(pane), 69, 9, 6, false), (TablePoint{100, 400}));
  EXPECT_EQ(BodogSeatButtonOffset(ToWindowHandle(pane), 69, 9, 6, true), (TablePoint{0, 0}) );
  ASSERT_TRUE(sim->Send("move seat4 100 400 120 24"));
  EXPECT_EQ(BodogSeatButtonOffset(ToWindowHandle(pane), 69, 9, 6, true), (TablePoint{100, 400}));
  ASSERT_TRUE(sim->Send("hide seat4"));
  EXPECT_EQ(BodogSeatButtonOffset(ToWindowHandle(pane), 69, 9, 6, false), (TablePoint{0, 0}));
  EXPECT_EQ(BodogSeatButtonOffset(0, 69, 9, 6, false), (TablePoint{0, 0}));
  (void)pr;
}

TEST(ViewStyleWin, ReadFromTheClientsRegistryValue) {
  WindowState state;
  const char* key = "Software\\Full Tilt Poker\\TableView";
  auto sim = StartSim("fulltilt");  // writes ViewStyle 2
  ASSERT_TRUE(sim);
  state.FullTiltViewStyle = 0;
  ReadFullTiltViewStyle(state);
  EXPECT_EQ(state.FullTiltViewStyle, 2);
  ASSERT_TRUE(sim->Send(std::string("reg \"") + key + "\" ViewStyle sz 5"));
  ReadFullTiltViewStyle(state);
  EXPECT_EQ(state.FullTiltViewStyle, 5);
  ASSERT_TRUE(sim->Send(std::string("reg \"") + key + "\" ViewStyle sz \"\""));
  ReadFullTiltViewStyle(state);
  EXPECT_EQ(state.FullTiltViewStyle, 0);
  // The key without the value: the typed reader's failure reads as 0.
  state.FullTiltViewStyle = 7;
  ASSERT_TRUE(sim->Send(std::string("regdel \"") + key + "\" ViewStyle"));
  ReadFullTiltViewStyle(state);
  EXPECT_EQ(state.FullTiltViewStyle, 0);
  state.FullTiltViewStyle = 7;
  ASSERT_TRUE(sim->Send(std::string("regdel \"") + key + "\""));
  ReadFullTiltViewStyle(state);
  EXPECT_EQ(state.FullTiltViewStyle, 0);
}

TEST(ChatPane, SmallOnlyInANarrowTableWithALowChat) {
  auto sim = StartSim("party");
  ASSERT_TRUE(sim);
  const WindowHandle t = ToWindowHandle(sim->Window("table"));
  RECT c;
  GetClientRect(sim->Window("table"), &c);
  ASSERT_LT(c.right, 790);
  RECT e;
  GetClientRect(sim->Window("chat"), &e);
  ASSERT_LT(e.bottom, 59);
  EXPECT_TRUE(IsChatPaneSmall(t));
  ASSERT_TRUE(sim->Send("move chat 8 500 380 120"));
  EXPECT_FALSE(IsChatPaneSmall(t));
  ASSERT_TRUE(sim->Send("move chat 8 560 380 50\nmove table 30 30 900 669"));
  EXPECT_FALSE(IsChatPaneSmall(t));  // wide table
  EXPECT_FALSE(IsChatPaneSmall(0));
}

}  // namespace
}  // namespace ts
