/*
 * Answers questions about other programs' windows and changes a client's table window. Messages to
 * another process go through SendMessageTimeoutW with kSendTimeoutMs, so a hung client gives an
 * empty answer instead of a frozen caller. Point probes write each window they find into
 * WindowState::ClientWindow. A ParentMemo lives for one probe or one cover check, so each window's
 * parent is asked at most once. The cover geometry, resize targets and final judgement come from
 * the room rule functions called here, and this file supplies the Win32 answers.
 */
#include "reading/windows/window_helpers_win.h"

#include <windows.h>

#include <cwchar>
#include <utility>
#include <vector>

#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "reading/windows/client_rules.h"
#include "reading/windows/exe_path_win.h"
#include "reading/windows/hwnd_win.h"

namespace ts {
namespace {

using namespace hwnd;

// Messages to another program's windows wait at most this long; a client
// that does not answer in time counts as having nothing to say.
constexpr UINT kSendTimeoutMs = 500;

bool ClientIs792x546(HWND h) {
  WindowRect c;
  // Width and height exclusive of the far edge, unlike WindowInfo. An unreadable client rect gives
  // false.
  return ReadClientRect(h, c) && c.right - c.left == 792 && c.bottom - c.top == 546;
}

// The parents of the windows that one covered-table check finds at its
// points: each window is asked once per check, not once per point (nearly
// every point finds the table itself). A parent does not change within the
// few milliseconds of one check.
class ParentMemo {
 public:
  WindowHandle Of(WindowHandle w) {
    if (!w) return 0;
    // Linear search. A window with no parent is remembered as 0 too, so a top-level window is not
    // asked again.
    for (const auto& [window, parent] : known_)
      if (window == w) return parent;
    const WindowHandle parent = ToWindowHandle(GetParent(ToHwnd(w)));
    known_.emplace_back(w, parent);
    return parent;
  }

