#pragma once
// ReadPot: the pot of the attached table, by the room's client family: from
// tooltips, control labels, a text line in a fixed rectangle, the Carbon
// client's pot boxes found by probes in a strip captured into memory, or the
// glyph pot plus the bets in front of the seats. And the small probes of
// those paths. Rectangles and points are in the table surface's own pixels
// (Table.TableDC, no frame offset).
#include <cstdint>

#include "engine/money.h"
#include "reading/amounts/amount_read_env.h"
#include "reading/core/pixel_source.h"

namespace ts {

// The pot, never negative: 0 when nothing is read (also for a text that the
// parser answers -3 for). Reads Table (RoomId, SeatCount, MySeat,
// SimulatorMode, CarbonHeight573, TableDC), LayoutMode and RealMoney; writes
// State.PotRead's Carbon pot and tick (kept 1000 ms) and, for the Cake and
// Carbon rooms, State.SeatBetsCallAmount through SumSeatBets.
Money ReadPot(const AmountReadInputs& in);

// The answers of the two off-colour probes besides a colour.
inline constexpr int32_t kNoOffColour = -1;
inline constexpr int32_t kProbeReadFailed = -2;

// Tests (x, y), (x + 2, y - 2), (x - 2, y - 2), (x - 2, y + 2), (x + 2, y + 2),
// each read five times: the first colour whose brightness lies outside
// expected x (1 -/+ tolerance); kProbeReadFailed when a point's last read
// failed; kNoOffColour when all stay in the band.
int32_t FindOffColourAround(const PixelSource& dc, int16_t expected, int16_t x, int16_t y, float tolerance);

// The same test on (x, y - 2), (x, y - 4), (x, y - 6), each read up to three
// times until a read succeeds (three failures: kProbeReadFailed).
int32_t FindOffColourAbove(const PixelSource& dc, int16_t expected, int16_t x, int16_t y, float tolerance);

// The edges of a text box on row y around the first pure white pixel i from
// startX to startX + width: the box colour at (i - 1, y - 1) makes i the left
// edge and the next box-coloured pixel to its right (up to startX + width)
// the right edge; otherwise i is the right edge and the first box-coloured
// pixel going left from startX down to startX - 20 the left edge. Both -1
// when either is not found.
void FindTextBoxEdges(const PixelSource& dc, int32_t startX, int32_t width, int32_t y, Colour box, int32_t& left,
                      int32_t& right);

// The bet of a seat that is not read.
inline Money ZeroAmount() { return 0; }

// Room 69: a pale pixel (MinRGB at least 180) on row 166 from x 392 to 424 at
// full size, else from 276 to 308.
bool HasPotLineAtRow166(const PixelSource& dc, bool fullSizeBodogTable);

}  // namespace ts
