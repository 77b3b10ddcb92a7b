/*
 * Finds the windows of clients whose tables sit inside other windows and reads their seat-button
 * geometry, using Win32 window searches and enumeration. What they read goes to the pure rules
 * such as SeatButtonCaption, BodogSeatToScreenSeatFor and CarbonNameFromTitle. Handles are
 * converted between HWND and WindowHandle at each call. Several finders write into WindowState as
 * they run (lobby handle, separate-window flag, table name, view style, table list), so callers
 * read those fields after the call.
 */
#include "reading/windows/client_finders_win.h"

#include <windows.h>

#include <string>

#include "platform/handles_win.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "platform/text1252_win.h"
#include "reading/core/room_ids.h"
#include "reading/windows/client_rules.h"
#include "reading/windows/hwnd_win.h"
#include "reading/windows/window_helpers_win.h"
#include "services/registry_win.h"

namespace ts {
namespace {

using namespace hwnd;

// The direct child of a class with an exact caption (compared as the window
// search does, without regard to case); the first one.
HWND FindChild(HWND parent, const char* cls, const std::string& caption) {
  // A null parent stops here, because FindWindowExW given a null parent would search the desktop's
  // children instead.
  if (!parent) return nullptr;
  return FindWindowExW(parent, nullptr, Widen1252(cls).c_str(), Widen1252(caption).c_str());
}

}  // namespace

// --- Client window finders ---------------------------------------------------------

WindowHandle FindBodogLobby(WindowState& state) {
  HWND held = ToHwnd(state.BodogLobby);
  // A held handle counts only while it is still the visible lobby: handles
  // are reused, and a recycled one would lead the table search elsewhere.
  if (held && (!IsWindow(held) || !IsStyleVisible(ToWindowHandle(held)) || ClassOf(held) != "#32770" ||
               UCase(GetWindowTitle(ToWindowHandle(held))) != "BODOG POKER"))
    held = nullptr;
  // Otherwise the lobby is searched again by class and exact title. The result, found or not,
  // replaces the cached handle, so a vanished lobby leaves 0 in state.
  if (!held) held = FindWindowW(L"#32770", L"Bodog Poker");
  state.BodogLobby = ToWindowHandle(held);
  return state.BodogLobby;
}

// A positive handle searches under its top-level window when that window has a title, and sets the
// separate-window flag when the title is not the lobby's. An untitled or missing top falls back to
// the lobby with the flag cleared. Zero or a negative handle goes straight to the lobby and leaves
// the flag unchanged. The pane is the first visible, titled dialog child wider than 500 pixels.
WindowHandle FindBodogTablePane(WindowState& state, WindowHandle w) {
  HWND where = nullptr;
  if (w > 0) {
    const WindowHandle top = GetTopLevelWindow(w);
    const std::string title = top ? GetWindowTitle(top) : "";
    if (top && !title.empty()) {
      state.BodogSeparateWindow = UCase(title) != "BODOG POKER";
      where = ToHwnd(top);
    } else {
      state.BodogSeparateWindow = false;
      where = ToHwnd(FindBodogLobby(state));
    }
  } else {
    where = ToHwnd(FindBodogLobby(state));
  }
  if (!where) return 0;
  for (HWND c = FindWindowExW(where, nullptr, L"#32770", nullptr); c;
       c = FindWindowExW(where, c, L"#32770", nullptr)) {
    WindowRect r;
    if (IsStyleVisible(ToWindowHandle(c)) && !GetWindowTitle(ToWindowHandle(c)).empty() && ReadRect(c, r) &&
        r.right - r.left > 500)
      return ToWindowHandle(c);
  }
  return 0;
}

int16_t CountBodogSeatButtons(WindowHandle w) {
  if (!w) return 0;
  // Counting down from 10 means the highest-numbered matching seat button decides, even if lower
  // numbers are missing.
  for (int n = 10; n >= 1; --n) {
    HWND b = FindChild(ToHwnd(w), "Button", SeatButtonCaption(n));
    if (b && (IsStyleVisible(ToWindowHandle(b)) || !IsStyleDisabled(ToWindowHandle(b)))) return static_cast<int16_t>(n);
  }
  return 0;
}

// Only a direct Static child captioned "Title Bar" and exactly 144 wide counts; other children
// with that caption are skipped.
bool HasTitleBarStatic(WindowHandle w) {
  if (!w) return false;
  for (HWND c = FindWindowExW(ToHwnd(w), nullptr, L"Static", L"Title Bar"); c;
       c = FindWindowExW(ToHwnd(w), c, L"Static", L"Title Bar")) {
    WindowRect r;
    if (ReadRect(c, r) && r.right - r.left == 144) return true;
  }
  return false;
}

// Only four rooms have a known seat-button width; others give 0 before any search. The size is the
// highest n from 10 down to 2 whose button has that exact width, so a table with only "Seat 1"
// gives 0.
int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) {
  int width;
  if (roomId == kRoomParbet || roomId == kRoomGameClientUnnamed || roomId == kRoomPokerShare)
    width = 95;
  else if (roomId == kRoomBodogPoker)
    width = 99;
  else
    return 0;
  if (!w) return 0;
  for (int n = 10; n >= 2; --n) {
    HWND b = FindChild(ToHwnd(w), "Button", SeatButtonCaption(n));
    WindowRect r;
    if (b && ReadRect(b, r) && r.right - r.left == width) return static_cast<int16_t>(n);
  }
  return 0;
}

