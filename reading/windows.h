#pragma once
// Window snapshots and the window rules that do not need the window system:
// sizes, seat numbering of the seat-button client, seat offsets of the
// view-style client, the skin shift, the resize targets, the sample points of
// the covered-table test and the title parse of the Flash client. The Win32
// side lives in windows_win.h.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ts {

struct RegValue;

// A window handle as the portable code keeps it (the Win32 edge casts).
using WindowHandle = std::uintptr_t;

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

struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct RoomRecord;

// State the window code leaves for its neighbours; one instance, in the
// program's reading context (ReadingContext::Windows).
struct WindowState {
  // The window that the last WindowOrParentFromPoint found at its point,
  // before the step to the parent; room identification reads it.
  WindowHandle ClientWindow = 0;
  // FindBodogTablePane: the table pane lies in a window of its own.
  bool BodogSeparateWindow = false;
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

// --- Holding a table at the size its reader needs -------------------------

struct ResizeTarget {
  bool act = false;          // the room has a reading size
  int32_t width = 0;         // whole window rectangle, right - left
  int32_t height = 0;
  bool moveToOrigin = false; // the window also goes to (0, 0)
  bool maximiseStep = false; // waits, then a maximise unless the client area fits
};

// The reading size of a room in the main program; the watcher knows fewer
// rooms (2, 9, 70, 96).
ResizeTarget ResizeTargetForRoom(int16_t roomId, bool watcher = false);

// Whether the window rectangle must be changed to meet the target. Setting
// the size again on every timer tick raised the client over every other
// window many times a second, so the caller acts only on a difference.
bool ResizeNeeded(const ResizeTarget& t, const WindowRect& r);

// The maximise step of room 4: skipped when the client area measured before
// the resize was 792 wide or 546 high.
bool WantsMaximise(const WindowRect& clientBefore);

// --- Seat-button client (room 69) ------------------------------------------

// Right - left of the table window at least 779 and not 788.
bool IsFullSizeBodogWidth(int32_t width);

// The seat drawn at the bottom of the table for a seat count.
int16_t BottomSeatIndexFor(int16_t seatCount);

// Seat number of this system -> number N of the client's "Seat N" button.
// sittingSeat is the client's seat button of the player (0: not seated).
int16_t BodogSeatToScreenSeatFor(int16_t roomId, int16_t seat, int16_t seatCount,
                                 int16_t sittingSeat);

// "Seat N" as the client captions its seat buttons.
std::string SeatButtonCaption(int n);

// --- View-style client (room 10) -------------------------------------------

void FullTiltSeatOffset(int16_t seat, int16_t seatCount, int16_t& dx, int16_t& dy);

// --- Skin shift of rooms 12 and 83 ------------------------------------------

// Sets skinYOffset to 0, or to 40 while shifting the seat and board points of
// the layout 40 pixels down (each call shifts again).
void ApplySkinOffset(int16_t roomId, const WindowInfo& table, TableLayout& layout,
                     int16_t& skinYOffset);

// --- Flash client ------------------------------------------------------------

// The table name in the title of the Flash client's frame: from two characters
// after the first "-" up to the first "(" at least three characters into the
// name (or the end), trimmed; "" without "-" or when the name would start past
// the end of the title.
std::string CarbonNameFromTitle(std::string_view title);

// --- View style of the room-10 client ---------------------------------------

// The registry's "ViewStyle" as a 16-bit number: 0 when missing, empty or
// not a number that fits.
int16_t ViewStyleFromRegValue(const RegValue& value);

// --- Carbon table list -------------------------------------------------------

// One window of the enumeration: kept when its upper-cased title is Like
// "*CARBONPOKER -*".
void NoteCarbonTable(WindowState& state, WindowHandle w, std::string_view title);
// Empties CarbonTableHandles, the last entry first.
void ClearCarbonTables(WindowState& state);

// --- Covered-table test ------------------------------------------------------

// Which screen origin the layout points of a room are relative to.
enum class CoverOrigin {
  ClientMinusOngame,  // client area origin - (5, 31)
  WindowCorner,       // the window rectangle's own top-left corner
  ClientMinusDefault, // client area origin - (3, 29)
};

// Family facts the cover test needs of the room, given by the caller from the
// room catalogue.
struct CoverRoomFacts {
  int16_t roomId = 0;
  bool ongame = false;      // IsOngameRoom
  bool mpPoker = false;     // IsMpPokerRoom
  bool gameClient = false;  // IsGameClientRoom
  int16_t layoutMode = 1;
  int16_t seatCount = 0;
  int16_t mySeat = 0;
};

CoverOrigin CoverOriginFor(const CoverRoomFacts& room);

// The facts of the attached table's room (the reading context's Room) with
// the player's seat.
CoverRoomFacts CurrentCoverFacts(const RoomRecord& room, int16_t mySeat);

struct ScreenPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The sample points of the seat-point test in order, already relative to the
// origin (the caller adds it).
std::vector<TablePoint> CoverSeatPoints(const CoverRoomFacts& room, const TableLayout& layout);

// The grid test's points in screen pixels: rows top to bottom, left to right.
std::vector<ScreenPoint> CoverGridPoints(const CoverRoomFacts& room, const WindowRect& window,
                                         ScreenPoint origin);

// What the window system answers at one point, and how a point is judged.
struct CoverProbe {
  // WindowOrParentFromPoint (all rooms but 69 and the seat-point test).
  std::function<WindowHandle(ScreenPoint)> windowOrParent;
  // For room 69's grid: the window at the point and a window's parent.
  std::function<WindowHandle(ScreenPoint)> windowAt;
  std::function<WindowHandle(WindowHandle)> parentOf;
};

// Result codes: 0 clear, 1 another window, 2 the overlay, 3 no window (room 69
// grid: also a foreign top-level window), 4 unreadable rectangle (decided by
// the caller), 5 room 69 grid: a sibling pane of the table.
int16_t JudgeCoverPoints(const CoverRoomFacts& room, bool seatPoints,
                         const std::vector<ScreenPoint>& points, WindowHandle table,
                         WindowHandle overlay, const CoverProbe& probe);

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
