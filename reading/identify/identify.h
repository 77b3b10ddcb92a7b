#pragma once
// Room identification: which supported room's table a window is, decided
// from the owning program's path, the window's class, its title and its size
// by an ordered list of wildcard rules. The rules are pure; everything they
// need of the window system goes through IdentifyEnv, so the same cases run
// against a fake here and against real windows on Windows (identify_win.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/core/colour.h"
#include "reading/core/rooms.h"
#include "reading/windows/window_helpers.h"

namespace ts {

// What identification reads of a window snapshot, and the two fields it may
// change (hWnd and Title: for two clients the table is another window than
// the one examined). Width and Height count both edges.
struct IdentifyWindow {
  WindowHandle hWnd = 0;
  std::string ClassName;
  std::string Title;
  int32_t Width = 0;
  int32_t Height = 0;
  std::string ExePath;
};

// The state identification keeps besides its result (the reading context's
// Identify; it also writes the attached room's SeatCount for the simulator).
struct IdentifyState {
  // True while the window last examined belongs to the Carbon table simulator.
  bool SimulatorMode = false;
  // A copy of that window's snapshot.
  IdentifyWindow SimulatorWindowInfo;
  // The Carbon client's table window is 573 (simulator: 631) pixels high.
  bool CarbonHeight573 = false;
};

// The window system as the rules see it.
class IdentifyEnv {
 public:
  virtual ~IdentifyEnv() = default;
  // Long form of a path written with 8.3 short names; "" when it cannot be
  // expanded.
  virtual std::string ExpandShortPath(const std::string& path) = 0;
  // The window that the last point probe found (0: nothing has probed).
  virtual WindowHandle ClientWindow() = 0;
  // The top-level window a window belongs to (0 for 0).
  virtual WindowHandle TopLevelOf(WindowHandle w) = 0;
  virtual std::string WindowTitle(WindowHandle w) = 0;
  // Holds the top-level window of w at the room's reading size.
  virtual void ResizeTableWindow(int16_t roomId, WindowHandle w) = 0;
  // Carbon client: takes a device context of w as the client's device
  // context (releasing the one it replaces) and reads a pixel of it.
  virtual void TakeClientDC(WindowHandle w) = 0;
  virtual Colour ClientPixel(int32_t x, int32_t y) = 0;
  // Carbon client: the window and its device context become the table's
  // (TableWindow, TableDC).
  virtual void AdoptClientAsTable(WindowHandle w) = 0;
  // Top-level windows whose upper-cased title is Like "*CARBONPOKER -*".
  virtual int CountCarbonTables() = 0;
  virtual WindowHandle FindBodogTablePane(WindowHandle w) = 0;
  virtual int16_t CountBodogSeatButtons(WindowHandle pane) = 0;
  virtual int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) = 0;
  virtual bool HasTitleBarStatic(WindowHandle w) = 0;
  // Refreshes the room-10 client's view style from the registry.
  virtual void ReadFullTiltViewStyle() = 0;
  virtual WindowHandle FindL1L1Lobby() = 0;
  // A top-level window with this title exists (compared without regard to case).
  virtual bool TopLevelTitleExists(const std::string& title) = 0;
};

// The room of the window (RoomId 0 when it is no table of a supported room;
// then LayoutMode and SeatCount are 0 too). RealMoneyFlag and TableTitle
// stay empty. May change info.hWnd and info.Title; callers use the changed
// snapshot afterwards. attached: the program's attached room (the reading
// context's Room), whose SeatCount the table simulator's rule sets.
RoomRecord IdentifyPokerRoom(IdentifyWindow& info, IdentifyEnv& env, IdentifyState& state, RoomRecord& attached);

// The title the overlay gives itself while it serves the table with this
// handle: "Tablesage [" + handle in decimal + "]".
std::string OverlayTitleFor(WindowHandle table);

// True when an overlay already serves the table. For room 69 and the Carbon
// family the table is a pane, and the overlay is titled with the handle of
// the pane's top-level window. roomId: the table's room.
bool IsOverlayAttached(WindowHandle table, int16_t roomId, IdentifyEnv& env);

}  // namespace ts
