#pragma once
// Seats in the hand: whether a seat of the attached table still holds cards,
// from a few pixels around its probe point, one rule per client family.
#include <cstdint>

#include "reading/seats/seat_probe.h"

namespace ts {

// Unknown when a pixel the rule read could not be read: the reading loop then
// keeps the seat's previous state rather than fold a player on a bad read.
enum class SeatCards : int8_t { No = 0, Yes = 1, Unknown = 2 };

// No, without reading a pixel, for a seat outside 1..SeatCount, no table
// window or no room; No for a room without a rule. A seat of the
// "CLIENT.EXE" family that shows its cards face up holds none.
SeatCards SeatHasCards(const SeatReadInputs& in, int16_t seat);

// Room 9's seat probe relative to SeatPos, by table size (2, 6 or 9) and seat.
TablePoint Room9SeatOffset(int16_t seatCount, int16_t seat);

}  // namespace ts
