// Seats dealt and folded, the dealer button moved round the table and the
// amount to call, painted by the simulated client where each family's reader
// looks, are read back; and one whole tick's reading is measured.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "reading/card_reading.h"
#include "reading/card_reading_win.h"
#include "reading/dealer_button.h"
#include "reading/pixels_win.h"
#include "reading/reading_context.h"
#include "reading/seat_cards.h"
#include "reading/seats_in_hand.h"
#include "reading/table_layout.h"
#include "reading/text_band.h"
#include "tools/tablesim/driver_win.h"

namespace ts {
namespace {

// One simulated client: room, seat count and layout mode choose the layout line in Attach, and the
// script is what the simulator builds before the readers look.
struct Family {
  const char* name;
  int16_t room;
  int16_t seats;
  int16_t mode;
  const char* script;  // the window named "cards" is the table's surface
};

// Every script names its table surface "cards", which Attach looks up; where that window has a
// parent, Attach hands the window itself to the pixel source. The seat-buttons script adds child
// Button windows titled by seat, and another script sets a registry value before its window is
// made.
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
     "window s1 parent=cards class=Button title=\"Seat 1\" x=350 y=20 w=120 h=9\n"
     "window s2 parent=cards class=Button title=\"Seat 2\" x=600 y=200 w=120 h=9\n"
     "window s3 parent=cards class=Button title=\"Seat 3\" x=300 y=470 w=210 h=9\n"
     "window s4 parent=cards class=Button title=\"Seat 4\" x=100 y=300 w=120 h=9\n"
     "window s5 parent=cards class=Button title=\"Seat 5\" x=100 y=100 w=120 h=9\n"
     "window s6 parent=cards class=Button title=\"Seat 6\" x=600 y=100 w=120 h=9"},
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

// Counts what the readers ask of the window's surface.
class CountingSource : public PixelSource {
 public:
  // Holds a reference only, so the wrapped source must outlive this wrapper.
  explicit CountingSource(const PixelSource& inner) : inner_(inner) {}
  // Each call is counted, then passed on unchanged.
  Colour Pixel(int32_t x, int32_t y) const override {
    ++pixels;
    return inner_.Pixel(x, y);
  }
  bool Capture(int32_t x, int32_t y, int32_t w, int32_t h, CaptureArray& out) const override {
    ++captures;
    return inner_.Capture(x, y, w, h, out);
  }
  // Mutable so the const reads can count; MeasureOneTick zeroes both after setup so only the
  // tick's own reads are printed.
  mutable long pixels = 0;
  mutable long captures = 0;

 private:
  const PixelSource& inner_;
};

// What the overlay holds of the attached table, for one simulated table.
struct AttachedTable {
  // Members are destroyed in reverse order of declaration, so the simulator, declared first, goes
  // last, after everything that reads its window.
  std::unique_ptr<sim::SimClient> sim;
  HWND window = nullptr;
  // Taken by GetDC in Attach and given back in the destructor.
  HDC dc = nullptr;
  DcPixelSource source;
  // The readers see the surface through this wrapper; only the text-band test reads the source
  // directly.
  std::unique_ptr<CountingSource> counting;
  // The room, the pixel reader (ctx.Reader) and the window state.
  ReadingContext ctx;
  CardReadState state;
  // Built last in Attach from the context's parts and declared after ctx, so it is destroyed
  // before ctx.
  std::unique_ptr<Win32CardReadEnv> env;
  const Family* family = nullptr;

  // Runs before any member is destroyed, so the device context is released while the simulated
  // window still exists.
  ~AttachedTable() {
    if (dc) ReleaseDC(window, dc);
  }