 private:
  std::vector<std::pair<WindowHandle, WindowHandle>> known_;
};

WindowHandle FoundOrParent(WindowState& state, int32_t x, int32_t y, ParentMemo& parents) {
  const WindowHandle found = WindowFromXY(x, y);
  // Written even when nothing is found, so a point over no window leaves ClientWindow 0.
  state.ClientWindow = found;
  if (!found) return 0;
  const WindowHandle p = parents.Of(found);
  // A window without a parent is returned itself.
  return p ? p : found;
}

}  // namespace

// --- Window helpers ------------------------------------------------------------

std::string GetWindowTitle(WindowHandle w) {
  wchar_t buf[260];
  if (!w) return "";
  // Titles longer than 259 characters come back cut short by GetWindowTextW.
  const int n = GetWindowTextW(ToHwnd(w), buf, 260);
  if (n <= 0) return "";
  // wcsnlen caps the length at the returned count and also stops at an earlier NUL.
  return Narrow1252(std::wstring_view(buf, wcsnlen(buf, static_cast<size_t>(n))));
}

WindowInfo GetWindowPlace(WindowHandle w) {
  WindowInfo info;
  WindowRect r;
  // An unreadable rectangle leaves hWnd 0, which is the signal GetWindowInfo checks.
  if (!ReadRect(ToHwnd(w), r)) return info;
  SetWindowInfoRect(info, r);
  info.hWnd = w;
  return info;
}

WindowInfo GetWindowInfo(WindowHandle w, KnownProcess& known) {
  WindowInfo info = GetWindowPlace(w);
  // A window whose rectangle cannot be read gets no title, class or process queries.
  if (!info.hWnd) return info;
  info.Title = GetWindowTitle(w);
  info.ClassName = ClassOf(ToHwnd(w));
  if (WantsProcessInfo(info.ClassName)) {
    DWORD pid = 0;
    // The process id is read on every call, and only the path goes through `known`.
    GetWindowThreadProcessId(ToHwnd(w), &pid);
    info.ProcessId = pid;
    info.ExePath = KnownExePath(known, w, pid);
  }
  return info;
}

WindowInfo GetWindowInfo(WindowHandle w) {
  // A fresh KnownProcess, so nothing learnt here is kept for the next call.
  KnownProcess once;
  return GetWindowInfo(w, once);
}

std::string GetControlText(WindowHandle w) {
  if (!w) return "";
  DWORD_PTR len = 0;
  // A failed or timed-out message and an empty text both give "".
  if (!SendMessageTimeoutW(ToHwnd(w), WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &len) ||
      len == 0)
    return "";
  // len + 1 leaves room for the NUL that WM_GETTEXT writes.
  std::wstring buf(len + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(ToHwnd(w), WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(buf.data()),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
    return "";
  // Keeps the characters actually copied, capped at the first reported length.
  buf.resize(copied < len ? copied : len);
  return Narrow1252(buf);
}

WindowHandle GetTopLevelWindow(WindowHandle w) {
  if (!w) return 0;
  HWND cur = ToHwnd(w);
  // At most ten parent steps. A deeper chain returns the window reached after the tenth step.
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
  ParentMemo parents;
  return FoundOrParent(state, x, y, parents);
}

// From the style, which is what the placement's show command is made of: for
// another program's window the placement costs Wine two questions to its
// server, the style one, and the follow timer asks ten times a second.
int16_t GetWindowShowState(WindowHandle w) {
  if (!w) return -1;
  // GetWindowLongW gives 0 both for a real zero style and on failure. Clearing the last error
  // first lets the next check tell the two apart.
  SetLastError(ERROR_SUCCESS);
  const LONG style = GetWindowLongW(ToHwnd(w), GWL_STYLE);
  if (style == 0 && GetLastError() != ERROR_SUCCESS) return -1;  // no such window
  // Example: WS_MAXIMIZE set gives show command 3, which counts as 2 (maximised).
  return ShowStateFromShowCmd(ShowCmdFromStyle(static_cast<uint32_t>(style)));
}

bool IsStyleVisible(WindowHandle w) {
  // Reads the window's own WS_VISIBLE bit only. A failed read gives style 0 and so false.
  return w && (GetWindowLongW(ToHwnd(w), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsStyleDisabled(WindowHandle w) {
  return w && (GetWindowLongW(ToHwnd(w), GWL_STYLE) & WS_DISABLED) != 0;
}

CoverResult CheckTableCovered(WindowState& state, WindowHandle table, bool seatPoints,
                              const CoverRoomFacts& room, const TableLayout& layout, WindowHandle overlay) {
  WindowRect r;
  if (!ReadRect(ToHwnd(table), r)) return CoverResult::Unreadable;
  ScreenPoint origin{r.left, r.top};
  const CoverOrigin kind = CoverOriginFor(room);
  // Other origins start from the client area's top-left on screen and step back by a fixed frame
  // offset: (5,31) for one kind, (3,29) for the other. Example: a client at (100,200) gives
  // (95,169) or (97,171).
  if (kind != CoverOrigin::WindowCorner) {
    POINT c{0, 0};
    ClientToScreen(ToHwnd(table), &c);
    const int dx = kind == CoverOrigin::ClientMinusOngame ? 5 : 3;
    const int dy = kind == CoverOrigin::ClientMinusOngame ? 31 : 29;
    origin = {c.x - dx, c.y - dy};
  }
  std::vector<ScreenPoint> points;
  if (seatPoints) {
    // Seat points are layout offsets added to the origin. Grid points come back already on screen.
    for (const TablePoint& p : CoverSeatPoints(room, layout))
      points.push_back({origin.x + p.X, origin.y + p.Y});
  } else {
    points = CoverGridPoints(room, r, origin);
  }
  // One memo shared by all probes of this check. The lambdas hold references, so they must not
  // outlive the call.
  ParentMemo parents;
  CoverProbe probe;
  probe.windowOrParent = [&state, &parents](ScreenPoint p) { return FoundOrParent(state, p.x, p.y, parents); };
  probe.windowAt = [](ScreenPoint p) { return WindowFromXY(p.x, p.y); };
  probe.parentOf = [&parents](WindowHandle w) { return parents.Of(w); };
  return JudgeCoverPoints(room, seatPoints, points, table, overlay, probe);
}

void ResizeTableWindow(int16_t roomId, WindowHandle w, bool watcher) {
  const ResizeTarget target = ResizeTargetForRoom(roomId, watcher);
  if (!target.act || !w) return;
  HWND top = ToHwnd(w);
  // Climbs to the top-level window with no step limit, unlike GetTopLevelWindow.
  for (HWND p = GetParent(top); p; p = GetParent(top)) top = p;
  WindowRect r;
  if (!ReadRect(top, r)) return;
  // Only the main program skips a window with any negative coordinate; the watcher resizes it
  // anyway.
  if (!watcher && (r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0)) return;
  if (!ResizeNeeded(target, r)) return;
  // Room 4 lays its table out by a maximise of its own; while it stays
  // maximised the size is held and the waits are not repeated.
  if (target.maximiseStep && GetWindowShowState(ToWindowHandle(top)) == 2) return;
  WindowRect client{};
  // Read before the resize, so WantsMaximise judges the client size as it was. A failed read
  // leaves it all zero.
  ReadClientRect(top, client);
  const int x = target.moveToOrigin ? 0 : r.left;
  const int y = target.moveToOrigin ? 0 : r.top;
  // Asynchronous, with the window order and activation untouched. With moveToOrigin the window
  // also goes to (0,0).
  SetWindowPos(top, nullptr, x, y, target.width, target.height,
               SWP_ASYNCWINDOWPOS | SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!target.maximiseStep) return;
  // 800 ms in all before the maximise decision.
  Sleep(400);
  Sleep(400);
  if (WantsMaximise(client)) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(top, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                        &ignored);
  }
}

bool EnsureDefaultTableSize(WindowHandle w, const ResizeDialog& ui) {
  WindowRect c;
  // An unreadable client area counts as 0 x 0 and so as the wrong size.
  if (!ReadClientRect(ToHwnd(w), c)) c = {};
  const int cw = c.right - c.left, ch = c.bottom - c.top;
  if (cw == 792 && ch == 546) return false;
  // No question supplied, or the user declined: true, and the window is left as it is.
  if (!ui.askResize || !ui.askResize()) return true;
  WindowRect r;
  if (ReadRect(ToHwnd(w), r))
    MoveWindow(ToHwnd(w), r.left, r.top, (r.right - r.left) - (cw - 792), (r.bottom - r.top) - (ch - 546),
               TRUE);
  // Up to two maximise tries, each followed by a yield and a 500 ms wait before the client size is
  // checked again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(ToHwnd(w), WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                        &ignored);
    if (ui.yield) ui.yield();
    Sleep(500);
    if (ClientIs792x546(ToHwnd(w))) return false;
  }
  // Both tries left the client at another size.
  if (ui.tellFailed) ui.tellFailed();
  return true;
}

}  // namespace ts
