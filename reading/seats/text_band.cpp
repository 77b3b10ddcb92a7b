/*
 * Locates the rectangle holding the amount to call by scanning one fixed pixel row of a room's
 * table. The row comes from the Carbon formula or the kRows table. A background brightness range
 * is sampled from the row's first six columns and widened to a room-specific spread. The scan then
 * looks for a first run of ink and the start of a second run after background, and turns those two
 * columns into a band with room-specific offsets.
 */
#include "reading/seats/text_band.h"

#include <algorithm>

#include "reading/core/rooms.h"

namespace ts {

namespace {

// One room's scan row y and its columns x0 to x1, both ends read.
struct BandRow {
  int16_t room;
  int16_t y, x0, x1;
};

constexpr BandRow kRows[] = {
    {kRoomTridentPoker, 561, 594, 658}, {kRoomLadbrokes, 561, 594, 662}, {kRoomUnibet, 561, 594, 662},
    {kRoomGnufPoker, 561, 594, 662}, {kRoom3PiggsPoker, 561, 594, 662}, {kRoomBet365Poker, 561, 590, 666},
    {kRoomTheGamingClub, 560, 590, 668}, {kRoomNordicBetPoker, 560, 590, 660}, {kRoomAztecRiches, 560, 590, 660},
    {kRoomRoyalVegasPoker, 305, 306, 378}, {kRoom7Sultans, 305, 306, 378}, {kRoomRiverBellePoker, 556, 590, 678},
    {kRoomBetHoldem, 561, 598, 660}, {kRoomBetonUSA, 561, 600, 670}, {kRoomBigDollar, 540, 600, 670},
    {kRoomColosseumPoker, 554, 600, 670}, {kRoomCrazyPoker, 561, 588, 660}, {kRoomGoldenRiviera, 295, 314, 394},
    {kRoomGoldenTiger, 553, 590, 678}, {kRoomGrandBay, 557, 600, 670}, {kRoomPoker333, 561, 592, 660},
    {kRoomArcticPoker, 561, 584, 664}, {kRoomRoxyPoker, 556, 600, 676}, {kRoomSpinPalace, 558, 600, 674},
    {kRoomThunderLuck, 296, 314, 390}, {kRoomVirtualCity, 554, 592, 672}, {kRoomWildJack, 558, 600, 678},
    {kRoomGreywickBet, 561, 584, 660},
};

// The least spread of the background band before the scan.
int MinBackgroundWidth(int16_t room) {
  switch (room) {
    case kRoomBet365Poker: case kRoomTheGamingClub: case kRoomCrazyPoker: return 20;
    case kRoomNordicBetPoker: case kRoomGoldenRiviera: case kRoomSpinPalace: return 45;
    case kRoom7Sultans: return 16;
    case kRoomBetonUSA: return 90;
    case kRoomGrandBay: case kRoomArcticPoker: case kRoomWildJack: return 80;
    default: return 10;
  }
}

}  // namespace

bool TextBandRow(int16_t roomId, int16_t rowAdjust, bool simulatorMode, bool carbonHeight573, int32_t& y,
                 int32_t& x0, int32_t& x1) {
  if (IsCarbonPokerRoom(roomId)) {
    // rowAdjust applies only here, and table rows ignore it; simulator with height 573 gives 514 +
    // 3 = 517, or 516 with -1.
    y = (simulatorMode ? 514 : 486) + (carbonHeight573 ? 3 : 0) + rowAdjust;
    x0 = simulatorMode ? 403 : 400;
    x1 = simulatorMode ? 467 : 464;
    return true;
  }
  for (const BandRow& r : kRows) {
    if (r.room == roomId) {
      y = r.y, x0 = r.x0, x1 = r.x1;
      return true;
    }
  }
  return false;
}

TextBand FindTextBand(const TextBandInputs& in, int16_t roomId, int16_t rowAdjust) {
  int32_t y, x0, x1;
  if (!TextBandRow(roomId, rowAdjust, in.SimulatorMode, in.CarbonHeight573, y, x0, x1)) return {};
  auto brightness = [&](int32_t x) -> int {
    // A null surface reads as kUnreadable at every column.
    return Brightness(in.TableDC ? in.TableDC->Pixel(x, y) : kUnreadable);
  };
  int hi = 0, lo = 255;
  for (int32_t x = x0; x <= x0 + 5; ++x) {
    const int b = brightness(x);
    hi = std::max(hi, b);
    lo = std::min(lo, b);
  }
  const int w = MinBackgroundWidth(roomId);
  // Widens both ends one step at a time, clamped to 0 and 255, until the spread reaches w or the
  // range is full; a flat felt of 63 with w = 10 ends at 58 to 68.
  while (hi - lo < w && (hi < 255 || lo > 0)) {
    if (hi < 255) ++hi;
    if (lo > 0) --lo;
  }
  // These two rooms drop the sampled range for fixed bounds.
  if (roomId == kRoomRoxyPoker) lo = 10, hi = 180;
  if (roomId == kRoomCrazyPoker) lo = 0, hi = 254;

  const bool dollar = in.Flags.DollarAmounts && in.Flags.PotReadEnabled;
  // With firstInkKept, start stays at the first ink column and a gap opens only more than 15
  // columns past it; otherwise start follows each ink column and ends on the first run's last one.
  const bool firstInkKept = roomId == kRoomBet365Poker && dollar;
  const bool skipsOne = (roomId == kRoomNordicBetPoker || roomId == kRoomBet365Poker) && dollar;
  int32_t start = 0, end = 0;
  bool gap = false;
  for (int32_t x = x0 + 6; x <= x1; ++x) {
    const int b = brightness(x);
    const bool ink = b > hi || b < lo;
    if (ink && !gap) {
      if (!firstInkKept || start == 0) start = x;
    } else if (ink) {
      if (skipsOne && end == 0) {
        // -1 records one passed-over ink pixel; the next ink column, adjacent or not, sets end and
        // stops the scan.
        end = -1;
        continue;
      }
      end = x;
      break;
    } else if (start > 0) {
      if (!firstInkKept || x - start > 15) gap = true;
    }
  }
  // No second run leaves end at 0, and a pixel passed over on the last column leaves it at -1.
  if (end <= 0) return {};
  switch (roomId) {
    case kRoomBet365Poker:
      // Only this dollar case puts the band below the row.
      return dollar ? TextBand{start + 4, y + 1, end - 1, y + 10} : TextBand{start + 1, y - 10, end - 1, y};
    case kRoomTheGamingClub: return {start + 2, y - 10, end - 2, y - 1};
    case kRoomNordicBetPoker: return {start + 2, y - 12, end - 2, y - 1};
    // The right edge is fixed at column 378 whatever end is.
    case kRoomRoyalVegasPoker: return {start + 1, y - 12, 378, y - 1};
    case kRoomBetonUSA: return {start + 2, y - 12, end - 1, y - 1};
    case kRoomBigDollar: case kRoomThunderLuck: return {start + 1, y - 12, end, y - 1};
    case kRoomColosseumPoker: return {start + 1, y - 9, end - 2, y - 1};
    case kRoomGoldenRiviera: return {start + 1, y - 12, end - 2, y - 1};
    default: return {start + 1, y - 12, end - 1, y - 1};
  }
}

}  // namespace ts
