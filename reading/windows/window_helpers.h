#pragma once
// Window snapshots and the window helpers that do not need the window
// system: the handle as portable code keeps it, a window's snapshot, the
// state the window code leaves for its neighbours, the reading points of a
// table window, the classes of table windows, and the executable path of a
// process from a snapshot. The Win32 side lives in window_helpers_win.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window_handle.h"

namespace ts {

// Snapshot of one window. Width and Height count both edges
// (right - left + 1), as the size rules of room identification expect.
// ProcessId and ExePath are filled only for the class " " and the classes of
// supported room clients.
struct WindowInfo {
  WindowHandle hWnd = 0;
  std::string ClassName;
  std::string Title;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Left = 0;
  int32_t Top = 0;
  uint32_t ProcessId = 0;
  std::string ExePath;
};

// The process of one window as learnt once. A window keeps its process for
// its life, and looking up another process's executable path is slow (under
// Wine up to tens of milliseconds): a holder of a window keeps the answer.
struct KnownProcess {
  WindowHandle Window = 0;
  uint32_t ProcessId = 0;
  std::string ExePath;
};

struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// State the window code leaves for its neighbours; one instance, in the
// program's reading context (ReadingContext::Windows).
struct WindowState {
  // The window that the last WindowOrParentFromPoint found at its point,
  // before the step to the parent; room identification reads it.
  WindowHandle ClientWindow = 0;
  // FindBodogTablePane: the table pane lies in a window of its own.
  bool BodogSeparateWindow = false;
  // FindBodogLobby: the lobby window found last, kept while it still is the
  // lobby.
  WindowHandle BodogLobby = 0;
  // FindFlashTablePane: the table name of the Flash client's frame title.
  std::string CarbonTableName;
  // ReadFullTiltViewStyle: the view style of the room-10 client, 0 when unread.
  int16_t FullTiltViewStyle = 0;
  // ApplySkinOffset: 0 or 40, the downward shift of rooms 12 and 83.
  int16_t SkinYOffset = 0;
  // EnumCarbonTables: (handle in decimal, upper-cased title) per Carbon table
  // window found by one enumeration; emptied by ClearCarbonTables.
  std::vector<std::pair<std::string, std::string>> CarbonTableHandles;
};

// Fills the size fields of a snapshot from a window rectangle.
void SetWindowInfoRect(WindowInfo& info, const WindowRect& r);

// A reading point in the table window's frame.
struct TablePoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TablePoint&) const = default;
};

// The table layout's points: CardPos[seat][card] (seat 0 = board, cards 1..5),
// SeatPos[seat] and ButtonPos[seat] (seats 0..10); index 0 of the card
// dimension is unused so that card numbers index directly.
struct TableLayout {
  TablePoint CardPos[11][6]{};
  TablePoint SeatPos[11]{};
  TablePoint ButtonPos[11]{};
};

// True for the window classes that supported room clients use for tables
// (compared upper-cased; a few are patterns).
bool IsKnownTableWindowClass(std::string_view className);

// Whether GetWindowInfo learns the owning process of a window of this class.
bool WantsProcessInfo(std::string_view className);

// GetWindowPlacement's show command as the callers count it: 0 normal,
// 1 minimised, 2 maximised, -1 anything else.
int16_t ShowStateFromShowCmd(long showCmd);
// The show command the system's placement gives a window of this style: it
// follows the minimise and maximise bits alone.
long ShowCmdFromStyle(uint32_t style);

// --- Executable path on the 9x family ----------------------------------------

// One entry of a process snapshot as the 9x family stores it: the id and the
// 260-byte program-file field.
struct SnapshotProcess {
  uint32_t processId = 0;
  char exeFile[260]{};
};

// The walk over a snapshot, behind a seam so that it can be tested without
// the system's snapshot: first() and next() give false at the end.
class ProcessSnapshot {
 public:
  virtual ~ProcessSnapshot() = default;
  virtual bool Valid() const = 0;
  virtual bool First(SnapshotProcess& entry) = 0;
  virtual bool Next(SnapshotProcess& entry) = 0;
};

// The program-file field of the first entry with the id, up to its first NUL
// (or the whole field); "" when no entry has it or the snapshot is invalid.
std::string ExePathFromSnapshot(ProcessSnapshot& snapshot, uint32_t processId);

}  // namespace ts
