// Cards dealt by the simulated client at the layout's points are read back
// by ReadCard, one room of each client family; and every point a layout line
// uses lies on its simulated table's surface.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "reading/card_reading.h"
#include "reading/card_reading_win.h"
#include "reading/pixels_win.h"
#include "reading/reading_context.h"
#include "reading/table_layout.h"
#include "reading/table_layout_win.h"
#include "tools/tablesim/card_styles.h"
#include "tools/tablesim/driver_win.h"

namespace ts {
namespace {

struct Family {
  const char* name;
  int16_t room;
  int16_t seats;
  int16_t mode;
  // The windows the table is made of, after the "plain" profile; the window
  // named "cards" is the surface the readers read.
  const char* script;
};

const Family kFamilies[] = {
    {"ongame", 7, 10, 1, "window cards class=TNGame x=10 y=10 w=800 h=600 felt=1E6E32 room=7 seats=10"},
    {"pacific", 70, 10, 1, "window cards -dialog x=10 y=10 w=841 h=576 felt=1E6E32 room=70 seats=10"},
    {"party", 2, 9, 1, "window cards class=AfxFrameOrView70 x=10 y=10 w=796 h=669 felt=1E6E32 room=2 seats=9"},
    {"carbon", 96, 9, 1,
     "window frame class=SWT_Window0 x=10 y=10 w=840 h=660\n"
     "window cards parent=frame class=MacromediaFlashPlayerActiveX x=0 y=0 w=820 h=600 felt=1E6E32 room=96 seats=9"},
    {"poker.exe", 16, 6, 1, "window cards class=AfxFrameOrView42 x=10 y=10 w=800 h=600 felt=1E6E32 room=16 seats=6"},
    {"game client", 23, 6, 1, "window cards class=PTIODevice x=10 y=10 w=808 h=600 felt=1E6E32 room=23 seats=6"},
    {"mppoker", 6, 10, 1, "window cards class=GFX_INT_Table x=10 y=10 w=800 h=600 felt=1E6E32 room=6 seats=10"},
    {"casino titan", 81, 10, 1, "window cards class=PTIODevice x=10 y=10 w=800 h=600 felt=1E6E32 room=81 seats=10"},
    {"casino", 60, 10, 1, "window cards x=10 y=10 w=800 h=600 felt=1E6E32 room=60 seats=10"},
    {"client.exe", 201, 9, 1, "window cards x=10 y=10 w=800 h=600 felt=1E6E32 room=201 seats=9"},
    {"seat buttons", 69, 6, 1,
     "window lobby -dialog x=10 y=10 w=900 h=700\n"
     "window cards -dialog parent=lobby x=10 y=10 w=800 h=560 felt=1E6E32 room=69 seats=6\n"
     "window s1 parent=cards class=Button title=\"Seat 1\" x=350 y=20 w=99 h=9\n"
     "window s2 parent=cards class=Button title=\"Seat 2\" x=600 y=200 w=99 h=9\n"
     "window s3 parent=cards class=Button title=\"Seat 3\" x=300 y=470 w=210 h=9\n"
     "window s4 parent=cards class=Button title=\"Seat 4\" x=100 y=300 w=99 h=9\n"
     "window s5 parent=cards class=Button title=\"Seat 5\" x=100 y=100 w=99 h=9\n"
     "window s6 parent=cards class=Button title=\"Seat 6\" x=600 y=100 w=99 h=9"},
    {"view style", 10, 9, 1,
     "reg \"Software\\Full Tilt Poker\\TableView\" ViewStyle dword 0\n"
     "window cards class=FTC_TableViewFull x=10 y=10 w=802 h=581 felt=1E6E32 room=10 seats=9"},
    {"ultimatebet", 8, 10, 1, "window cards class=ThunderRT6FormDC x=10 y=10 w=800 h=600 felt=1E6E32 room=8 seats=10"},
    {"pokerstars", 4, 9, 1, "window cards x=10 y=10 w=800 h=580 felt=1E6E32 room=4 seats=9"},
    {"mainclient", 79, 9, 1, "window cards x=10 y=10 w=760 h=560 felt=1E6E32 room=79 seats=9"},
    {"l1l1", 151, 10, 1, "window cards class=L1L1.N1 x=10 y=10 w=800 h=600 felt=1E6E32 room=151 seats=10"},
    {"betfair", 12, 9, 1, "window cards class=PokerChamps x=10 y=10 w=800 h=600 felt=1E6E32 room=12 seats=9"},
    {"cake", 87, 10, 1, "window cards x=10 y=10 w=800 h=600 felt=1E6E32 room=87 seats=10"},
    {"paradise", 1, 10, 1, "window cards x=10 y=10 w=800 h=600 felt=1E6E32 room=1 seats=10"},
};

// What the overlay holds of the attached table, for one simulated table.
struct AttachedTable {
  std::unique_ptr<sim::SimClient> sim;
  HWND window = nullptr;
  HDC dc = nullptr;
  DcPixelSource source;
  // The room, the pixel reader (ctx.Reader) and the window state.
  ReadingContext ctx;
  GlyphSets glyphs;
  CardReadState state;
  std::unique_ptr<Win32CardReadEnv> env;

