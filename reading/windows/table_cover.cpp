/*
 * Decides where a room's cover-test points are measured from, lists the seat and grid points to
 * test, and judges the window found at each point through the caller's CoverProbe.
 * CurrentCoverFacts gathers the room facts every other function reads.
 */
#include "reading/windows/table_cover.h"

#include "reading/core/rooms.h"

namespace ts {

CoverOrigin CoverOriginFor(const CoverRoomFacts& room) {
  // Ongame wins over the other families; the mpPoker client uses the window corner only in layout
  // mode 2.
  if (room.ongame) return CoverOrigin::ClientMinusOngame;
  if ((room.mpPoker && room.layoutMode == 2) || room.gameClient) return CoverOrigin::WindowCorner;
  return CoverOrigin::ClientMinusDefault;
}

CoverRoomFacts CurrentCoverFacts(const RoomRecord& r, int16_t mySeat) {
  CoverRoomFacts f;
  f.roomId = r.RoomId;
  f.ongame = IsOngameRoom(r.RoomId);
  f.mpPoker = IsMpPokerRoom(r.RoomId);
  f.gameClient = IsGameClientRoom(r.RoomId);
  f.layoutMode = r.LayoutMode;
  f.seatCount = r.SeatCount;
  f.mySeat = mySeat;
  return f;
}

std::vector<TablePoint> CoverSeatPoints(const CoverRoomFacts& room, const TableLayout& layout) {
  std::vector<TablePoint> pts;
  for (int i = 0; i <= room.seatCount && i <= 10; ++i) {
    // The player's seat is tested at its first hole card, so with mySeat 0 seat 0 gives
    // CardPos[0][1] instead of the third board card.
    if (i == room.mySeat)
      pts.push_back(layout.CardPos[i][1]);
    else if (i == 0)
      pts.push_back(layout.CardPos[0][3]);
    else
      pts.push_back(layout.SeatPos[i]);
    // Seats 1..seatCount add their button point too, except seat 5 in Ongame rooms: nine Ongame
    // seats give 1 + 18 - 1 = 18 points.
    if (i > 0 && !(i == 5 && room.ongame)) pts.push_back(layout.ButtonPos[i]);
  }
  return pts;
}

std::vector<ScreenPoint> CoverGridPoints(const CoverRoomFacts& room, const WindowRect& w,
                                         ScreenPoint origin) {
  std::vector<ScreenPoint> pts;
  int32_t x0, x1, y0, y1;
  if (room.roomId == kRoomBodogPoker) {
    x0 = w.left + 20, x1 = w.right - 220, y0 = w.top + 20, y1 = w.bottom - 75;
  } else {
    x0 = origin.x + 100, x1 = w.right - 100, y0 = origin.y + 100, y1 = w.bottom - 100;
  }
  for (int32_t y = y0; y <= y1; y += 50)
    for (int32_t x = x0; x <= x1; x += 50) pts.push_back({x, y});
  return pts;
}

CoverResult JudgeCoverPoints(const CoverRoomFacts& room, bool seatPoints,
                         const std::vector<ScreenPoint>& points, WindowHandle table,
                         WindowHandle overlay, const CoverProbe& probe) {
  const bool grid69 = !seatPoints && room.roomId == kRoomBodogPoker;
  const WindowHandle tableParent = grid69 ? probe.parentOf(table) : 0;
  for (const ScreenPoint& p : points) {
    // Outside room 69's grid the first point where windowOrParent does not give the table decides
    // the result; if every point gives the table, the result is Clear.
    if (!grid69) {
      const WindowHandle w = probe.windowOrParent(p);
      if (w == table) continue;
      if (w == 0) return CoverResult::NoWindow;
      return w == overlay ? CoverResult::Overlay : CoverResult::OtherWindow;
    }
    const WindowHandle w = probe.windowAt(p);
    if (w != 0 && (w == table || w == tableParent || w == overlay)) continue;
    const WindowHandle parent = w ? probe.parentOf(w) : 0;
    // A child of the overlay or the table passes; otherwise a window without a parent, or no
    // window at all, is NoWindow, and one whose parent is the table's parent is a sibling pane.
    if (parent != 0 && (parent == overlay || parent == table)) continue;
    if (parent == 0) return CoverResult::NoWindow;
    if (parent == tableParent) return CoverResult::SiblingPane;
    return CoverResult::OtherWindow;
  }
  return CoverResult::Clear;
}

}  // namespace ts
