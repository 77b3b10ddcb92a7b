#pragma once
// The covered-table test without the window system: where a room's points
// are measured from, the sample points of the seat-point and grid tests, and
// how the windows found at them are judged. The Win32 side
// (CheckTableCovered) lives in window_helpers_win.h.
#include <cstdint>
#include <functional>
#include <vector>

#include "reading/windows/window_helpers.h"

namespace ts {

struct RoomRecord;

// What the covered-table test finds at the table's points.
enum class CoverResult : int16_t {
  Clear = 0,
  OtherWindow = 1,  // another window covers a point
  Overlay = 2,      // the overlay covers a point
  NoWindow = 3,     // no window at a point (room 69's grid: also a foreign top-level window)
  Unreadable = 4,   // the table's rectangle cannot be read
  SiblingPane = 5,  // room 69's grid: a sibling pane of the table
};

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

CoverResult JudgeCoverPoints(const CoverRoomFacts& room, bool seatPoints,
                         const std::vector<ScreenPoint>& points, WindowHandle table,
                         WindowHandle overlay, const CoverProbe& probe);

}  // namespace ts
