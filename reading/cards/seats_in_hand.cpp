/*
 * Tests one fixed pixel per seat to tell whether that seat's cards lie face up. FaceUpProbePoint
 * picks the seat's point from a nine-entry table and nudges it for two rooms. SeatShowsCards then
 * checks that pixel for pure white.
 */
#include "reading/cards/seats_in_hand.h"

#include "reading/core/room_ids.h"

namespace ts {

TablePoint FaceUpProbePoint(int16_t roomId, int16_t seat) {
  if (seat < 1 || seat > 9) return {};
  struct Probe {
    int32_t x, y, dx, dy;  // the point, and its move for rooms 202 and 252
  };
  static constexpr Probe kProbes[9] = {{517, 62, 1, 0},   {719, 129, 0, 1}, {750, 430, 0, -1},
                                       {612, 419, 1, 0},  {389, 500, 1, 0}, {181, 494, 1, 0},
                                       {42, 338, 1, 0},   {42, 130, 0, 1},  {214, 59, 0, 0}};
  const Probe& p = kProbes[seat - 1];
  const bool moved = roomId == kRoomBlueSquare || roomId == kRoomHighRollers;
  // For seat 3 in a moved room, (750, 430) plus (0, -1) gives (750, 429).
  return {p.x + (moved ? p.dx : 0), p.y + (moved ? p.dy : 0)};
}

bool SeatShowsCards(TablePixels& pixels, int16_t roomId, int16_t seat) {
  if (seat < 1 || seat > 9) return false;
  const TablePoint p = FaceUpProbePoint(roomId, seat);
  return pixels.ReadTablePixel(p.X, p.Y) == 0xFFFFFF;
}

}  // namespace ts
