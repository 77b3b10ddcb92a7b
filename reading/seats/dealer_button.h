#pragma once
// The dealer button: the seat at whose button probe point the room's client
// draws its dealer button.
#include <cstdint>

#include "reading/seats/seat_probe.h"

namespace ts {

// The first seat (1..SeatCount) whose test passes, or 0: no table window or
// room (no pixel read), no rule for the room, no seat passes, or a read that
// could not be made where the rule confirms or stops on one. A seat never
// passes on a pixel that could not be read. Room 27 falls back to seat 5 and
// room 56 to seat 8 when its first card shows the dealer's mark.
int16_t FindDealerButtonSeat(const SeatReadInputs& in);

// The probe of the Carbon client's button relative to ButtonPos: the black
// corner at the point, the lit pixel diagonally below it. Shared with the
// simulated client, which draws its buttons where they are read.
TablePoint CarbonButtonProbe(int16_t roomId, int16_t seatCount, int16_t seat, bool simulatorMode,
                             bool carbonHeight573);

// The per-seat move of the button probe from ButtonPos for rooms 9, 10 (by
// view style), 11, 81 and 204; (0, 0) for every other room.
TablePoint DealerProbeShift(int16_t roomId, int16_t seatCount, int16_t seat, int16_t viewStyle);

}  // namespace ts
