// Tooltips read out of the simulated client in another process, the 9x road
// on a tooltip window of this process, the two clients' tooltip readers and
// table-size detection against simulated tables.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "reading/identify/identify.h"
#include "reading/core/rooms.h"
#include "reading/reading_context_win.h"
#include "reading/tooltips/table_seats_win.h"
#include "reading/tooltips/tooltip_readers_win.h"
#include "reading/tooltips/tooltips_win.h"
#include "reading/windows/window_helpers_win.h"
#include "services/language.h"
#include "tools/tablesim/driver_win.h"
#include "platform/handles_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {

using sim::SimClient;


// Starts a simulated client with a profile and an optional script. A failed start is reported with
// `SimClient::LastError` and returns null, so each test asserts on the result before using it.
std::unique_ptr<SimClient> StartSim(const std::string& profile, const std::string& script = "") {
  SimClient::Options o;
  o.script = script;
  auto s = SimClient::Start(profile, o);
  EXPECT_TRUE(s) << SimClient::LastError();
  return s;
}

// Uses a fresh `ToolTipReaderState` on every call, so nothing kept from an earlier reading affects
// the result.
std::vector<TooltipInfo> Read(HWND owner, bool allOfProcess = false) {
  ToolTipReaderState state;
  std::vector<TooltipInfo> list;
  ReadToolTips(list, ToWindowHandle(owner), allOfProcess, state);
  return list;
}

std::vector<std::string> Texts(const std::vector<TooltipInfo>& list) {
  std::vector<std::string> t;
  for (const auto& i : list) t.push_back(i.Text);
  return t;
}

// The tools of one tooltip window, in list order.
std::vector<TooltipInfo> Of(const std::vector<TooltipInfo>& list, HWND tip) {
  std::vector<TooltipInfo> out;
  for (const auto& i : list)
    if (i.TipHwnd == ToWindowHandle(tip)) out.push_back(i);
  return out;
}

// Longer than the 50 UTF-16 code units the NT road returns, so its cut shows.
const std::string k60 = "Main Pot: $1234567890123456789012345678901234567890 (rake)";

// Script lines take "tool <window> x y w h text", and the rectangle comes back as edges. Example:
// 10 20 100 30 gives Right 10+100 = 110 and Bottom 20+30 = 50, and -4 -3 10 10 gives Bottom -3+10
// = 7.
TEST(ReadToolTipsWin, ToolsOfTwoTooltipWindowsInOrder) {
  auto sim = StartSim("fulltilt",
                      "tooltip one owner=table\n"
                      "tool one 10 20 100 30 \"Seat 1 $2\"\n"
                      "tool one 300 40 50 20 \"" + k60 + "\"\n"
                      "tooltip two owner=table\n"
                      "tool two 5 6 7 8 \"a\"\n"
                      "tool two 15 16 17 18 \"Pot: \xA3" "5\"\n"
                      "tool two -4 -3 10 10 \"c\"\n");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table"), one = sim->Window("one"), two = sim->Window("two");
  const auto list = Read(table);
  ASSERT_EQ(list.size(), 5u);
  // Each window's tools lie together, in their index order.
  const bool oneFirst = list[0].TipHwnd == ToWindowHandle(one);
  const size_t firstCount = oneFirst ? 2 : 3;
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(list[i].TipHwnd, ToWindowHandle((i < firstCount) == oneFirst ? one : two)) << i;
  const auto a = Of(list, one), b = Of(list, two);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(a[0].Text, "Seat 1 $2");
  EXPECT_EQ(a[1].Text, k60.substr(0, 50));  // 50 UTF-16 code units come back
  // The non-ASCII byte in the script must survive the wide read and come back as the same byte.
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"a", "Pot: \xA3" "5", "c"}));
  EXPECT_EQ(a[0].Left, 10);
  EXPECT_EQ(a[0].Top, 20);
  EXPECT_EQ(a[0].Right, 110);
  EXPECT_EQ(a[0].Bottom, 50);
  EXPECT_EQ(b[2].Left, -4);
  EXPECT_EQ(b[2].Bottom, 7);
  for (const auto& t : list) {
    EXPECT_EQ(t.ProcessId, sim->ProcessId());
    EXPECT_EQ(t.ParentHwnd, ToWindowHandle(table));
  }
}

