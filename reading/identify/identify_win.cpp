#include "reading/identify/identify_win.h"

#include "platform/handles_win.h"
#include "platform/text1252.h"
#include "reading/core/room_ids.h"
#include "reading/windows/client_rules.h"
#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers_win.h"
#include "reading/windows/client_finders_win.h"
#include "services/files_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {


}  // namespace

Win32IdentifyEnv::~Win32IdentifyEnv() {
  ReleaseClientDC();
  ReleaseAdopted();
}

void Win32IdentifyEnv::ReleaseClientDC() {
  source_.SetDC(nullptr);
  clientDC_.Reset();
}

void Win32IdentifyEnv::ReleaseAdopted() {
  adoptedDC_.Reset();
}

std::string Win32IdentifyEnv::ExpandShortPath(const std::string& path) { return ts::ExpandShortPath(path); }

WindowHandle Win32IdentifyEnv::ClientWindow() { return windows_.ClientWindow; }

WindowHandle Win32IdentifyEnv::TopLevelOf(WindowHandle w) { return w == 0 ? 0 : GetTopLevelWindow(w); }

std::string Win32IdentifyEnv::WindowTitle(WindowHandle w) { return GetWindowTitle(w); }

void Win32IdentifyEnv::ResizeTableWindow(int16_t roomId, WindowHandle w) {
  if (w == 0) return;
  if (!watcher_)
    ts::ResizeTableWindow(roomId, w);
  else if (roomId == kRoomSlatefieldPoker || roomId == kRoomPacificPokerLarge)
    ts::ResizeTableWindow(roomId, w, true);
}

void Win32IdentifyEnv::TakeClientDC(WindowHandle w) {
  // Never a device context of window 0: that one is the whole screen.
  // Identification runs every 700 ms while attaching and at every scan of
  // the watcher, so the device context it replaces is given back first.
  ReleaseClientDC();
  HWND window = ToHwnd(w);
  if (window == nullptr || !IsWindow(window)) return;
  clientDC_ = WindowDC(window);
  if (!clientDC_) return;
  source_.SetDC(clientDC_.Get(), window);
}

Colour Win32IdentifyEnv::ClientPixel(int32_t x, int32_t y) {
  return source_.Pixel(x, y);
}

void Win32IdentifyEnv::AdoptClientAsTable(WindowHandle w) {
  // The watcher only lists tables: the device context stays identification's
  // and is given back at the next take.
  if (watcher_) return;
  if (!clientDC_ || clientDC_.Window() != ToHwnd(w)) return;
  // The device context passes to the table: identification gives up its
  // claim so that it is not released under the overlay's feet.
  source_.SetDC(nullptr);
  adoptedDC_ = std::move(clientDC_);
}

WindowDC Win32IdentifyEnv::TakeAdoptedTable() { return std::move(adoptedDC_); }

int Win32IdentifyEnv::CountCarbonTables() {
  ClearCarbonTables(windows_);
  EnumCarbonTables(windows_);
  const int n = static_cast<int>(windows_.CarbonTableHandles.size());
  ClearCarbonTables(windows_);
  return n;
}

WindowHandle Win32IdentifyEnv::FindBodogTablePane(WindowHandle w) { return ts::FindBodogTablePane(windows_, w); }

int16_t Win32IdentifyEnv::CountBodogSeatButtons(WindowHandle pane) { return ts::CountBodogSeatButtons(pane); }

int16_t Win32IdentifyEnv::SeatButtonsTableSize(WindowHandle w, int16_t roomId) {
  return ts::SeatButtonsTableSize(w, roomId);
}

bool Win32IdentifyEnv::HasTitleBarStatic(WindowHandle w) { return ts::HasTitleBarStatic(w); }

void Win32IdentifyEnv::ReadFullTiltViewStyle() { ts::ReadFullTiltViewStyle(windows_); }

WindowHandle Win32IdentifyEnv::FindL1L1Lobby() { return ts::FindL1L1Lobby(); }

bool Win32IdentifyEnv::TopLevelTitleExists(const std::string& title) {
  const std::string wanted = UCase(title);
  bool found = false;
  ForEachWindow([&](HWND w) {
    found = UCase(GetWindowTitle(ToWindowHandle(w))) == wanted;
    return !found;
  });
  return found;
}

RoomRecord IdentifyPokerRoom(IdentifyState& state, RoomRecord& attached, Win32IdentifyEnv& env, WindowInfo& info) {
  IdentifyWindow w;
  w.hWnd = info.hWnd;
  w.ClassName = info.ClassName;
  w.Title = info.Title;
  w.Width = info.Width;
  w.Height = info.Height;
  w.ExePath = info.ExePath;
  RoomRecord r = IdentifyPokerRoom(w, env, state, attached);
  info.hWnd = w.hWnd;
  info.Title = w.Title;
  return r;
}

bool IsOverlayAttached(Win32IdentifyEnv& env, HWND table, int16_t roomId) {
  return IsOverlayAttached(ToWindowHandle(table), roomId, env);
}

}  // namespace ts