  ~AttachedTable() {
    if (dc) ReleaseDC(window, dc);
  }

  bool Attach(const Family& f, std::string& error) {
    sim::SimClient::Options options;
    options.script = f.script;
    sim = sim::SimClient::Start("plain", options);
    if (!sim) return error = sim::SimClient::LastError(), false;
    window = sim->Window("cards");
    if (!window) return error = "no table window: " + sim->Log(), false;
    dc = GetDC(window);
    source.SetDC(dc, GetParent(window) ? window : nullptr);
    ctx.Reader.TableDC = &source;
    ctx.Room.RoomId = f.room;
    ctx.Room.SeatCount = f.seats;
    ctx.Room.LayoutMode = f.mode;
    LoadRoomGlyphs(glyphs, f.room, f.mode);
    TableLayoutSet layouts;
    if (!LoadTableLayoutFile(TableLayoutFilePath(), layouts, error)) return false;
    RECT r{};
    GetWindowRect(window, &r);
    WindowInfo info;
    info.Height = r.bottom - r.top;
    if (!InstallTableLayout(layouts, f.room, f.seats, f.mode, info, false, state, ctx.Windows.SkinYOffset))
      return error = "no layout line", false;
    ctx.Reader.TableWindow = reinterpret_cast<WindowHandle>(window);
    env = std::make_unique<Win32CardReadEnv>(ctx.Reader, ctx.Room, ctx.Windows);
    return true;
  }

  // Where a place's card is read (its card point in the reading frame).
  TablePoint ReadPoint(int16_t seat, int16_t card) {
    if (ctx.Room.RoomId == 69 && seat >= 1)
      return BodogSeatCardPoint(env->BodogSeatButtonOffset(seat, false),
                                seat == BottomSeatIndexFor(ctx.Room.SeatCount), env->IsFullSizeBodogTable(), card);
    const TablePoint a = state.Layout.CardPos[seat][card];
    const TablePoint m = CardAnchorMove(ctx.Room.RoomId, ctx.Room.SeatCount, seat, card, false);
    return {a.X + m.X, a.Y + m.Y};
  }

