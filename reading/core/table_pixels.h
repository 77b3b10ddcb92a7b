#pragma once
// ReadTablePixel: the one pixel reader of the table window that every table
// reader shares, with its frame offsets per client family and the
// PixelReadFailed flag that tells the overlay the table can no longer be read.
#include <cstdint>
#include <functional>

#include "platform/ticks.h"
#include "reading/core/colour.h"
#include "reading/core/pixel_source.h"

namespace ts {

struct RoomRecord;

struct TablePixels {
  // The attached table's record whose client family sets the frame offset
  // (the reading context points it at its Room); null: no room.
  const RoomRecord* Room = nullptr;
  // The attached table's surface (TableDC); null reads as unreadable.
  const PixelSource* TableDC = nullptr;
  // The attached table window (for room 69 and the Flash client the pane
  // whose surface TableDC is), as a window handle value; 0 while none is
  // attached.
  std::uintptr_t TableWindow = 0;
  // Room identification sets it while the table belongs to a table simulator.
  bool SimulatorMode = false;
  // True from a failed read until a successful read more than 500 ms later.
  bool PixelReadFailed = false;
  // Tick of the last failed read; 0 while no read has failed.
  Tick PixelFailTick = 0;
  // Millisecond tick source; empty uses a steady clock.
  std::function<Tick()> Clock;

  // The colour at the reading point (x, y) of the table window's frame, read
  // from TableDC after the frame offset of Room's family; kUnreadable
  // when it cannot be read.
  Colour ReadTablePixel(int32_t x, int32_t y);
  // The offset that ReadTablePixel adds to a reading point; readers that
  // capture rectangles shift them by the same amount.
  void FrameOffset(int32_t& dx, int32_t& dy) const;

 private:
  Tick Now() const;
};

// The frame offset of a room's family: what ReadTablePixel adds to a reading
// point of the table window's frame to reach the table's device context. One
// pure rule, shared by the readers and by the simulated client that paints
// what they read.
void FrameOffsetFor(int16_t roomId, int16_t layoutMode, bool simulatorMode, int32_t& dx, int32_t& dy);

}  // namespace ts
