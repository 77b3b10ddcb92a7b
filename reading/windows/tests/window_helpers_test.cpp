/*
 * Checks the window-system-free rules against fixed cases: window rectangles and known classes,
 * show states, resize targets, the seat-button numbering, view-style offsets, the skin shift,
 * Carbon title and list handling, the cover test over a fake desktop, and the snapshot path search
 * over a fake process snapshot. Each table of cases prints its key on failure so the failing row
 * shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"
#include "reading/windows/table_cover.h"
#include "reading/windows/window_helpers.h"
#include "services/registry.h"

namespace ts {
namespace {

TEST(WindowInfoRect, CountsBothEdges) {
  WindowInfo info;
  SetWindowInfoRect(info, {10, 20, 809, 619});
  // Width and height count both edges: 809 - 10 + 1 = 800 and 619 - 20 + 1 = 600.
  EXPECT_EQ(info.Width, 800);
  EXPECT_EQ(info.Height, 600);
  EXPECT_EQ(info.Left, 10);
  EXPECT_EQ(info.Top, 20);
}

TEST(KnownTableClasses, NamesAndPatternsUpperCased) {
  for (const char* c : {"TFrmTable.UnicodeClass", "PokerStarsTableFrameClass", "#32770", "SWT_Window0",
                        "MacromediaFlashPlayerActiveX", "L1L1.N1", "Party Poker Wnd",
                        "gfx_int_table", "AfxFrameOrView70", "ATL:0045", "FTC_TableViewFull",
                        "ThunderRT6FormDC", "PTIODevice"})
    EXPECT_TRUE(IsKnownTableWindowClass(c)) << c;
  for (const char* c : {"", " ", "Button", "Notepad", "FTC_Lobby", "xAFX", "POKER WND"})
    EXPECT_FALSE(IsKnownTableWindowClass(c)) << c;
  // WantsProcessInfo is pinned to the exact text: one blank is wanted, two blanks and an ordinary
  // class are not.
  EXPECT_TRUE(WantsProcessInfo(" "));
  EXPECT_FALSE(WantsProcessInfo("  "));
  EXPECT_FALSE(WantsProcessInfo("Notepad"));
}

TEST(ShowState, MapsShowCommands) {
  // Show commands 1, 2 and 3 map to 0, 1 and 2; every other command, 0 included, gives -1.
  const std::map<long, int16_t> cases = {{1, 0}, {2, 1}, {3, 2}, {0, -1}, {5, -1}, {9, -1}};
  for (auto [cmd, want] : cases) EXPECT_EQ(ShowStateFromShowCmd(cmd), want) << cmd;
}

TEST(ShowState, FollowsTheMinimiseAndMaximiseBits) {
  constexpr uint32_t kVisible = 0x10000000, kMinimize = 0x20000000, kMaximize = 0x01000000, kChild = 0x40000000;
  const std::map<uint32_t, long> cases = {{0, 1},         {kVisible, 1},          {kChild | kVisible, 1},
                                          {kMinimize, 2}, {kVisible | kMinimize, 2}, {kMaximize, 3},
                                          {kVisible | kMaximize, 3}, {kMinimize | kMaximize, 2}};
  // With both bits set the minimise wins and gives 2; no bit, or only the visible or child bit,
  // gives 1.
  for (auto [style, want] : cases) EXPECT_EQ(ShowCmdFromStyle(style), want) << std::hex << style;
}

TEST(ResizeRules, TargetsByRoomAndProgram) {
  struct Case {
    int16_t room;
    bool watcher;
    bool act;
    int w, h;
    bool origin, maximise;
  } cases[] = {
      {2, false, true, 796, 669, false, false},  {4, false, true, 800, 580, false, true},
      {9, false, true, 800, 600, false, false},  {10, false, true, 802, 581, false, false},
      {70, false, true, 840, 574, true, false},  {96, false, true, 808, 630, false, false},
      {3, false, false, 0, 0, false, false},     {0, false, false, 0, 0, false, false},
      {4, true, false, 0, 0, false, false},      {10, true, false, 0, 0, false, false},
      {70, true, true, 840, 574, true, false},   {2, true, true, 796, 669, false, false},
  };
  // The watcher rows show it has no target for rooms 4 and 10 but keeps those of rooms 70 and 2;
  // rooms 3 and 0 have none in the main program.
  for (const Case& c : cases) {
    const ResizeTarget t = ResizeTargetForRoom(c.room, c.watcher);
    EXPECT_EQ(t.act, c.act) << c.room;
    EXPECT_EQ(t.width, c.w) << c.room;
    EXPECT_EQ(t.height, c.h) << c.room;
    EXPECT_EQ(t.moveToOrigin, c.origin) << c.room;
    EXPECT_EQ(t.maximiseStep, c.maximise) << c.room;
  }
}

TEST(ResizeRules, ActOnlyOnADifference) {
  const ResizeTarget r2 = ResizeTargetForRoom(2);
  EXPECT_FALSE(ResizeNeeded(r2, {100, 50, 896, 719}));  // already 796 x 669
  // One pixel wider, 797, or one lower, 668, is already enough to act.
  EXPECT_TRUE(ResizeNeeded(r2, {100, 50, 897, 719}));
  EXPECT_TRUE(ResizeNeeded(r2, {100, 50, 896, 718}));
  const ResizeTarget r70 = ResizeTargetForRoom(70);
  EXPECT_FALSE(ResizeNeeded(r70, {0, 0, 840, 574}));
  EXPECT_TRUE(ResizeNeeded(r70, {1, 0, 841, 574}));  // right size, wrong place
  // Room 70 also wants (0, 0): a 5-pixel drop of the top edge is a difference although the size
  // matches.
  EXPECT_TRUE(ResizeNeeded(r70, {0, 5, 840, 579}));
  // A room without a target never acts, whatever its rectangle.
  EXPECT_FALSE(ResizeNeeded(ResizeTargetForRoom(3), {0, 0, 10, 10}));
  // Room 4's maximise unless the client area was 792 wide or 546 high.
  EXPECT_FALSE(WantsMaximise({0, 0, 792, 540}));
  EXPECT_FALSE(WantsMaximise({0, 0, 790, 546}));
  EXPECT_TRUE(WantsMaximise({0, 0, 790, 540}));
}

TEST(BodogGeometry, FullSizeWidths) {
  for (int w : {779, 787, 789, 800}) EXPECT_TRUE(IsFullSizeBodogWidth(w)) << w;
  // 788 is the one width at or above 779 that is not full size.
  for (int w : {778, 788, 0}) EXPECT_FALSE(IsFullSizeBodogWidth(w)) << w;
}

TEST(BodogGeometry, BottomSeatBySeatCount) {
  // Counts without a bottom seat, such as 8 or 0, give 0, which BodogSeatToScreenSeatFor turns
  // into 0 for a seated player.
  const std::map<int16_t, int16_t> cases = {{2, 1}, {5, 3}, {6, 3}, {9, 5}, {10, 5}, {8, 0}, {0, 0}};
  for (auto [n, want] : cases) EXPECT_EQ(BottomSeatIndexFor(n), want) << n;
}

TEST(BodogGeometry, SeatNumberingTurnsWithThePlayersSeat) {
  struct Case {
    int16_t room, seat, count, sitting, want;
  } cases[] = {
      // Seated at the client's seat 3 of 9: the bottom seat 5 is button 3.
      {69, 5, 9, 3, 3}, {69, 9, 9, 3, 7}, {69, 8, 9, 3, 6}, {69, 1, 9, 3, 8},
      // Not seated: 2 and 6 seats shift by one, 5, 9 and 10 keep their numbers.
      {69, 6, 6, 0, 1}, {69, 1, 6, 0, 2}, {69, 2, 2, 0, 1}, {69, 4, 9, 0, 4}, {69, 10, 10, 0, 10},
      // Counts without a rule.
      {69, 3, 8, 0, 0}, {69, 3, 8, 2, 0},
      // Other rooms.
      {23, 5, 9, 3, 0}, {0, 1, 9, 0, 0},
  };
  // Traced: seat 1 of 9 seated at 3 gives 1 - 5 + 3 = -1, wrapped to 8; not seated, seat 6 of 6
  // gives 7, wrapped to 1.
  for (const Case& c : cases)
    EXPECT_EQ(BodogSeatToScreenSeatFor(c.room, c.seat, c.count, c.sitting), c.want)
        << "room " << c.room << " seat " << c.seat << " of " << c.count << " sitting " << c.sitting;
  EXPECT_EQ(SeatButtonCaption(10), "Seat 10");
}

TEST(FullTiltOffsets, TableAndOutsideIt) {
  struct Case {
    int16_t seat, count, dx, dy;
  } cases[] = {{1, 9, 36, -39},  {9, 9, -39, -39}, {5, 9, -2, -80}, {1, 6, -108, -87},
               {6, 6, -168, -33}, {1, 2, 314, -268}, {2, 2, -318, 130}, {7, 6, 0, 0},
               {3, 2, 0, 0},      {1, 10, 0, 0},     {0, 9, 0, 0}};
  for (const Case& c : cases) {
    // Preset to 99 so a row outside the tables proves both outputs are reset to 0.
    int16_t dx = 99, dy = 99;
    FullTiltSeatOffset(c.seat, c.count, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.seat << "/" << c.count;
    EXPECT_EQ(dy, c.dy) << c.seat << "/" << c.count;
  }
}

// Every point gets a value built from its seat and card, so a shift of the wrong point shows as a
// wrong number.
TableLayout NumberedLayout() {
  TableLayout l;
  for (int s = 0; s <= 10; ++s) {
    for (int c = 1; c <= 5; ++c) l.CardPos[s][c] = {s * 100 + c, s * 100 + c};
    l.SeatPos[s] = {s * 1000, s * 1000};
    l.ButtonPos[s] = {s * 2000, s * 2000};
  }
  return l;
}

TEST(SkinOffset, ShiftsSeatAndBoardPointsOfTheSkinnedRooms) {
  WindowInfo tall;
  tall.Height = 420;
  WindowInfo small;
  small.Height = 384;
  const TableLayout before = NumberedLayout();
  struct Case {
    int16_t room;
    const WindowInfo* info;
    int16_t offset;
  } cases[] = {{12, &tall, 40}, {83, &tall, 40}, {12, &small, 0}, {10, &tall, 0}};
  // Room 10 is not skinned and a 384-high table of room 12 is not shifted; both leave the offset 0
  // and the layout as before.
  for (const Case& c : cases) {
    TableLayout l = before;
    int16_t off = 99;
    ApplySkinOffset(c.room, *c.info, l, off);
    EXPECT_EQ(off, c.offset) << c.room;
    const int d = c.offset;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(l.CardPos[0][k].Y, before.CardPos[0][k].Y + d);
    for (int s = 1; s <= 10; ++s) {
      EXPECT_EQ(l.CardPos[s][1].Y, before.CardPos[s][1].Y + d);
      EXPECT_EQ(l.CardPos[s][2].Y, before.CardPos[s][2].Y + d);
      EXPECT_EQ(l.CardPos[s][3].Y, before.CardPos[s][3].Y);  // only the hole cards move
      EXPECT_EQ(l.SeatPos[s].Y, before.SeatPos[s].Y + d);
      EXPECT_EQ(l.ButtonPos[s].Y, before.ButtonPos[s].Y + d);
      EXPECT_EQ(l.SeatPos[s].X, before.SeatPos[s].X);
    }
    // Seat 0's own seat point never moves; only its board points do.
    EXPECT_EQ(l.SeatPos[0], before.SeatPos[0]);
  }
  // Each call shifts again.
  TableLayout l = before;
  int16_t off;
  ApplySkinOffset(12, tall, l, off);
  ApplySkinOffset(12, tall, l, off);
  // Two calls shift seat 3 by 40 twice, 80 in all, so a single shift of 40 needs an unshifted
  // layout to start from.
  EXPECT_EQ(l.SeatPos[3].Y, before.SeatPos[3].Y + 80);
}

TEST(CarbonTitle, NameBetweenDashAndBracket) {
  struct Case {
    const char* title;
    const char* name;
  } cases[] = {
      {"Lobby - Oak Lane (6 max)", "Oak Lane"},
      {"Lobby - Oak Lane", "Oak Lane"},
      {"Lobby Oak Lane", ""},
      {"", ""},
      {"CarbonPoker - Oak Lane (6 max) - $1/$2", "Oak Lane"},
      // A "(" closer than three characters to the start does not end the name.
      {"x - (a) Elm (9)", "(a) Elm"},
      // The name would start past the end: empty, not a failure.
      {"Lobby -", ""},
      {"Lobby - ", ""},
      {"-", ""},
  };
  // Traced: in "x - (a) Elm (9)" the dash is at 2, the name starts at 4 and the '(' search starts
  // at 7, finding the one at 12; "(a) Elm " is then trimmed.
  for (const Case& c : cases) EXPECT_EQ(CarbonNameFromTitle(c.title), c.name) << c.title;
}

TEST(CarbonList, KeepsTablesAndEmptiesLastFirst) {
  WindowState state;
  NoteCarbonTable(state, 100, "CarbonPoker - Oak Lane");
  NoteCarbonTable(state, 200, "CarbonPoker Lobby");
  NoteCarbonTable(state, 300, "my carbonpoker - elm");
  // "CarbonPoker Lobby" lacks " -" and is dropped; the lower-case title matches because it is
  // upper-cased before the Like test, with its leading "my " under the first "*".
  ASSERT_EQ(state.CarbonTableHandles.size(), 2u);
  EXPECT_EQ(state.CarbonTableHandles[0], (std::pair<std::string, std::string>{"100", "CARBONPOKER - OAK LANE"}));
  EXPECT_EQ(state.CarbonTableHandles[1].first, "300");
  ClearCarbonTables(state);
  EXPECT_TRUE(state.CarbonTableHandles.empty());
}

TEST(CoverTest, OriginByFamily) {
  CoverRoomFacts r;
  EXPECT_EQ(CoverOriginFor(r), CoverOrigin::ClientMinusDefault);
  r.ongame = true;
  EXPECT_EQ(CoverOriginFor(r), CoverOrigin::ClientMinusOngame);
  r = {};
  r.mpPoker = true;
  // mpPoker alone keeps the default origin; only layout mode 2 moves it to the window corner.
  EXPECT_EQ(CoverOriginFor(r), CoverOrigin::ClientMinusDefault);
  r.layoutMode = 2;
  EXPECT_EQ(CoverOriginFor(r), CoverOrigin::WindowCorner);
  r = {};
  r.gameClient = true;
  EXPECT_EQ(CoverOriginFor(r), CoverOrigin::WindowCorner);
}

TEST(CoverTest, FactsOfTheCurrentRoom) {
  RoomRecord current;
  current.RoomId = 7;  // an Ongame room
  current.SeatCount = 9;
  CoverRoomFacts f = CurrentCoverFacts(current, 4);
  EXPECT_TRUE(f.ongame);
  EXPECT_FALSE(f.mpPoker);
  EXPECT_EQ(f.seatCount, 9);
  EXPECT_EQ(f.mySeat, 4);
  EXPECT_EQ(CoverOriginFor(f), CoverOrigin::ClientMinusOngame);
  current.RoomId = 5;  // the shared MPPOKER client in its small layout
  current.LayoutMode = 2;
  // Only the room id, layout mode, seat count and seat are copied; the family flags come from the
  // catalogue's tests on the id.
  EXPECT_EQ(CoverOriginFor(CurrentCoverFacts(current, 0)), CoverOrigin::WindowCorner);
  current.RoomId = 69;
  current.LayoutMode = 1;
  f = CurrentCoverFacts(current, 0);
  EXPECT_TRUE(f.gameClient);
  EXPECT_EQ(f.roomId, 69);
}

TEST(ViewStyle, RegistryValueAsA16BitNumber) {
  // An empty value, a number outside 16 bits, text that is not a plain decimal and binary data all
  // give 0.
  EXPECT_EQ(ViewStyleFromRegValue(RegValue()), 0);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue(int32_t{2})), 2);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue(int32_t{-3})), -3);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue(int32_t{70000})), 0);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue("3")), 3);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue(" 12 ")), 12);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue("")), 0);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue("x1")), 0);
  // "40000" passes 32768 at its fifth digit and stops with 0.
  EXPECT_EQ(ViewStyleFromRegValue(RegValue("40000")), 0);
  EXPECT_EQ(ViewStyleFromRegValue(RegValue(std::vector<uint8_t>{1, 0, 0, 0})), 0);
}

TEST(CoverTest, SeatPointsInOrder) {
  const TableLayout l = NumberedLayout();
  CoverRoomFacts r;
  r.seatCount = 2;
  r.mySeat = 0;
  // Seat 0 with no seat chosen: the player's first card point of seat 0,
  // which is the first board card, not the third.
  EXPECT_EQ(CoverSeatPoints(r, l),
            (std::vector<TablePoint>{l.CardPos[0][1], l.SeatPos[1], l.ButtonPos[1], l.SeatPos[2],
                                     l.ButtonPos[2]}));
  // With the player at seat 2 the board goes back to its third card, and seat 2 uses its first
  // hole card in place of its seat point.
  r.mySeat = 2;
  EXPECT_EQ(CoverSeatPoints(r, l),
            (std::vector<TablePoint>{l.CardPos[0][3], l.SeatPos[1], l.ButtonPos[1], l.CardPos[2][1],
                                     l.ButtonPos[2]}));
  // Ongame, nine seats: seat 5's seat point is tested, its button point not.
  r = {};
  r.ongame = true;
  r.seatCount = 9;
  r.mySeat = 1;
  const auto pts = CoverSeatPoints(r, l);
  // One board point plus a seat and a button point for each of nine seats, less seat 5's button.
  EXPECT_EQ(pts.size(), 1u + 9 * 2 - 1);
  EXPECT_NE(std::find(pts.begin(), pts.end(), l.SeatPos[5]), pts.end());
  EXPECT_EQ(std::find(pts.begin(), pts.end(), l.ButtonPos[5]), pts.end());
  EXPECT_NE(std::find(pts.begin(), pts.end(), l.ButtonPos[6]), pts.end());
}

TEST(CoverTest, GridBoundsIncluded) {
  CoverRoomFacts r;
  r.roomId = 2;
  auto pts = CoverGridPoints(r, {0, 0, 300, 250}, {0, 0});
  // x 100..200 and y 100..150, every 50 pixels: rows top to bottom, left to right.
  EXPECT_EQ(pts, (std::vector<ScreenPoint>{{100, 100}, {150, 100}, {200, 100}, {100, 150}, {150, 150},
                                          {200, 150}}));
  r.roomId = 69;
  pts = CoverGridPoints(r, {10, 10, 330, 165}, {999, 999});
  // Room 69 ignores the origin and uses the window's own margins: x from 30 to 110 and y from 30
  // to 90, every 50 pixels, giving four points.
  EXPECT_EQ(pts, (std::vector<ScreenPoint>{{30, 30}, {80, 30}, {30, 80}, {80, 80}}));
}

// A fake desktop: the window at each point and each window's parent.
struct FakeDesktop {
  std::map<std::pair<int, int>, WindowHandle> at;
  std::map<WindowHandle, WindowHandle> parent;
  CoverProbe Probe() {
    CoverProbe p;
    p.windowAt = [this](ScreenPoint s) {
      auto it = at.find({s.x, s.y});
      return it == at.end() ? WindowHandle{0} : it->second;
    };
    p.parentOf = [this](WindowHandle w) {
      auto it = parent.find(w);
      return it == parent.end() ? WindowHandle{0} : it->second;
    };
    // Answers with the parent of the window at the point when there is one, else the window
    // itself, so a child of the table reads as the table.
    p.windowOrParent = [this, p](ScreenPoint s) {
      WindowHandle w = p.windowAt(s);
      WindowHandle up = w ? p.parentOf(w) : 0;
      return up ? up : w;
    };
    return p;
  }
};

TEST(CoverTest, JudgesPointsInOrder) {
  const WindowHandle table = 10, overlay = 20, other = 30, tableChild = 11, lobby = 5, sibling = 6,
                     siblingChild = 7;
  const std::vector<ScreenPoint> pts = {{1, 1}, {2, 2}};
  CoverRoomFacts r;
  r.roomId = 2;
  struct Case {
    WindowHandle first, second;
    CoverResult want;
  } cases[] = {
      {table, table, CoverResult::Clear},       {tableChild, table, CoverResult::Clear},
      {table, other, CoverResult::OtherWindow}, {overlay, other, CoverResult::Overlay},
      {table, 0, CoverResult::NoWindow},        {other, overlay, CoverResult::OtherWindow},
  };
  for (const Case& c : cases) {
    FakeDesktop d;
    d.parent[tableChild] = table;
    d.at[{1, 1}] = c.first;
    d.at[{2, 2}] = c.second;
    // Room 2 takes the same path with seat points and with the grid, so both calls must agree; the
    // first point that is not the table decides, as {other, overlay} shows.
    EXPECT_EQ(JudgeCoverPoints(r, true, pts, table, overlay, d.Probe()), c.want)
        << c.first << "," << c.second;
    EXPECT_EQ(JudgeCoverPoints(r, false, pts, table, overlay, d.Probe()), c.want)
        << c.first << "," << c.second;
  }
  // Room 69's grid: the table is a pane in a lobby; the lobby itself, the
  // overlay and children of the table pass; a foreign top-level window gives
  // 3, a sibling pane 5, a window inside another window 1.
  r.roomId = 69;
  struct Case69 {
    WindowHandle at;
    CoverResult want;
  } cases69[] = {{table, CoverResult::Clear},          {lobby, CoverResult::Clear},
                 {overlay, CoverResult::Clear},        {tableChild, CoverResult::Clear},
                 {other, CoverResult::NoWindow},       {sibling, CoverResult::SiblingPane},
                 {siblingChild, CoverResult::OtherWindow}, {0, CoverResult::NoWindow}};
  for (const Case69& c : cases69) {
    FakeDesktop d;
    // The table is a pane of the lobby, so the lobby is the table's parent and the sibling pane
    // shares it.
    d.parent = {{table, lobby}, {tableChild, table}, {sibling, lobby}, {siblingChild, sibling}};
    d.at[{1, 1}] = c.at;
    EXPECT_EQ(JudgeCoverPoints(r, false, {{1, 1}}, table, overlay, d.Probe()), c.want) << c.at;
  }
}

class FakeSnapshot : public ProcessSnapshot {
 public:
  explicit FakeSnapshot(std::vector<SnapshotProcess> entries, bool valid = true)
      : entries_(std::move(entries)), valid_(valid) {}
  bool Valid() const override { return valid_; }
  // First rewinds to the start, so one snapshot can be searched several times.
  bool First(SnapshotProcess& e) override {
    i_ = 0;
    return Next(e);
  }
  bool Next(SnapshotProcess& e) override {
    if (i_ >= entries_.size()) return false;
    e = entries_[i_++];
    return true;
  }
  // How many entries the last walk consumed, to show where the search stopped.
  size_t read() const { return i_; }

 private:
  std::vector<SnapshotProcess> entries_;
  bool valid_;
  size_t i_ = 0;
};

SnapshotProcess Entry(uint32_t pid, const std::string& exe) {
  SnapshotProcess e;
  e.processId = pid;
  // Copies at most the field's size, adding no NUL, so a 260-character name fills the field
  // completely.
  memcpy(e.exeFile, exe.data(), std::min(exe.size(), sizeof e.exeFile));
  return e;
}

TEST(ExePathSnapshot, FirstEntryWithTheIdUpToItsNul) {
  FakeSnapshot snap({Entry(4, "C:\\WINDOWS\\EXPLORER.EXE"), Entry(7, "C:\\ROOMS\\A\\MPPOKER.EXE"),
                     Entry(7, "C:\\OTHER.EXE"), Entry(9, "C:\\LAST.EXE")});
  EXPECT_EQ(ExePathFromSnapshot(snap, 7), "C:\\ROOMS\\A\\MPPOKER.EXE");
  EXPECT_EQ(snap.read(), 2u);  // the walk stops at the first match
  EXPECT_EQ(ExePathFromSnapshot(snap, 9), "C:\\LAST.EXE");
  EXPECT_EQ(ExePathFromSnapshot(snap, 0), "");
  EXPECT_EQ(ExePathFromSnapshot(snap, 5), "");
  // A field filled to its end without a NUL gives all 260 bytes.
  FakeSnapshot full({Entry(3, std::string(260, 'X'))});
  EXPECT_EQ(ExePathFromSnapshot(full, 3), std::string(260, 'X'));
  // An invalid snapshot gives "" even when it holds a matching entry.
  FakeSnapshot broken({Entry(3, "C:\\A.EXE")}, false);
  EXPECT_EQ(ExePathFromSnapshot(broken, 3), "");
}

}  // namespace
}  // namespace ts