  CardCode Read(int16_t seat, int16_t card, const HoleCardMemory& hole = {}) {
    CardReadContext cards{ctx.Reader, ctx.Room, glyphs, state, *env, false, ctx.Windows.FullTiltViewStyle};
    return ReadCard(cards, seat, card, hole);
  }
};

// The whole road end to end: layout points, card patterns, suits, the ranks
// painted in the room's rank font inside their rectangles and read with the
// checked-in rank templates the room loads, the frame offsets and the capture
// of child panes.
TEST(CardReadingWin, EveryFamilyReadsBackTheCardsDealt) {
  // Every rank and every suit once over the board and two seats.
  const char* hands[][7] = {
      {"AS", "KD", "QC", "JH", "TS", "9D", "8C"},
      {"7H", "6S", "5D", "4C", "3H", "2S", "AD"},
  };
  for (const Family& f : kFamilies) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    const int16_t seatA = 1, seatB = f.room == 201 ? 4 : 2;
    for (const auto& h : hands) {
      const std::string board = std::string("board cards ") + h[0] + " " + h[1] + " " + h[2] + " " + h[3] + " " + h[4];
      ASSERT_EQ(t.sim->Send(board), 1) << f.name << ": " << t.sim->Log();
      ASSERT_EQ(t.sim->Send("deal cards " + std::to_string(seatA) + " " + h[5] + " " + h[6] + " -faceup"), 1)
          << f.name << ": " << t.sim->Log();
      ASSERT_EQ(t.sim->Send("deal cards " + std::to_string(seatB) + " " + h[0] + " " + h[1] + " -faceup"), 1)
          << f.name << ": " << t.sim->Log();
      Sleep(30);  // the window system shows the painting a moment later
      // Every place of the hand, read against what was dealt there.
      std::string wrong;
      auto check = [&](int16_t seat, int16_t card, const char* dealt) {
        const std::string read = CardText(t.Read(seat, card));
        if (read != dealt)
          wrong += " seat " + std::to_string(seat) + " card " + std::to_string(card) + ": " + read + " for " + dealt + ";";
      };
      for (int16_t c = 1; c <= 5; ++c) check(0, c, h[c - 1]);
      check(seatA, 1, h[5]);
      check(seatA, 2, h[6]);
      check(seatB, 1, h[0]);
      check(seatB, 2, h[1]);
      EXPECT_EQ(wrong, "") << f.name;
    }
    // Every rank was painted in the room's own rank font: none had to be
    // made smaller to fit its rectangle.
    EXPECT_EQ(t.sim->Log().find("does not fit"), std::string::npos) << f.name << ": " << t.sim->Log();
  }
}

// Every point a layout line uses lies on its simulated table's surface.
TEST(CardReadingWin, LayoutPointsLieInsideTheirTables) {
  for (const Family& f : kFamilies) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    RECT client{};
    ASSERT_TRUE(GetClientRect(t.window, &client));
    int32_t dx, dy;
    t.ctx.Reader.FrameOffset(dx, dy);
    auto inside = [&](TablePoint p) {
      return p.X + dx >= 0 && p.Y + dy >= 0 && p.X + dx < client.right && p.Y + dy < client.bottom;
    };
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(inside(t.state.Layout.CardPos[0][c])) << f.name << " board " << c;
    for (int s = 1; s <= f.seats; ++s) {
      if (f.room != 69) {
        for (int c = 1; c <= 2; ++c) {
          const TablePoint move = CardAnchorMove(f.room, f.seats, static_cast<int16_t>(s), static_cast<int16_t>(c), false);
          const TablePoint a = t.state.Layout.CardPos[s][c];
          EXPECT_TRUE(inside(a)) << f.name << " seat " << s << " card " << c;
          EXPECT_TRUE(inside({a.X + move.X + 47, a.Y + move.Y + 59})) << f.name << " seat " << s << " card " << c;
        }
      }
      EXPECT_TRUE(inside(t.state.Layout.SeatPos[s])) << f.name << " seat " << s;
      EXPECT_TRUE(inside(t.state.Layout.ButtonPos[s])) << f.name << " seat " << s;
    }
  }
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// Room 69's greyed card and room 8's covered card answer the card read there
// before, until a new hand empties the card memory.
TEST(CardReadingWin, GreyedAndCoveredCardsAnswerTheCardReadBefore) {
  struct Case {
    const char* family;
    const char* before;
    const char* hidden;
  } cases[] = {{"seat buttons", "board cards AS KD QC JH", "board cards AS KD QC GR"},
               {"ultimatebet", "board cards AS KD QC JH", "board cards AS KD QC CV"}};
  for (const Case& c : cases) {
    const Family* f = nullptr;
    for (const Family& x : kFamilies)
      if (std::string(x.name) == c.family) f = &x;
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << c.family << ": " << error;
    ASSERT_EQ(t.sim->Send(c.before), 1) << t.sim->Log();
    Sleep(30);
    EXPECT_EQ(CardText(t.Read(0, 4)), "JH") << c.family;
    ASSERT_EQ(t.sim->Send(c.hidden), 1) << t.sim->Log();
    Sleep(30);
    EXPECT_EQ(CardText(t.Read(0, 4)), "JH") << c.family;
    t.state.ClearCardCache();
    EXPECT_EQ(t.Read(0, 4), 0) << c.family;
  }
}

}  // namespace
}  // namespace ts
