/*
 * Wraps the Win32 calls made on other programs' windows: reading texts, classes, rectangles and
 * show states, finding a process's executable path, locating particular client windows by class,
 * caption and size, judging table cover, and resizing tables. Texts are read wide and converted to
 * code page 1252. Messages to foreign windows use a 500 ms timeout so that a hung client cannot
 * stall the caller. Some finders keep results in a WindowState or a static handle between calls.
 */
#include "reading/window_helpers_win.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
// The snapshot's ANSI entry: the program file as the code page stores it.
#undef PROCESSENTRY32
#undef Process32First
#undef Process32Next

#include "platform/handles_win.h"
#include "platform/like.h"
#include "platform/text1252.h"
#include "platform/text1252_win.h"
#include "platform/window_handle_win.h"
#include "reading/client_rules.h"
#include "services/registry_win.h"

namespace ts {
namespace {

// Messages to another program's windows wait at most this long; a client
// that does not answer in time counts as having nothing to say.
constexpr UINT kSendTimeoutMs = 500;

// Texts of other programs' windows are read wide and converted to the code
// page 1252 texts the rules compare, whatever the system's ANSI code page.
std::string ClassOf(HWND h) {
  wchar_t buf[260];
  const int n = GetClassNameW(h, buf, 260);
  if (n <= 0) return "";
  // wcsnlen stops at the first NUL within the n units the call reported. A failed call gives an
  // empty class, unlike GetWindowClassName's fixed text.
  return Narrow1252(std::wstring_view(buf, wcsnlen(buf, static_cast<size_t>(n))));
}

bool ReadRect(HWND h, WindowRect& out) {
  RECT r;
  if (!h || !GetWindowRect(h, &r)) return false;
  out = {r.left, r.top, r.right, r.bottom};
  return true;
}

bool ReadClientRect(HWND h, WindowRect& out) {
  RECT r;
  if (!h || !GetClientRect(h, &r)) return false;
  out = {r.left, r.top, r.right, r.bottom};
  return true;
}

// The direct child of a class with an exact caption (compared as the window
// search does, without regard to case); the first one.
HWND FindChild(HWND parent, const char* cls, const std::string& caption) {
  if (!parent) return nullptr;
  return FindWindowExW(parent, nullptr, Widen1252(cls).c_str(), Widen1252(caption).c_str());
}

bool ClientIs792x546(HWND h) {
  WindowRect c;
  return ReadClientRect(h, c) && c.right - c.left == 792 && c.bottom - c.top == 546;
}

}  // namespace

// --- Window helpers ------------------------------------------------------------

std::string GetWindowTitle(WindowHandle w) {
  wchar_t buf[260];
  if (!w) return "";
  const int n = GetWindowTextW(ToHwnd(w), buf, 260);
  if (n <= 0) return "";
  return Narrow1252(std::wstring_view(buf, wcsnlen(buf, static_cast<size_t>(n))));
}

WindowInfo GetWindowPlace(WindowHandle w) {
  WindowInfo info;
  WindowRect r;
  // hWnd is set only after the rectangle was read, so a 0 hWnd in the result means the window
  // could not be measured.
  if (!ReadRect(ToHwnd(w), r)) return info;
  SetWindowInfoRect(info, r);
  info.hWnd = w;
  return info;
}

WindowInfo GetWindowInfo(WindowHandle w, KnownProcess& known) {
  WindowInfo info = GetWindowPlace(w);
  if (!info.hWnd) return info;
  info.Title = GetWindowTitle(w);
  info.ClassName = ClassOf(ToHwnd(w));
  // Process id and path are filled in only for classes that WantsProcessInfo accepts. The path is
  // looked up again only when the window or its id differs from known.
  if (WantsProcessInfo(info.ClassName)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(ToHwnd(w), &pid);
    info.ProcessId = pid;
    if (known.Window != w || known.ProcessId != pid) known = {w, pid, GetEXEPathFromProcessID(pid)};
    info.ExePath = known.ExePath;
  }
  return info;
}

WindowInfo GetWindowInfo(WindowHandle w) {
  KnownProcess once;
  return GetWindowInfo(w, once);
}

std::string GetControlText(WindowHandle w) {
  if (!w) return "";
  DWORD_PTR len = 0;
  // The length is asked first. A zero length, a failure or a timeout gives an empty text without
  // the second message.
  if (!SendMessageTimeoutW(ToHwnd(w), WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &len) ||
      len == 0)
    return "";
  // One extra unit holds the terminating NUL. The result is cut to the smaller of the copied count
  // and the first length, so a text that grew in between is shortened.
  std::wstring buf(len + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(ToHwnd(w), WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(buf.data()),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
    return "";
  buf.resize(copied < len ? copied : len);
  return Narrow1252(buf);
}

WindowHandle GetTopLevelWindow(WindowHandle w) {
  if (!w) return 0;
  HWND cur = ToHwnd(w);
  // Climbs at most 10 levels; a longer chain yields the window reached after the tenth step.
  for (int step = 0; step < 10; ++step) {
    HWND p = GetParent(cur);
    if (!p) return ToWindowHandle(cur);
    cur = p;
  }
  return ToWindowHandle(cur);
}

WindowHandle WindowFromXY(int32_t x, int32_t y) { return ToWindowHandle(WindowFromPoint(POINT{x, y})); }

WindowHandle TopLevelWindowFromPoint(int32_t x, int32_t y) {
  return GetTopLevelWindow(WindowFromXY(x, y));
}

WindowHandle WindowOrParentFromPoint(WindowState& state, int32_t x, int32_t y) {
  const WindowHandle found = WindowFromXY(x, y);
  // The hit window is recorded even when it is 0, and only one parent level is climbed.
  state.ClientWindow = found;
  if (!found) return 0;
  HWND p = GetParent(ToHwnd(found));
  return p ? ToWindowHandle(p) : found;
}

int16_t GetWindowShowState(WindowHandle w) {
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  // Returns -1 for a null handle or a failed placement query; otherwise returns showCmd as mapped
  // by ShowStateFromShowCmd.
  if (!w || !GetWindowPlacement(ToHwnd(w), &wp)) return -1;
  return ShowStateFromShowCmd(static_cast<long>(wp.showCmd));
}

bool IsStyleVisible(WindowHandle w) {
  return w && (GetWindowLongW(ToHwnd(w), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsStyleDisabled(WindowHandle w) {
  return w && (GetWindowLongW(ToHwnd(w), GWL_STYLE) & WS_DISABLED) != 0;
}

CoverResult CheckTableCovered(WindowState& state, WindowHandle table, bool seatPoints,
                              const CoverRoomFacts& room, const TableLayout& layout, WindowHandle overlay) {
  WindowRect r;
  if (!ReadRect(ToHwnd(table), r)) return CoverResult::Unreadable;
  // The origin starts at the window's top-left corner. For the other kinds it is the client's
  // screen origin less a fixed offset: a client origin at (105, 231) with the (5, 31) offset gives
  // (100, 200).
  ScreenPoint origin{r.left, r.top};
  const CoverOrigin kind = CoverOriginFor(room);
  if (kind != CoverOrigin::WindowCorner) {
    POINT c{0, 0};
    ClientToScreen(ToHwnd(table), &c);
    const int dx = kind == CoverOrigin::ClientMinusOngame ? 5 : 3;
    const int dy = kind == CoverOrigin::ClientMinusOngame ? 31 : 29;
    origin = {c.x - dx, c.y - dy};
  }
  std::vector<ScreenPoint> points;
  // Seat points are shifted by the origin; otherwise the grid comes from the room, the window
  // rectangle and the origin.
  if (seatPoints) {
    for (const TablePoint& p : CoverSeatPoints(room, layout))
      points.push_back({origin.x + p.X, origin.y + p.Y});
  } else {
    points = CoverGridPoints(room, r, origin);
  }
  CoverProbe probe;
  // The lambdas capture state by reference, so the probe must not outlive this call.
  probe.windowOrParent = [&state](ScreenPoint p) { return WindowOrParentFromPoint(state, p.x, p.y); };
  probe.windowAt = [](ScreenPoint p) { return WindowFromXY(p.x, p.y); };
  probe.parentOf = [](WindowHandle w) { return w ? ToWindowHandle(GetParent(ToHwnd(w))) : WindowHandle{0}; };
  return JudgeCoverPoints(room, seatPoints, points, table, overlay, probe);
}

void ResizeTableWindow(int16_t roomId, WindowHandle w, bool watcher) {
  const ResizeTarget target = ResizeTargetForRoom(roomId, watcher);
  if (!target.act || !w) return;
  HWND top = ToHwnd(w);
  // Climbs parents with no limit, unlike GetTopLevelWindow, and acts on the outermost window.
  for (HWND p = GetParent(top); p; p = GetParent(top)) top = p;
  WindowRect r;
  if (!ReadRect(top, r)) return;
  // Outside watcher mode, a window with any negative edge is left alone.
  if (!watcher && (r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0)) return;
  if (!ResizeNeeded(target, r)) return;
  // Room 4 lays its table out by a maximise of its own; while it stays
  // maximised the size is held and the waits are not repeated.
  if (target.maximiseStep && GetWindowShowState(ToWindowHandle(top)) == 2) return;
  WindowRect client{};
  // The client rectangle is taken before the resize, so WantsMaximise judges the earlier size; it
  // stays zero when it cannot be read.
  ReadClientRect(top, client);
  const int x = target.moveToOrigin ? 0 : r.left;
  const int y = target.moveToOrigin ? 0 : r.top;
  SetWindowPos(top, nullptr, x, y, target.width, target.height,
               SWP_ASYNCWINDOWPOS | SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!target.maximiseStep) return;
  Sleep(400);
  Sleep(400);
  if (WantsMaximise(client)) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(top, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                        &ignored);
  }
}

// --- Executable path of a process -----------------------------------------------

bool IsWindowsNT() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL ok = GetVersionExA(&v);
#pragma GCC diagnostic pop
  // A failed version query counts as not NT, which sends callers down the 9x road.
  return ok && v.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

namespace {

UniqueProcess OpenProcessForQuery(uint32_t processId) {
  return UniqueProcess(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
}

HMODULE GetFirstModuleHandle(uint32_t processId) {
  UniqueProcess p = OpenProcessForQuery(processId);
  if (!p) return nullptr;
  HMODULE first = nullptr;
  DWORD needed = 0;
  // Room for one handle is enough, since only the first module is wanted. On failure null is
  // returned, which GetModuleFileNameExW takes as the process's main executable.
  if (!EnumProcessModules(p.Get(), &first, sizeof first, &needed)) first = nullptr;
  return first;
}

class ToolhelpSnapshot : public ProcessSnapshot {
 public:
  ToolhelpSnapshot() : h_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {}
  bool Valid() const override { return static_cast<bool>(h_); }
  bool First(SnapshotProcess& e) override { return Take(Process32First(h_.Get(), Entry()), e); }
  bool Next(SnapshotProcess& e) override { return Take(Process32Next(h_.Get(), Entry()), e); }

 private:
  // The entry is reset and its dwSize set before every First and Next call, as the snapshot
  // functions require.
  PROCESSENTRY32* Entry() {
    entry_ = {};
    entry_.dwSize = sizeof entry_;
    return &entry_;
  }
  bool Take(BOOL ok, SnapshotProcess& e) {
    if (!ok) return false;
    e.processId = entry_.th32ProcessID;
    static_assert(sizeof e.exeFile == sizeof entry_.szExeFile);
    memcpy(e.exeFile, entry_.szExeFile, sizeof e.exeFile);
    return true;
  }
  UniqueFileHandle h_;
  PROCESSENTRY32 entry_{};
};

}  // namespace

std::string GetEXEPathByModules(uint32_t processId) {
  if (processId == 0) return "";
  UniqueProcess p = OpenProcessForQuery(processId);
  if (!p) return "";
  HMODULE first = GetFirstModuleHandle(processId);
  // Read wide: a folder name outside the ANSI code page would come back as
  // "?" and could no longer be expanded or matched.
  wchar_t buf[1024];
  const DWORD n = GetModuleFileNameExW(p.Get(), first, buf, 1023);
  if (n == 0) return "";
  std::wstring path(buf, n);
  // A program started by its 8.3 path: its long form is taken here, while
  // the names are still the file system's own.
  if (path.find(L'~') != std::wstring::npos) {
    const DWORD m = GetLongPathNameW(path.c_str(), buf, 1023);
    // The long form replaces the path only when it fit in the buffer; otherwise the 8.3 form is
    // kept.
    if (m > 0 && m < 1023) path.assign(buf, m);
  }
  return Narrow1252(path);
}

std::string GetEXEPathBySnapshot(uint32_t processId) {
  ToolhelpSnapshot snap;
  return ExePathFromSnapshot(snap, processId);
}

std::string GetEXEPathFromProcessID(uint32_t processId) {
  // The NT family reads the path from the process's modules, the 9x family from a process
  // snapshot.
  return IsWindowsNT() ? GetEXEPathByModules(processId) : GetEXEPathBySnapshot(processId);
}

// --- Client window finders ---------------------------------------------------------

WindowHandle FindBodogLobby() {
  // Kept in a function-local static, so every caller shares one held handle.
  static HWND held = nullptr;
  // A held handle counts only while it is still the visible lobby: handles
  // are reused, and a recycled one would lead the table search elsewhere.
  if (held && (!IsWindow(held) || !IsStyleVisible(ToWindowHandle(held)) || ClassOf(held) != "#32770" ||
               UCase(GetWindowTitle(ToWindowHandle(held))) != "BODOG POKER"))
    held = nullptr;
  if (!held) held = FindWindowW(L"#32770", L"Bodog Poker");
  return ToWindowHandle(held);
}

WindowHandle FindBodogTablePane(WindowState& state, WindowHandle w) {
  HWND where = nullptr;
  // A positive w with a titled top-level window searches inside that window, and sets the
  // separate-window flag when its title differs from the lobby's. An untitled one clears the flag
  // and searches the lobby. A w of 0 or less searches the lobby and leaves the flag unchanged.
  if (w > 0) {
    const WindowHandle top = GetTopLevelWindow(w);
    const std::string title = top ? GetWindowTitle(top) : "";
    if (top && !title.empty()) {
      state.BodogSeparateWindow = UCase(title) != "BODOG POKER";
      where = ToHwnd(top);
    } else {
      state.BodogSeparateWindow = false;
      where = ToHwnd(FindBodogLobby());
    }
  } else {
    where = ToHwnd(FindBodogLobby());
  }
  if (!where) return 0;
  // The first visible, titled dialog child wider than 500 pixels is taken as the pane.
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
  // Searched from 10 down, so the highest seat number with a matching button wins: buttons for
  // seats 1 to 6 give 6.
  for (int n = 10; n >= 1; --n) {
    HWND b = FindChild(ToHwnd(w), "Button", SeatButtonCaption(n));
    if (b && (IsStyleVisible(ToWindowHandle(b)) || !IsStyleDisabled(ToWindowHandle(b))))
      return static_cast<int16_t>(n);
  }
  return 0;
}

bool HasTitleBarStatic(WindowHandle w) {
  if (!w) return false;
  for (HWND c = FindWindowExW(ToHwnd(w), nullptr, L"Static", L"Title Bar"); c;
       c = FindWindowExW(ToHwnd(w), c, L"Static", L"Title Bar")) {
    WindowRect r;
    if (ReadRect(c, r) && r.right - r.left == 144) return true;
  }
  return false;
}

int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) {
  // The expected button width depends on the room: 95 pixels for rooms 23, 71 and 72, and 99 for
  // room 69. Every other room gives 0.
  int width;
  if (roomId == 23 || roomId == 71 || roomId == 72)
    width = 95;
  else if (roomId == 69)
    width = 99;
  else
    return 0;
  if (!w) return 0;
  // Seats are tried from 10 down to 2, so the highest seat whose button has exactly that width
  // gives the table size; none gives 0.
  for (int n = 10; n >= 2; --n) {
    HWND b = FindChild(ToHwnd(w), "Button", SeatButtonCaption(n));
    WindowRect r;
    if (b && ReadRect(b, r) && r.right - r.left == width) return static_cast<int16_t>(n);
  }
  return 0;
}

WindowHandle FindFlashTablePane(WindowState& state, WindowHandle w, bool simulatorMode,
                                WindowHandle tableWindow) {
  if (simulatorMode) return tableWindow;
  const WindowHandle top = GetTopLevelWindow(w);
  if (!top) return 0;
  const WindowInfo info = GetWindowInfo(top);
  // The table name is taken from the title before any size check, so it is updated even when no
  // pane is found.
  state.CarbonTableName = CarbonNameFromTitle(info.Title);
  if (info.ClassName != "SWT_Window0" || info.Width < 800 || info.Height < 600) return 0;
  HWND pane = nullptr;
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
  // Descends through the first child of the same class at each level until there is none, ending
  // at the deepest one.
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

int16_t FindSittingSeat(WindowHandle w) {
  if (!w) return 0;
  // The first seat whose button is visible and wider than 200 pixels is returned; none gives 0.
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
  if (roomId != 69) return 0;
  return BodogSeatToScreenSeatFor(roomId, seat, seatCount, FindSittingSeat(tableWindow));
}

TablePoint BodogSeatButtonOffset(WindowHandle tableWindow, int16_t roomId, int16_t seatCount,
                                 int16_t seat, bool narrowIsAbsent) {
  WindowRect t, b;
  if (!ReadRect(ToHwnd(tableWindow), t)) return {};
  const int16_t n = BodogSeatToScreenSeat(tableWindow, roomId, seatCount, seat);
  HWND button = FindChild(ToHwnd(tableWindow), "Button", SeatButtonCaption(n));
  if (!button || !IsStyleVisible(ToWindowHandle(button)) || !ReadRect(button, b)) return {};
  // With narrowIsAbsent, a button under 100 pixels wide counts as missing. The result is the
  // button's top-left relative to the table window's.
  if (narrowIsAbsent && b.right - b.left < 100) return {};
  return {b.left - t.left, b.top - t.top};
}

bool IsChatPaneSmall(WindowHandle w) {
  WindowRect c;
  // Only a client narrower than 790 pixels is examined; then any rich-edit child with a client
  // height under 59 makes it small.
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

void EnumCarbonTables(WindowState& state) {
  ForEachWindow([&state](HWND h) {
    NoteCarbonTable(state, ToWindowHandle(h), WindowText1252(h));
  });
}

bool EnsureDefaultTableSize(WindowHandle w, const ResizeDialog& ui) {
  WindowRect c;
  if (!ReadClientRect(ToHwnd(w), c)) c = {};
  const int cw = c.right - c.left, ch = c.bottom - c.top;
  // Returns false when the client is already 792 by 546. True means the table is not at that size,
  // whether the user declined, no prompt exists or the attempts failed.
  if (cw == 792 && ch == 546) return false;
  if (!ui.askResize || !ui.askResize()) return true;
  WindowRect r;
  // The outer size is corrected by the client's error: an 816 by 600 window with an 800 by 560
  // client becomes 808 by 586.
  if (ReadRect(ToHwnd(w), r))
    MoveWindow(ToHwnd(w), r.left, r.top, (r.right - r.left) - (cw - 792), (r.bottom - r.top) - (ch - 546),
               TRUE);
  // Up to two maximise requests are made, each followed by a yield and a 500 ms wait, before the
  // client size is checked again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(ToHwnd(w), WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                        &ignored);
    if (ui.yield) ui.yield();
    Sleep(500);
    if (ClientIs792x546(ToHwnd(w))) return false;
  }
  if (ui.tellFailed) ui.tellFailed();
  return true;
}

}  // namespace ts
