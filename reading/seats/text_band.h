#pragma once
// The text band finder: where the amount to call stands at the tables of
// room 11, the Carbon client and most rooms of the MpPoker family. Along one
// fixed row of the room it finds a first run of pixels whose brightness stands
// out from the row's background and the next run after a stretch of
// background, and gives the rectangle between them just above the row (just
// below it in room 11's dollar case).
#include <cstdint>

#include "reading/core/parse_amount.h"
#include "reading/core/pixel_source.h"

namespace ts {

// A rectangle of the table's device-context surface (no frame offset); all
// four 0 is the empty band.
struct TextBand {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Empty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
  bool operator==(const TextBand&) const = default;
};

struct TextBandInputs {
  // The table's device context (TableDC), read directly at the coordinates
  // given; null reads as unreadable.
  const PixelSource* TableDC = nullptr;
  bool SimulatorMode = false;
  bool CarbonHeight573 = false;
  AmountFlags Flags;
};

// The row and columns a room's band finder scans; false for a room without
// one. rowAdjust moves the Carbon client's row only.
bool TextBandRow(int16_t roomId, int16_t rowAdjust, bool simulatorMode, bool carbonHeight573, int32_t& y,
                 int32_t& x0, int32_t& x1);

// The band of the amount to call, or the empty band (a room without a row
// reads no pixel). The amount reader passes rowAdjust 0 and, for the Carbon
// client, -1 once more when the first band is empty.
TextBand FindTextBand(const TextBandInputs& in, int16_t roomId, int16_t rowAdjust);

}  // namespace ts