  // Runs in order: start the simulator, find "cards", take its device context, wrap it, fill the
  // room, install the layout, then record the window and build env. A failure returns false with
  // the reason in error and leaves the later steps undone.
  bool Attach(const Family& f, std::string& error) {
    family = &f;
    sim::SimClient::Options options;
    options.script = f.script;
    sim = sim::SimClient::Start("plain", options);
    // The comma expression stores the message and yields false in one return.
    if (!sim) return error = sim::SimClient::LastError(), false;
    window = sim->Window("cards");
    if (!window) return error = "no table window: " + sim->Log(), false;
    dc = GetDC(window);
    // A top-level window passes nullptr here, a child window passes itself.
    source.SetDC(dc, GetParent(window) ? window : nullptr);
    counting = std::make_unique<CountingSource>(source);
    ctx.Reader.TableDC = counting.get();
    ctx.Room.RoomId = f.room;
    ctx.Room.SeatCount = f.seats;
    ctx.Room.LayoutMode = f.mode;
    TableLayoutSet layouts;
    // The layout file is loaded again on each attach.
    if (!LoadTableLayoutFile(kTableLayoutFileName, layouts, error)) return false;
    RECT r{};
    GetWindowRect(window, &r);
    WindowInfo info;
    // Only the height is filled in for the layout install.
    info.Height = r.bottom - r.top;
    // Fills state's layout and the context's skin offset; a room, size and mode with no line in
    // the file fails the attach.
    if (!InstallTableLayout(layouts, f.room, f.seats, f.mode, info, false, state, ctx.Windows.SkinYOffset))
      return error = "no layout line", false;
    ctx.Reader.TableWindow = reinterpret_cast<WindowHandle>(window);
    env = std::make_unique<Win32CardReadEnv>(ctx.Reader, ctx.Room, ctx.Windows);
    return true;
  }

  // Bundles references, so each call sees the table's current state.
  SeatReadInputs Inputs() {
    return SeatReadInputs{ctx.Reader, ctx.Room, state.Layout, *env};
  }
  // Counts as sent only when the simulator answers 1; the pause follows every command, failed or
  // not.
  bool Send(const std::string& command) {
    const bool ok = sim->Send(command) == 1;
    Sleep(30);  // the window system shows the painting a moment later
    return ok;
  }
};

// Turns a reading into words for failure messages.
const char* Text(SeatCards c) { return c == SeatCards::Yes ? "yes" : c == SeatCards::No ? "no" : "unknown"; }

TEST(SeatReadingWin, SeatsDealtAndFoldedReadBack) {
  for (const Family& f : kFamilies) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    // In room 69 the bottom seat is never dealt to; elsewhere 0, which matches no seat since seats
    // start at 1.
    const int16_t bottom = f.room == 69 ? BottomSeatIndexFor(f.seats) : 0;
    // Gathers every wrong seat into one string, so a failure lists all mismatches of a stage
    // instead of stopping at the first.
    auto expect = [&](const std::set<int16_t>& holding, const char* when) {
      std::string wrong;
      for (int16_t s = 1; s <= f.seats; ++s) {
        const SeatCards want = holding.count(s) ? SeatCards::Yes : SeatCards::No;
        const SeatCards got = SeatHasCards(t.Inputs(), s);
        if (got != want) wrong += " seat " + std::to_string(s) + ": " + Text(got) + ";";
      }
      EXPECT_EQ(wrong, "") << f.name << ", " << when;
    };
    expect({}, "before the deal");
    std::set<int16_t> dealt;
    for (int16_t s = 1; s <= f.seats; ++s) {
      if (s == bottom) continue;
      ASSERT_TRUE(t.Send("seat cards " + std::to_string(s) + " holds")) << f.name << ": " << t.sim->Log();
      dealt.insert(s);
    }
    expect(dealt, "all dealt");
    // Both elements are int16_t, so the braced list deduces one type; a bare 2 beside f.seats
    // would not deduce. Erasing a seat that was never dealt changes nothing.
    for (int16_t s : {int16_t{2}, f.seats}) {
      ASSERT_TRUE(t.Send("seat cards " + std::to_string(s) + " empty")) << f.name << ": " << t.sim->Log();
      dealt.erase(s);
    }
    expect(dealt, "two folded");
    // Only in client.exe rooms: a seat showing its cards must read as shown and no longer as
    // holding.
    if (IsClientExeRoom(f.room)) {
      ASSERT_TRUE(t.Send("seat cards 3 shows")) << t.sim->Log();
      EXPECT_TRUE(SeatShowsCards(t.ctx.Reader, f.room, 3));
      dealt.erase(3);
      expect(dealt, "seat 3 shows its cards");
    }
  }
}

