#pragma once
// Window queries on other programs' windows, the one operation that changes a
// client's window (ResizeTableWindow), the executable path of a process, and
// the finders and geometry of the clients whose tables are not plain
// top-level windows. Shared by the main program and the watcher. None of them
// raises: a failure gives 0, "", false or -1.
#include <functional>
#include <string>
#include "reading/table_cover.h"
#include "reading/window_helpers.h"


namespace ts {

// --- Window helpers ----------------------------------------------------------

WindowInfo GetWindowInfo(WindowHandle w);
// The same, with the executable path kept in `known` when it is of this
// window and its process; looked up (and kept) otherwise.
WindowInfo GetWindowInfo(WindowHandle w, KnownProcess& known);
// Only what can change while a window lives: its handle and rectangle (hWnd 0
// when the rectangle cannot be read, as GetWindowInfo).
WindowInfo GetWindowPlace(WindowHandle w);
std::string GetWindowTitle(WindowHandle w);
// The text of a control of another program, asked by message with a short
// time-out: a hung client gives "" instead of freezing the caller.
std::string GetControlText(WindowHandle w);
WindowHandle GetTopLevelWindow(WindowHandle w);
WindowHandle WindowFromXY(int32_t x, int32_t y);
WindowHandle TopLevelWindowFromPoint(int32_t x, int32_t y);
// The window at the point (kept in state.ClientWindow), or its parent when it
// has one.
WindowHandle WindowOrParentFromPoint(WindowState& state, int32_t x, int32_t y);
int16_t GetWindowShowState(WindowHandle w);
bool IsStyleVisible(WindowHandle w);
bool IsStyleDisabled(WindowHandle w);

// Its point probes keep the window found in state.ClientWindow.
CoverResult CheckTableCovered(WindowState& state, WindowHandle table, bool seatPoints,
                              const CoverRoomFacts& room, const TableLayout& layout, WindowHandle overlay);

// Holds the table's top-level window at its room's reading size. Acts only
// when the size (room 70: also the position) differs, and never changes the
// window order or activates the client. The watcher's copy knows fewer rooms
// and also resizes a window that lies partly off the screen.
void ResizeTableWindow(int16_t roomId, WindowHandle w, bool watcher = false);

// --- Executable path of a process --------------------------------------------

bool IsWindowsNT();
std::string GetEXEPathFromProcessID(uint32_t processId);
// The two roads, reachable on their own for tests.
std::string GetEXEPathByModules(uint32_t processId);
std::string GetEXEPathBySnapshot(uint32_t processId);

// --- Client window finders ----------------------------------------------------

WindowHandle FindBodogLobby();
// Sets state.BodogSeparateWindow when it finds the table's top-level window.
WindowHandle FindBodogTablePane(WindowState& state, WindowHandle w);
int16_t CountBodogSeatButtons(WindowHandle w);
bool HasTitleBarStatic(WindowHandle w);
int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId);
// simulatorMode and tableWindow: the shared table state of the caller. Sets
// state.CarbonTableName from the frame's title.
WindowHandle FindFlashTablePane(WindowState& state, WindowHandle w, bool simulatorMode,
                                WindowHandle tableWindow);

// --- Client window geometry and lobby finders ---------------------------------

bool IsFullSizeBodogTable(WindowHandle tableWindow);
int16_t FindSittingSeat(WindowHandle w);
int16_t BodogSeatToScreenSeat(WindowHandle tableWindow, int16_t roomId, int16_t seatCount,
                              int16_t seat);
TablePoint BodogSeatButtonOffset(WindowHandle tableWindow, int16_t roomId, int16_t seatCount,
                                 int16_t seat, bool narrowIsAbsent);
bool IsChatPaneSmall(WindowHandle w);
WindowHandle FindL1L1Lobby();
// Reads "ViewStyle" of HKCU\Software\Full Tilt Poker\TableView into
// state.FullTiltViewStyle (0 when missing, empty or unreadable).
void ReadFullTiltViewStyle(WindowState& state);
inline WindowHandle TableReadWindow(WindowHandle w, int16_t /*roomId*/) { return w; }
// Fills state.CarbonTableHandles from the top-level windows.
void EnumCarbonTables(WindowState& state);

// What EnsureDefaultTableSize needs of the user interface: the question
// (true for Yes), a yield to the message loop and the failure message.
struct ResizeDialog {
  std::function<bool()> askResize;
  std::function<void()> yield;
  std::function<void()> tellFailed;  // "Unable to resize the window."
};
// Brings the client area to 792 x 546; true when it is not at that size
// afterwards (declined or failed).
bool EnsureDefaultTableSize(WindowHandle w, const ResizeDialog& ui);

}  // namespace ts
