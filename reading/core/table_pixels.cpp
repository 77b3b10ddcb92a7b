/*
 * Turns a reading point of the table frame into a device-context coordinate with a
 * family-dependent offset, reads the pixel there, and tracks failures by millisecond tick. The
 * failure flag clears only when a read succeeds more than 500 ms after the last failure.
 */
#include "reading/core/table_pixels.h"

#include <chrono>

#include "reading/core/rooms.h"

namespace ts {

void FrameOffsetFor(int16_t roomId, int16_t layoutMode, bool simulatorMode, int32_t& dx, int32_t& dy) {
  // The order of the branches matters because a room may match several families; room 0 matches
  // none and takes (-3, -29), so point (18, 44) is read at (15, 15).
  if (IsOngameRoom(roomId)) {
    dx = simulatorMode ? -3 : -5;
    dy = simulatorMode ? -29 : -31;
  } else if ((IsMpPokerRoom(roomId) && layoutMode == 2) || IsGameClientRoom(roomId)) {
    dx = 0;
    dy = 0;
  } else if (IsCarbonPokerRoom(roomId) && simulatorMode) {
    dx = -3;
    dy = -1;
  } else {
    dx = -3;
    dy = -29;
  }
}

void TablePixels::FrameOffset(int32_t& dx, int32_t& dy) const {
  // No room: the default family's offset.
  const int16_t roomId = Room ? Room->RoomId : 0;
  const int16_t layoutMode = Room ? Room->LayoutMode : 1;
  FrameOffsetFor(roomId, layoutMode, SimulatorMode, dx, dy);
}

Tick TablePixels::Now() const {
  if (Clock) return Clock();
  using namespace std::chrono;
  return static_cast<Tick>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

Colour TablePixels::ReadTablePixel(int32_t x, int32_t y) {
  int32_t dx, dy;
  FrameOffset(dx, dy);
  const Colour c = TableDC ? TableDC->Pixel(x + dx, y + dy) : kUnreadable;
  if (IsUnreadable(c)) {
    PixelFailTick = Now();
    PixelReadFailed = true;
    return kUnreadable;
  }
  const Tick now = Now();
  // A success within 500 ms of the last failure leaves the flag set; a PixelFailTick of 0 means no
  // read has failed yet.
  if (PixelFailTick == 0 || TickAge(now, PixelFailTick) > 500) PixelReadFailed = false;
  return c;
}

}  // namespace ts
