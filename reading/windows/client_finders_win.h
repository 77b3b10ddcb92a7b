#pragma once
// The finders and geometry of the clients whose tables are not plain
// top-level windows: panes inside lobbies, seat buttons, the Flash pane, the
// lobbies that name a room and the clients' own settings. Shared by the main
// program and the watcher. None of them raises: a failure gives 0, "" or false.
#include <cstdint>

#include "reading/windows/window_helpers.h"

namespace ts {

// --- Client window finders ----------------------------------------------------

// The Bodog lobby window; keeps it in state.BodogLobby for the next call.
WindowHandle FindBodogLobby(WindowState& state);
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

}  // namespace ts