// The chat window owns its own tooltip window. Each owner sees only its own tool. With
// allOfProcess both tools come back, sorted first because the order of the windows is not fixed.
TEST(ReadToolTipsWin, OnlyTheOwnersTooltipsUnlessAllOfTheProcess) {
  auto sim = StartSim("fulltilt",
                      "window chat class=TablesimChat title=Chat x=10 y=10 w=200 h=100\n"
                      "tooltip mine owner=table\n"
                      "tool mine 10 20 100 30 \"mine\"\n"
                      "tooltip other owner=chat\n"
                      "tool other 10 20 100 30 \"other\"\n");
  ASSERT_TRUE(sim);
  EXPECT_EQ(Texts(Read(sim->Window("table"))), std::vector<std::string>{"mine"});
  EXPECT_EQ(Texts(Read(sim->Window("chat"))), std::vector<std::string>{"other"});
  auto all = Texts(Read(sim->Window("table"), true));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::string>{"mine", "other"}));
}

TEST(ReadToolTipsWin, NothingForWindowsWithoutTooltips) {
  auto sim = StartSim("fulltilt");
  ASSERT_TRUE(sim);
  ToolTipReaderState state;
  // The list starts with three entries to show that `ReadToolTips` empties it even when nothing
  // qualifies.
  std::vector<TooltipInfo> list(3);
  ReadToolTips(list, 0, false, state);  // window 0 before any other call
  EXPECT_TRUE(list.empty());
  // Even reading the whole process finds nothing, because this profile has no tooltip windows.
  ReadToolTips(list, ToWindowHandle(sim->Window("table")), true, state);
  EXPECT_TRUE(list.empty());
  // The owner's process id is kept with its window.
  EXPECT_EQ(state.Owner, ToWindowHandle(sim->Window("table")));
  EXPECT_EQ(state.OwnerProcessId, sim->ProcessId());
}

// A tool without text reads "", not the text of the tool before it.
TEST(ReadToolTipsWin, ToolWithoutText) {
  // `-notext` adds the tool with no text. Its entry must stay empty and not take over "Main Pot:
  // $40" from the tool before it.
  auto sim = StartSim("fulltilt",
                      "tooltip tips owner=table\n"
                      "tool tips 10 20 100 30 \"Main Pot: $40\"\n"
                      "tool tips 400 20 40 30 \"\" -notext\n"
                      "tool tips 500 20 40 30 \"$2\"\n");
  ASSERT_TRUE(sim);
  const auto list = Read(sim->Window("table"));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Main Pot: $40", "", "$2"}));
}

// The same state and list are reused across readings, so each reading must reflect tools that were
// added or removed in between.
TEST(ReadToolTipsWin, ToolsAddedAndRemovedWhileRunning) {
  auto sim = StartSim("fulltilt", "tooltip tips owner=table\ntool tips 10 20 100 30 \"first\"\n");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  ToolTipReaderState state;
  std::vector<TooltipInfo> list;
  ReadToolTips(list, ToWindowHandle(table), false, state);
  EXPECT_EQ(Texts(list), std::vector<std::string>{"first"});
  ASSERT_EQ(sim->Send("tool tips 30 40 50 60 second\ntool tips 70 80 90 100 third"), 1);
  ReadToolTips(list, ToWindowHandle(table), false, state);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"first", "second", "third"}));
  // Removing index 0 drops "first". The remaining tools keep their order.
  ASSERT_EQ(sim->Send("untool tips 0"), 1) << sim->Log();
  ReadToolTips(list, ToWindowHandle(table), false, state);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"second", "third"}));
  // A tooltip window created after the first readings must also be found. The texts are sorted
  // because window order is not fixed.
  ASSERT_EQ(sim->Send("tooltip late owner=table\ntool late 1 2 3 4 late"), 1);
  ReadToolTips(list, ToWindowHandle(table), false, state);
  auto texts = Texts(list);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"late", "second", "third"}));
}

