#include "reading/seats/text_band.h"

#include <algorithm>

namespace ts {

namespace {

struct BandRow {
  int16_t room;
  int16_t y, x0, x1;
};

constexpr BandRow kRows[] = {
    {5, 561, 594, 658},  {6, 561, 594, 662},  {17, 561, 594, 662}, {18, 561, 594, 662}, {85, 561, 594, 662},
    {11, 561, 590, 666}, {15, 560, 590, 668}, {19, 560, 590, 660}, {30, 560, 590, 660}, {20, 305, 306, 378},
    {33, 305, 306, 378}, {22, 556, 590, 678}, {34, 561, 598, 660}, {35, 561, 600, 670}, {36, 540, 600, 670},
    {39, 554, 600, 670}, {40, 561, 588, 660}, {41, 295, 314, 394}, {42, 553, 590, 678}, {43, 557, 600, 670},
    {47, 561, 592, 660}, {48, 561, 584, 664}, {49, 556, 600, 676}, {50, 558, 600, 674}, {51, 296, 314, 390},
    {52, 554, 592, 672}, {53, 558, 600, 678}, {55, 561, 584, 660},
};

// The least spread of the background band before the scan.
int MinBackgroundWidth(int16_t room) {
  switch (room) {
    case 11: case 15: case 40: return 20;
    case 19: case 41: case 50: return 45;
    case 33: return 16;
    case 35: return 90;
    case 43: case 48: case 53: return 80;
    default: return 10;
  }
}

}  // namespace

bool TextBandRow(int16_t roomId, int16_t rowAdjust, bool simulatorMode, bool carbonHeight573, int32_t& y,
                 int32_t& x0, int32_t& x1) {
  if (roomId == 75 || roomId == 96) {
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
    return Brightness(in.TableDC ? in.TableDC->Pixel(x, y) : kUnreadable);
  };
  int hi = 0, lo = 255;
  for (int32_t x = x0; x <= x0 + 5; ++x) {
    const int b = brightness(x);
    hi = std::max(hi, b);
    lo = std::min(lo, b);
  }
  const int w = MinBackgroundWidth(roomId);
  while (hi - lo < w && (hi < 255 || lo > 0)) {
    if (hi < 255) ++hi;
    if (lo > 0) --lo;
  }
  if (roomId == 49) lo = 10, hi = 180;
  if (roomId == 40) lo = 0, hi = 254;

  const bool dollar = in.Flags.DollarAmounts && in.Flags.PotReadEnabled;
  const bool firstInkKept = roomId == 11 && dollar;
  const bool skipsOne = (roomId == 19 || roomId == 11) && dollar;
  int32_t start = 0, end = 0;
  bool gap = false;
  for (int32_t x = x0 + 6; x <= x1; ++x) {
    const int b = brightness(x);
    const bool ink = b > hi || b < lo;
    if (ink && !gap) {
      if (!firstInkKept || start == 0) start = x;
    } else if (ink) {
      if (skipsOne && end == 0) {
        end = -1;
        continue;
      }
      end = x;
      break;
    } else if (start > 0) {
      if (!firstInkKept || x - start > 15) gap = true;
    }
  }
  if (end <= 0) return {};
  switch (roomId) {
    case 11: return dollar ? TextBand{start + 4, y + 1, end - 1, y + 10} : TextBand{start + 1, y - 10, end - 1, y};
    case 15: return {start + 2, y - 10, end - 2, y - 1};
    case 19: return {start + 2, y - 12, end - 2, y - 1};
    case 20: return {start + 1, y - 12, 378, y - 1};
    case 35: return {start + 2, y - 12, end - 1, y - 1};
    case 36: case 51: return {start + 1, y - 12, end, y - 1};
    case 39: return {start + 1, y - 9, end - 2, y - 1};
    case 41: return {start + 1, y - 12, end - 2, y - 1};
    default: return {start + 1, y - 12, end - 1, y - 1};
  }
}

}  // namespace ts
