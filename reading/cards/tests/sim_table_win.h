#pragma once
// One table of each client family, made by the simulated client in another
// process, attached as the overlay attaches a table: the reading context's
// room and pixel reader over the table window's device context, the table
// layout of the room's line and the card reader's environment. Shared by the
// Windows tests that read cards, seats, the dealer button and the call band.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/handles_win.h"
#include "reading/cards/card_reading.h"
#include "reading/cards/card_reading_win.h"
#include "reading/core/pixels_win.h"
#include "reading/reading_context.h"
#include "reading/cards/table_layout.h"
#include "reading/cards/table_layout_win.h"
#include "tools/tablesim/driver_win.h"
#include "platform/window_handle_win.h"

namespace ts {

struct SimFamily {
  const char* name;
  int16_t room;
  int16_t seats;
  int16_t mode;
  // The windows the table is made of, after the "plain" profile; the window
  // named "cards" is the surface the readers read.
  const char* script;
};

// Room 69's seats are the client's "Seat N" buttons. An empty seat's button
// is 99 wide (what table-size detection counts); a seat someone sits at shows
// a wider one, and a seat whose button is narrower than 100 holds no cards
// for the seat reader. These tables have a player at every seat, the
// player's own (the bottom seat) wider still.
inline constexpr SimFamily kSimFamilies[] = {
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

// The family of that name; null when there is none.
inline const SimFamily* FindSimFamily(std::string_view name) {
  for (const SimFamily& f : kSimFamilies)
    if (name == f.name) return &f;
  return nullptr;
}

// What the overlay holds of the attached table, for one simulated table.
struct SimTable {
  std::unique_ptr<sim::SimClient> sim;
  HWND window = nullptr;
  WindowDC dc;
  DcPixelSource source;
  // The room, the pixel reader (ctx.Reader, over source) and the window state.
  ReadingContext ctx;
  CardReadState state;
  std::unique_ptr<Win32CardReadEnv> env;
  const SimFamily* family = nullptr;

  bool Attach(const SimFamily& f, std::string& error) {
    family = &f;
    sim::SimClient::Options options;
    options.script = f.script;
    sim = sim::SimClient::Start("plain", options);
    if (!sim) return error = sim::SimClient::LastError(), false;
    window = sim->Window("cards");
    if (!window) return error = "no table window: " + sim->Log(), false;
    dc = WindowDC(window);
    source.SetDC(dc.Get(), GetParent(window) ? window : nullptr);
    ctx.Reader.TableDC = &source;
    ctx.Room.RoomId = f.room;
    ctx.Room.SeatCount = f.seats;
    ctx.Room.LayoutMode = f.mode;
    TableLayoutSet layouts;
    if (!LoadTableLayoutFile(TableLayoutFilePath(), layouts, error)) return false;
    RECT r{};
    GetWindowRect(window, &r);
    WindowInfo info;
    info.Height = r.bottom - r.top;
    if (!InstallTableLayout(layouts, f.room, f.seats, f.mode, info, false, state, ctx.Windows.SkinYOffset))
      return error = "no layout line", false;
    ctx.Reader.TableWindow = ToWindowHandle(window);
    env = std::make_unique<Win32CardReadEnv>(ctx.Reader, ctx.Room, ctx.Windows);
    return true;
  }

  // One command to the client; true when it answered success (and what it
  // painted can be read).
  bool Send(const std::string& command) { return sim->Send(command) == 1; }
};

}  // namespace ts
