#pragma once
// Seats in the hand: which seats of the attached table still show cards.
#include <cstdint>

#include "reading/core/table_pixels.h"
#include "reading/windows/window_helpers.h"

namespace ts {

// The fixed point (reading frame) whose white pixel shows a seat of the
// "CLIENT.EXE" family face up; rooms 202 and 252 draw some one pixel aside.
// (0, 0) for a seat outside 1..9.
TablePoint FaceUpProbePoint(int16_t roomId, int16_t seat);

// Whether a seat of the "CLIENT.EXE" family shows its cards face up, as at a
// showdown: the seat's fixed probe point is white. False for a seat outside
// 1..9. It does not look at the family itself (its callers do).
bool SeatShowsCards(TablePixels& pixels, int16_t roomId, int16_t seat);

}  // namespace ts
