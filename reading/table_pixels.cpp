/*
 * Reads pixels of the current table through one process-wide TablePixels. Each read is shifted by
 * a frame offset chosen by room and simulator mode. A failed read sets PixelReadFailed, which
 * clears only on a good read more than 500 ms after the last failure.
 */
#include "reading/table_pixels.h"

#include <chrono>

#include "reading/rooms.h"

namespace ts {

TablePixels& TableReader() {
  // A function-local static, built on the first call and shared by every caller.
  static TablePixels reader;
  return reader;
}

void TablePixels::FrameOffset(int32_t& dx, int32_t& dy) const {
  const RoomRecord& room = CurrentRoom();
  if (IsOngameRoom(room.RoomId)) {
    dx = SimulatorMode ? -3 : -5;
    dy = SimulatorMode ? -29 : -31;
  } else if ((IsMpPokerRoom(room.RoomId) && room.LayoutMode == 2) || IsGameClientRoom(room.RoomId)) {
    dx = 0;
    dy = 0;
  } else if (IsCarbonPokerRoom(room.RoomId) && SimulatorMode) {
    dx = -3;
    dy = -1;
  } else {
    dx = -3;
    dy = -29;
  }
}

Tick TablePixels::Now() const {
  // When a Clock hook is set it replaces the steady clock.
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
  // A PixelFailTick of 0 means no failure has been recorded. With a failure at 1000, a good read
  // at 1400 keeps the flag set and one at 1501 clears it.
  if (PixelFailTick == 0 || TickAge(now, PixelFailTick) > 500) PixelReadFailed = false;
  return c;
}

}  // namespace ts