// A client that does not answer: its tooltips count as not read, and the
// reading does not wait for it. The hang lasts until the test ends it, so a
// reading that waited for the client would return only after the hang.
TEST(ReadToolTipsWin, HungClientGivesNothingQuickly) {
  auto sim = StartSim("fulltilt", "tooltip tips owner=table\ntool tips 10 20 100 30 \"Main Pot: $4\"\n");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  // The client is set to hang for 120000 ms. The wait makes sure the hang has begun before the
  // reading starts.
  ASSERT_EQ(sim->Send("hang 120000"), 1);
  ASSERT_TRUE(sim->WaitUntilHanging());
  const auto list = Read(table);
  EXPECT_TRUE(sim->Hanging()) << "the reading waited until the client answered again";
  EXPECT_TRUE(list.empty());
  ASSERT_TRUE(sim->EndHang());
  // Once it answers again, its tools are read again.
  ASSERT_TRUE(sim::WaitFor([&] { return Read(table).size() == 1; }));
}

// --- The 9x road, on a tooltip window of this process --------------------------

struct OwnTooltip {
  // The tip is declared last: it goes first.
  UniqueWindow ownerWindow, tipWindow;
  // Raw handles for use in messages. The `UniqueWindow` members own the windows and destroy them.
  HWND owner = nullptr, tip = nullptr;
  // Registers the common-control classes so the tooltip class exists. The tooltip window is
  // created with the STATIC popup as its owner, which makes it one of that window's tooltips.
  OwnTooltip() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    ownerWindow.Reset(CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
    owner = ownerWindow.Get();
    tipWindow.Reset(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                                    GetModuleHandleA(nullptr), nullptr));
    tip = tipWindow.Get();
  }
  // Each tool gets a distinct, nonzero id of left + 1 and a 20 by 20 rectangle starting at (left,
  // 5). For left 40 that gives Left 40 and Bottom 25. The copy gives `lpszText` a writable buffer.
  // The result is true when `TTM_ADDTOOLA` reports success.
  bool Add(int left, const std::string& text) {
    TTTOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner;
    ti.uId = static_cast<UINT_PTR>(left + 1);
    ti.rect = {left, 5, left + 20, 25};
    std::string t = text;
    ti.lpszText = t.data();
    return SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
  }
};

TEST(ReadToolTipsWin, NinetyXRoadThroughSharedMappings) {
  OwnTooltip own;
  ASSERT_TRUE(own.tip);
  ASSERT_TRUE(own.Add(10, "Ann Bet = $1"));
  ASSERT_TRUE(own.Add(40, std::string(120, 'x')));
  ASSERT_TRUE(own.Add(70, std::string(70, 'y')));
  ToolTipReaderState state;
  // A platform whose check answers false sends the reading down the 9x road, through shared memory
  // mappings.
  ToolTipPlatform ninetyX{[] { return false; }};
  std::vector<TooltipInfo> list;
  ReadToolTips(list, ToWindowHandle(own.owner), false, state, ninetyX);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Text, "Ann Bet = $1");
  // At most the 100 characters of the buffer come back; the tooltip control
  // itself hands its ANSI callers no more than 80.
  EXPECT_EQ(list[1].Text, std::string(list[1].Text.size(), 'x'));
  EXPECT_GE(list[1].Text.size(), 80u);
  EXPECT_LE(list[1].Text.size(), 100u);
  EXPECT_EQ(list[2].Text, std::string(70, 'y'));  // more than the NT road's 50
  EXPECT_EQ(list[1].Left, 40);
  EXPECT_EQ(list[1].Bottom, 25);
  // The tooltip window belongs to this test process, so the process id must be the test's own.
  EXPECT_EQ(list[0].ProcessId, GetCurrentProcessId());
  // The NT road reads the same window's wide texts, 50 code units at most.
  ReadToolTips(list, ToWindowHandle(own.owner), false, state);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].Text, std::string(50, 'x'));
  EXPECT_EQ(list[2].Text, std::string(50, 'y'));
}