TEST(SeatReadingWin, DealerButtonFollowsTheButton) {
  for (const Family& f : kFamilies) {
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(f, error)) << f.name << ": " << error;
    // With no button painted the finder answers 0.
    EXPECT_EQ(FindDealerButtonSeat(t.Inputs()), 0) << f.name << ": no button";
    std::string wrong;
    // The button moves to each seat in turn, and each disagreement is recorded as "seat: found".
    for (int16_t s = 1; s <= f.seats; ++s) {
      ASSERT_TRUE(t.Send("dealer cards " + std::to_string(s))) << f.name << ": " << t.sim->Log();
      const int16_t found = FindDealerButtonSeat(t.Inputs());
      if (found != s) wrong += " seat " + std::to_string(s) + ": " + std::to_string(found) + ";";
    }
    EXPECT_EQ(wrong, "") << f.name;
  }
}

TEST(SeatReadingWin, CallAmountBandFound) {
  struct Case {
    const char* family;
    TextBand band;
  } cases[] = {{"mppoker", {607, 549, 635, 560}}, {"carbon", {413, 474, 441, 485}}};
  for (const Case& c : cases) {
    const Family* f = nullptr;
    for (const Family& x : kFamilies)
      if (std::string(x.name) == c.family) f = &x;
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << f->name << ": " << error;
    TextBandInputs in;
    // The plain source is used, so these reads are not counted.
    in.TableDC = &t.source;
    EXPECT_TRUE(FindTextBand(in, f->room, 0).Empty()) << f->name;
    ASSERT_TRUE(t.Send("call cards 1.50")) << f->name << ": " << t.sim->Log();
    EXPECT_EQ(FindTextBand(in, f->room, 0), c.band) << f->name;
    ASSERT_TRUE(t.Send("call cards \"\"")) << f->name << ": " << t.sim->Log();
    EXPECT_TRUE(FindTextBand(in, f->room, 0).Empty()) << f->name;
  }
}

// One whole tick of the reading loop: the dealer read twice, every seat, the
// player's hole cards and the board. The figures are printed, not judged.
TEST(SeatReadingWin, MeasureOneTick) {
  // Four families are measured; the figures are printed only.
  for (const char* name : {"ongame", "carbon", "mppoker", "seat buttons"}) {
    const Family* f = nullptr;
    for (const Family& x : kFamilies)
      if (std::string(x.name) == name) f = &x;
    ASSERT_NE(f, nullptr);
    AttachedTable t;
    std::string error;
    ASSERT_TRUE(t.Attach(*f, error)) << f->name << ": " << error;
    GlyphSets glyphs;
    // Loaded before the timer starts, so its cost is left out.
    LoadRoomGlyphs(glyphs, f->room, f->mode);
    ASSERT_TRUE(t.Send("board cards AS KD QC JH TS")) << t.sim->Log();
    ASSERT_TRUE(t.Send("deal cards 1 9D 8C")) << t.sim->Log();
    // Every seat is dealt, with no check on each send.
    for (int16_t s = 1; s <= f->seats; ++s) t.Send("seat cards " + std::to_string(s) + " holds");
    ASSERT_TRUE(t.Send("dealer cards 3")) << t.sim->Log();
    HoleCardMemory hole;
    // Seat 1 is the player's, matching the two hole cards dealt to seat 1 above.
    hole.MySeat = 1;
    CardReadContext ctx{t.ctx.Reader, t.ctx.Room, glyphs, t.state, *t.env, false, t.ctx.Windows.FullTiltViewStyle};
    // Zeroed after the painting, so only the tick's reads are counted.
    t.counting->pixels = t.counting->captures = 0;
    const auto start = std::chrono::steady_clock::now();
    int16_t dealer = FindDealerButtonSeat(t.Inputs());
    // Read a second time, as the loop does.
    dealer = FindDealerButtonSeat(t.Inputs());
    int holding = 0;
    for (int16_t s = 1; s <= f->seats; ++s) holding += SeatHasCards(t.Inputs(), s) == SeatCards::Yes;
    int cards = 0;
    // Seat 1's two hole cards, then the five board cards under seat 0; a nonzero answer counts as
    // a card read.
    for (int16_t c = 1; c <= 2; ++c) cards += ReadCard(ctx, 1, c, hole) != 0;
    for (int16_t c = 1; c <= 5; ++c) cards += ReadCard(ctx, 0, c, hole) != 0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ tick     ] %-12s %2d seats: %5ld pixel reads, %3ld captures, %7.2f ms (dealer %d, %d holding, %d cards)\n",
                f->name, f->seats, t.counting->pixels, t.counting->captures, ms, dealer, holding, cards);
  }
}

}  // namespace
}  // namespace ts
