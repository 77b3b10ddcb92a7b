#pragma once
// Window queries on other programs' windows and the operations that change a
// client's window (ResizeTableWindow, EnsureDefaultTableSize). The executable
// path of a process is in exe_path_win.h, the finders and geometry of the
// clients whose tables are not plain top-level windows in
// client_finders_win.h. Shared by the main program and the watcher. None of
// them raises: a failure gives 0, "", false or -1.
#include <functional>
#include <string>
#include "reading/windows/table_cover.h"
#include "reading/windows/window_helpers.h"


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
