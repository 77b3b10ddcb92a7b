#pragma once
// Room identification on Windows: the identification environment over the
// window helpers and the client finders, and the wrapper over a window
// snapshot. The environment owns the Carbon client's device context and works
// on the window-code state of the program's reading context.
#include <windows.h>

#include "platform/handles_win.h"
#include "reading/identify/identify.h"
#include "reading/core/pixels_win.h"
#include "reading/windows/window_helpers.h"

namespace ts {

class Win32IdentifyEnv : public IdentifyEnv {
 public:
  // The watcher's environment resizes only rooms 96 and 70, by the watcher's
  // rules, and adopts no table (it serves none).
  explicit Win32IdentifyEnv(WindowState& windows, bool watcher = false)
      : windows_(windows), watcher_(watcher) {}
  ~Win32IdentifyEnv() override;
  Win32IdentifyEnv(const Win32IdentifyEnv&) = delete;
  Win32IdentifyEnv& operator=(const Win32IdentifyEnv&) = delete;

  std::string ExpandShortPath(const std::string& path) override;
  WindowHandle ClientWindow() override;
  WindowHandle TopLevelOf(WindowHandle w) override;
  std::string WindowTitle(WindowHandle w) override;
  void ResizeTableWindow(int16_t roomId, WindowHandle w) override;
  void TakeClientDC(WindowHandle w) override;
  Colour ClientPixel(int32_t x, int32_t y) override;
  void AdoptClientAsTable(WindowHandle w) override;
  int CountCarbonTables() override;
  WindowHandle FindBodogTablePane(WindowHandle w) override;
  int16_t CountBodogSeatButtons(WindowHandle pane) override;
  int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) override;
  bool HasTitleBarStatic(WindowHandle w) override;
  void ReadFullTiltViewStyle() override;
  WindowHandle FindL1L1Lobby() override;
  bool TopLevelTitleExists(const std::string& title) override;

  // The Carbon client's window and the device context identification holds
  // of it (null when it holds none).
  HWND ClientDCWindow() const { return clientDC_.Window(); }
  HDC ClientDC() const { return clientDC_.Get(); }

  bool ForWatcher() const { return watcher_; }
  // The Carbon table that identification adopted last, with its device
  // context; the caller owns it from then on (the overlay keeps it as
  // TableDC and releases it at detach). Empty when nothing is waiting.
  WindowDC TakeAdoptedTable();

 private:
  void ReleaseClientDC();
  void ReleaseAdopted();
  WindowState& windows_;
  bool watcher_;
  WindowDC clientDC_;
  DcPixelSource source_;
  WindowDC adoptedDC_;
};

// Identification of a window snapshot over the program's environment (one
// per program, over its reading context's Windows): the snapshot's hWnd and
// Title come back changed where the table is another window than the one
// examined. state and attached: the reading context's Identify and Room (the
// program calls it through reading/reading_context_win.h).
RoomRecord IdentifyPokerRoom(IdentifyState& state, RoomRecord& attached, Win32IdentifyEnv& env, WindowInfo& info);

// True when an overlay titled "Tablesage [" + handle + "]" already serves the
// table of the room.
bool IsOverlayAttached(Win32IdentifyEnv& env, HWND table, int16_t roomId);

}  // namespace ts