// A remote buffer opened in this process accepts writes and reads within its 64 bytes and refuses
// a 65-byte write. A move leaves the source invalid, and freeing invalidates the buffer. An
// unknown process id gives no buffer at all.
TEST(CrossProcessBufferWin, BuffersOwnTheirHandles) {
  RemoteBuffer r = AllocRemoteBuffer(GetCurrentProcessId(), 64);
  ASSERT_TRUE(r.Valid());
  const char bytes[] = "remote";
  ASSERT_TRUE(r.Write(bytes, sizeof bytes));
  char back[sizeof bytes] = {};
  ASSERT_TRUE(r.Read(back, sizeof back));
  EXPECT_STREQ(back, "remote");
  EXPECT_FALSE(r.Write(bytes, 65));  // beyond the buffer
  RemoteBuffer moved = std::move(r);
  EXPECT_FALSE(r.Valid());
  FreeRemoteBuffer(moved);
  EXPECT_FALSE(moved.Valid());
  EXPECT_FALSE(AllocRemoteBuffer(0xFFFFFFF0u, 64).Valid());  // no such process

  SharedBuffer s = AllocSharedBuffer(100);
  ASSERT_TRUE(s.Valid());
  memset(s.Address(), 7, 100);
  // Freeing the shared buffer must leave it invalid.
  FreeSharedBuffer(s);
  EXPECT_FALSE(s.Valid());

  ToolRecordLayout layout;
  ASSERT_TRUE(ToolRecordLayoutOf(GetCurrentProcessId(), layout));
  // The test process itself is a 64-bit client, so its layout is Client64.
  EXPECT_EQ(layout, ToolRecordLayout::Client64);
}

TEST(GetWindowClassNameWin, NameOrNoClass) {
  OwnTooltip own;
  EXPECT_EQ(GetWindowClassName(own.tip), "tooltips_class32");
  // A null window has no class and reads as "No class".
  EXPECT_EQ(GetWindowClassName(nullptr), "No class");
}

// --- The two clients' readers over simulated tools -----------------------------

TEST(TooltipReadersWin, UltimateBetPotAndCall) {
  // With 5 tools the table has 2 seats. POT adds the bets and the main pot: 5 + 12.50 + 1.50 = 19.
  // For CALL, the largest bet is 5 and the tool at index seats + 1 = 3 ("Me Bet = $1.50") counts
  // as mine, giving 5 - 1.50 = 3.5. Non-negative answers start with a blank.
  auto sim = StartSim("ultimatebet",
                      "tooltip tips owner=table\n"
                      "tool tips 10 10 10 10 \"Ann Bet = $5\"\n"
                      "tool tips 20 10 10 10 \"Main Pot is $12.50 (rake)\"\n"
                      "tool tips 30 10 10 10 \"Bob\"\n"
                      "tool tips 40 10 10 10 \"Me Bet = $1.50\"\n"
                      "tool tips 50 10 10 10 \"Cy\"\n");
  ASSERT_TRUE(sim);
  ToolTipReaderState reader;
  Win32TooltipReaderEnv env(reader);
  TooltipReadState state;
  // Table window, 2 seats, view style 0, and no pixel source.
  TooltipTable table{ToWindowHandle(sim->Window("table")), 2, 0, nullptr};
  EXPECT_EQ(ReadUltimateBetTooltips("POT", state, table, env), " 19");
  EXPECT_EQ(ReadUltimateBetTooltips("CALL", state, table, env), " 3.5");
}

// The main pot tool sits at Left 301, so IS9 answers "Y". The $1.50 at (400, 100) is seat 1, since
// its Top is not above 250, and the $2 at (520, 300) is seat 4. The $50 at Left 601 lies in a gap,
// so it has no seat and is not counted. POT = 12.50 + 1.50 + 2 = 16, and CALL for seat 1 = 2 -
// 1.50 = 0.5.
TEST(TooltipReadersWin, FullTiltNineSeatsPotAndCall) {
  auto sim = StartSim("fulltilt",
                      "tooltip tips owner=table\n"
                      "tool tips 301 100 80 20 \"Main Pot: $12.50\"\n"
                      "tool tips 400 100 40 20 \"$1.50\"\n"
                      "tool tips 520 300 40 20 \"$2\"\n"
                      "tool tips 601 100 40 20 \"$50\"\n");
  ASSERT_TRUE(sim);
  ToolTipReaderState reader;
  Win32TooltipReaderEnv env(reader);
  TooltipReadState state;
  TooltipTable table{ToWindowHandle(sim->Window("table")), 9, 0, nullptr};
  EXPECT_EQ(ReadFullTiltTooltips("IS9", 0, state, table, env), "Y");
  EXPECT_EQ(ReadFullTiltTooltips("POT", 1, state, table, env), " 16");
  EXPECT_EQ(ReadFullTiltTooltips("CALL", 1, state, table, env), " 0.5");
}

// --- Table-size detection against simulated tables ------------------------------

