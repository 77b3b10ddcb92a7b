#pragma once
// How the simulated clients show a seat that holds cards, a seat that shows
// its cards face up, the dealer button and the amount to call: exactly the
// pixels the readers test, as data, so that the painter and the tests cannot
// disagree. Seat and button marks are points of the table window's reading
// frame (the painter adds the room's frame offset); the call marks are
// device-context pixels. A seat without marks shows felt, which fails every
// rule.
#include <cstdint>
#include <utility>
#include <vector>

#include "reading/core/colour.h"
#include "reading/windows/window_helpers.h"

namespace ts::sim {

using Marks = std::vector<std::pair<TablePoint, Colour>>;

// The table facts the marks depend on.
struct SeatScene {
  int16_t RoomId = 0;
  int16_t SeatCount = 0;
  int16_t LayoutMode = 1;
  bool SimulatorMode = false;
  bool CarbonHeight573 = false;
  int16_t FullTiltViewStyle = 0;
  // Room 69: the seat buttons' corners (reading frame) and the table size.
  TablePoint BodogButtons[11]{};
  bool BodogFullSize = true;
};

// "seat <s> holds": the pixels that make the family's rule see cards at the
// seat. Empty for a room without a rule.
Marks SeatHoldsMarks(const SeatScene& scene, const TableLayout& layout, int16_t seat);

// "seat <s> shows": the "CLIENT.EXE" family's face-up mark of the seat.
Marks SeatShowsMarks(const SeatScene& scene, int16_t seat);

// "dealer <s>": the family's dealer button as its rule reads it.
Marks DealerMarks(const SeatScene& scene, const TableLayout& layout, int16_t seat);

// "call <text>": the two ink runs of the room's band row between which the
// amount is written, and the rectangle (device-context pixels) where the
// painter writes the text: just above the row, just below it in room 11's
// dollar case. False for a room without a band row.
struct CallMarks {
  Marks Ink;
  WindowRect Text;
};
bool CallBandMarks(int16_t roomId, bool simulatorMode, bool carbonHeight573, bool dollarCase, CallMarks& out);

}  // namespace ts::sim