// In simulator mode, the caller's table window comes back and CarbonTableName is left alone.
// Otherwise the name is set from the top-level title before the class and size checks, so even a
// rejected window updates it.
WindowHandle FindFlashTablePane(WindowState& state, WindowHandle w, bool simulatorMode,
                                WindowHandle tableWindow) {
  if (simulatorMode) return tableWindow;
  const WindowHandle top = GetTopLevelWindow(w);
  if (!top) return 0;
  const WindowInfo info = GetWindowInfo(top);
  state.CarbonTableName = CarbonNameFromTitle(info.Title);
  if (info.ClassName != "SWT_Window0" || info.Width < 800 || info.Height < 600) return 0;
  HWND pane = nullptr;
  // The pane is the first visible SWT_Window0 child at least 800 x 568 that does not start above
  // the frame's top.
  for (HWND c = FindWindowExW(ToHwnd(top), nullptr, L"SWT_Window0", nullptr); c;
       c = FindWindowExW(ToHwnd(top), c, L"SWT_Window0", nullptr)) {
    WindowRect r;
    if (IsStyleVisible(ToWindowHandle(c)) && ReadRect(c, r) && r.right - r.left >= 800 &&
        r.bottom - r.top >= 568 && r.top >= info.Top) {
      pane = c;
      break;
    }
  }
  if (!pane) return 0;
  // Descends through first SWT_Window0 children to the innermost one, then takes its Flash player
  // child; if there is none, the result is 0.
  for (HWND inner = FindWindowExW(pane, nullptr, L"SWT_Window0", nullptr); inner;
       inner = FindWindowExW(pane, nullptr, L"SWT_Window0", nullptr))
    pane = inner;
  return ToWindowHandle(FindWindowExW(pane, nullptr, L"MacromediaFlashPlayerActiveX", nullptr));
}

// --- Client window geometry and lobby finders ------------------------------------

bool IsFullSizeBodogTable(WindowHandle tableWindow) {
  WindowRect r;
  return ReadRect(ToHwnd(tableWindow), r) && IsFullSizeBodogWidth(r.right - r.left);
}

// The sitting seat is the first visible seat button wider than 200 pixels, scanning 1 to 10. None
// gives 0, which the seat mapping treats as not seated.
int16_t FindSittingSeat(WindowHandle w) {
  if (!w) return 0;
  for (int n = 1; n <= 10; ++n) {
    HWND b = FindChild(ToHwnd(w), "Button", SeatButtonCaption(n));
    WindowRect r;
    if (b && IsStyleVisible(ToWindowHandle(b)) && ReadRect(b, r) && r.right - r.left > 200)
      return static_cast<int16_t>(n);
  }
  return 0;
}

int16_t BodogSeatToScreenSeat(WindowHandle tableWindow, int16_t roomId, int16_t seatCount,
                              int16_t seat) {
  if (roomId != kRoomBodogPoker) return 0;
  return BodogSeatToScreenSeatFor(roomId, seat, seatCount, FindSittingSeat(tableWindow));
}

// Gives the mapped seat button's top-left relative to the table window's. The result is {} when
// the table rectangle, the button, its visibility or its rectangle fails. With narrowIsAbsent, a
// button under 100 wide also counts as absent.
TablePoint BodogSeatButtonOffset(WindowHandle tableWindow, int16_t roomId, int16_t seatCount,
                                 int16_t seat, bool narrowIsAbsent) {
  WindowRect t, b;
  if (!ReadRect(ToHwnd(tableWindow), t)) return {};
  const int16_t n = BodogSeatToScreenSeat(tableWindow, roomId, seatCount, seat);
  HWND button = FindChild(ToHwnd(tableWindow), "Button", SeatButtonCaption(n));
  if (!button || !IsStyleVisible(ToWindowHandle(button)) || !ReadRect(button, b)) return {};
  if (narrowIsAbsent && b.right - b.left < 100) return {};
  return {b.left - t.left, b.top - t.top};
}

// Only a client area narrower than 790 can have a small chat pane; then any RICHEDIT child whose
// client height is under 59 decides it.
bool IsChatPaneSmall(WindowHandle w) {
  WindowRect c;
  if (!ReadClientRect(ToHwnd(w), c) || c.right - c.left >= 790) return false;
  for (HWND e = FindWindowExW(ToHwnd(w), nullptr, L"RICHEDIT", nullptr); e;
       e = FindWindowExW(ToHwnd(w), e, L"RICHEDIT", nullptr)) {
    WindowRect ec;
    if (ReadClientRect(e, ec) && ec.bottom - ec.top < 59) return true;
  }
  return false;
}

WindowHandle FindL1L1Lobby() {
  HWND found = nullptr;
  // The callback's return turns false once a class matches one of the three patterns, and that
  // window is kept.
  ForEachWindow([&](HWND h) {
    if (LikeAny(UCase(ClassOf(h)), {"L1L1.M*", "L1L1.O*", "L1L1.P*"})) found = h;
    return found == nullptr;
  });
  return ToWindowHandle(found);
}

void ReadFullTiltViewStyle(WindowState& state) {
  try {
    state.FullTiltViewStyle = ViewStyleFromRegValue(
        RegReadAnyValue(HKEY_CURRENT_USER, "Software\\Full Tilt Poker\\TableView", "ViewStyle"));
  } catch (...) {
    // An unsupported type or a missing value under an existing key.
    state.FullTiltViewStyle = 0;
  }
}

// Appends to CarbonTableHandles without emptying it, so a fresh list needs ClearCarbonTables
// first.
void EnumCarbonTables(WindowState& state) {
  ForEachWindow([&state](HWND h) {
    NoteCarbonTable(state, ToWindowHandle(h), WindowText1252(h));
  });
}

}  // namespace ts