struct DetectWin : ::testing::Test {
  ReadingContext ctx;
  TooltipReaders readers;
  ToolTipReaderState reader;
  TableSeatsState state;
  LanguageTable texts;
  void SetUp() override { LoadLanguage(texts, 0); }
  // Sets the room id, then runs seat detection on the window's current geometry.
  TableSeatsResult Detect(int16_t room, HWND table) {
    ctx.Room.RoomId = room;
    return DetectAttachedTableSeats(ctx, GetWindowInfo(ToWindowHandle(table)), ToWindowHandle(table), readers,
                                    reader, state, texts);
  }
};

TEST_F(DetectWin, SeatButtonClients) {
  auto bodog = StartSim("bodog-table");
  ASSERT_TRUE(bodog);
  // The bodog profile's pane must give six seats and set my seat to 3, with no pot override.
  TableSeatsResult r = Detect(69, bodog->Window("pane"));
  EXPECT_EQ(ctx.Room.SeatCount, 6);
  EXPECT_TRUE(r.SetsMySeat);
  EXPECT_EQ(r.MySeat, 3);
  EXPECT_EQ(r.PotOverrideText, "");
  auto parbet = StartSim("parbet");
  ASSERT_TRUE(parbet);
  Detect(23, parbet->Window("table"));
  EXPECT_EQ(ctx.Room.SeatCount, 6);
}

TEST_F(DetectWin, FullTiltNineSeatsFromItsTooltips) {
  auto sim = StartSim("fulltilt",
                      "title table \"Oak Lane - $1/$2 - No Limit Hold'em\"\n"
                      "tooltip tips owner=table\n"
                      "tool tips 301 100 80 20 \"Main Pot: $3\"\n");
  ASSERT_TRUE(sim);
  // The main pot tool at Left 301 means nine seats.
  Detect(10, sim->Window("table"));
  EXPECT_EQ(ctx.Room.SeatCount, 9);
  ASSERT_EQ(sim->Send("untool tips 0\ntool tips 300 100 80 20 \"Main Pot: $3\""), 1);
  // Clearing the readers drops the tooltip list they kept. Otherwise the list read a moment ago
  // would be reused and the moved tool would not be seen.
  readers = {};  // a new attach
  Detect(10, sim->Window("table"));
  EXPECT_EQ(ctx.Room.SeatCount, 6);
}

// One pixel short of the full window: the small layout, whatever the smoothing.
TEST_F(DetectWin, MpPokerNarrowWindowAndClearType) {
  auto sim = StartSim("mppoker");
  ASSERT_TRUE(sim);
  HWND table = sim->Window("table");
  // The font-smoothing settings are saved here, forced to ClearType, and restored at the end of
  // the test.
  BOOL wasOn = FALSE;
  UINT wasType = 0;
  SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &wasOn, 0);
  SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &wasType, 0);
  SystemParametersInfoW(SPI_SETFONTSMOOTHING, TRUE, nullptr, 0);
  SystemParametersInfoW(SPI_SETFONTSMOOTHINGTYPE, 0, reinterpret_cast<void*>(FE_FONTSMOOTHINGCLEARTYPE), 0);
  ASSERT_EQ(sim->Send("move table 40 40 518 600"), 1);
  // Moving the window to 518 leaves `GetWindowInfo` reporting a width of 519.
  ASSERT_EQ(GetWindowInfo(ToWindowHandle(table)).Width, 519);
  TableSeatsResult r = Detect(5, table);
  EXPECT_EQ(ctx.Room.LayoutMode, 2);
  EXPECT_EQ(r.PotOverrideText, "Full Mode Only");
  ASSERT_EQ(sim->Send("move table 40 40 519 600"), 1);
  // After the move to 519, detection gives layout mode 1 and the "Clear Type" override.
  r = Detect(5, table);
  EXPECT_EQ(ctx.Room.LayoutMode, 1);
  EXPECT_EQ(r.PotOverrideText, "Clear Type");
  SystemParametersInfoW(SPI_SETFONTSMOOTHINGTYPE, 0, reinterpret_cast<void*>(static_cast<UINT_PTR>(wasType)), 0);
  SystemParametersInfoW(SPI_SETFONTSMOOTHING, wasOn, nullptr, 0);
}

}  // namespace
}  // namespace ts
