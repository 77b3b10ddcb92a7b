/*
 * Finds the poker tables on the desktop. ScanTopLevelWindows has EnumWindows call
 * EnumTableWindowsProc for every top-level window, passing the TableScan through lParam. The
 * callback skips minimised windows and windows with no executable path, and narrows some clients'
 * windows first. It then runs room identification with the scan's environment and context, and for
 * each recognised room appends a FoundTable with its extracted name to scan.found.
 */
#include "watcher/scan_win.h"

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"
#include "reading/identify/table_name.h"
#include "reading/windows/window_helpers_win.h"
#include "reading/windows/client_finders_win.h"
#include "platform/window_handle_win.h"

namespace ts {
namespace {


}  // namespace

std::vector<FoundTable> ScanTopLevelWindows(TableScan& scan) {
  // Cleared first because the callback only appends.
  scan.found.clear();
  EnumWindows(EnumTableWindowsProc, reinterpret_cast<LPARAM>(&scan));
  // Moving out leaves scan.found in a moved-from state, which the next scan clears again.
  return std::move(scan.found);
}

BOOL CALLBACK EnumTableWindowsProc(HWND hwnd, LPARAM lParam) {
  auto& scan = *reinterpret_cast<TableScan*>(lParam);
  WindowHandle h = ToWindowHandle(hwnd);
  if (GetWindowShowState(h) == 1) return TRUE;  // minimised
  WindowInfo info = GetWindowInfo(h);
  if (info.ExePath.empty()) return TRUE;

  // For the POKER.COR executable, only a top-level frame titled "BRIMVALE ..." is followed down to
  // its table pane, whose info replaces the frame's; its other windows lose their path before
  // identification.
  if (Like(UCase(info.ExePath), "*\\POKER.COR")) {
    // The Brimvale frame holds the table as a pane.
    if (Like(UCase(info.Title), "BRIMVALE *") && GetTopLevelWindow(info.hWnd) == info.hWnd) {
      h = FindFlashTablePane(scan.ctx.Windows, h, false, 0);
      info = GetWindowInfo(h);
    } else {
      info.ExePath.clear();
    }
  }
  // Windows whose executable path holds BODOG keep their path only when they have the dialog class
  // #32770.
  if (Like(UCase(info.ExePath), "*BODOG*") && info.ClassName != "#32770") info.ExePath.clear();

  IdentifyWindow w;
  w.hWnd = info.hWnd;
  w.ClassName = info.ClassName;
  w.Title = info.Title;
  w.Width = info.Width;
  w.Height = info.Height;
  w.ExePath = info.ExePath;
  const RoomRecord room = IdentifyPokerRoom(w, scan.env, scan.ctx);
  // An id at or below kNoRoom means no room recognised; returning TRUE keeps the enumeration
  // going.
  if (room.RoomId <= kNoRoom) return TRUE;

  FoundTable t;
  // h is the pane when a Brimvale frame was followed, so the table is recorded as the window that
  // was identified.
  t.hWnd = h;
  t.Title = w.Title;
  t.RoomId = room.RoomId;
  // A Carbon table is named by its own frame's title, not by whichever frame
  // the client finders looked at last.
  const std::string carbonName =
      IsCarbonPokerRoom(room.RoomId) ? CarbonNameFromTitle(GetWindowTitle(GetTopLevelWindow(h))) : std::string();
  // The name comes from the identified title, the room, and for Carbon rooms the name taken from
  // the top-level frame's title.
  t.Name = ExtractTableName(t.Title, t.RoomId, false, carbonName);
  scan.found.push_back(std::move(t));
  return TRUE;
}

}  // namespace ts
