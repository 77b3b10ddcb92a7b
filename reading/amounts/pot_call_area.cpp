#include "reading/amounts/pot_call_area.h"

#include "reading/core/pixel_source.h"
#include "reading/core/rooms.h"
#include "reading/seats/text_band.h"

namespace ts {
namespace {

// A line read captures its rectangle 4 columns wider, padded to whole words,
// and mode 3 reads the column 8 right of it.
constexpr int32_t kLineSlack = 12;

AmountRegion Padded(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {x1, x1 + PadDIBWidth(x2 - x1 + 1) - 1, y1, y2};
}

// The band row of the room (and for the Carbon client the row above, its
// second try) with the text rectangle above it.
void AddBandRows(int16_t room, const AmountTable& table, std::vector<AmountRegion>& out) {
  int32_t y, x0, x1;
  if (!TextBandRow(room, 0, table.SimulatorMode, table.CarbonHeight573, y, x0, x1)) return;
  int32_t top = IsCarbonPokerRoom(room) ? y - 14 : y - 13;
  out.push_back(Padded(x0, top, x1 + kLineSlack, y + 11));  // room 11's dollar case reads below the row
}

}  // namespace

std::vector<AmountRegion> PotAndCallReadAreas(const AmountTable& table, int16_t layoutMode, int32_t frameDx,
                                              int32_t frameDy) {
  std::vector<AmountRegion> out;
  const int16_t room = table.RoomId;
  if (IsCarbonPokerRoom(room)) {
    int32_t t = table.CarbonHeight573 ? 328 : 300;
    if (table.SimulatorMode) t -= 2;
    out.push_back(Padded(274, t - 29, 274 + 249, t + 16));  // the pot strip and its probe pixel
    AddBandRows(room, table, out);
  } else if (IsPokerExeHoldemRoom(room)) {
    // The button steps (rows 567..569), the band rows 549..550 from column
    // 469, and the text rectangles on rows 508..521.
    int32_t x1 = 469 + frameDx, x2 = 777 + frameDx, y2 = 569 + frameDy;
    out.push_back(Padded(x1 < 545 ? x1 : 545, 508, x2 > 773 + kLineSlack ? x2 : 773 + kLineSlack, y2 > 521 ? y2 : 521));
  } else if (IsMpPokerRoom(room) && layoutMode != 2) {
    AddBandRows(room, table, out);
  } else if (room == kRoomBetfairPoker || room == kRoomPokerChamps) {
    out.push_back(Padded(657, 274, 708, 283));
    out.push_back(Padded(661 + frameDx, 299 + frameDy, 692 + frameDx, 317 + frameDy));
  } else if (IsParadiseRoom(room)) {
    out.push_back(Padded(580, 530, 652, 541));
    out.push_back(Padded(553 + frameDx, 557 + frameDy, 610 + frameDx, 562 + frameDy));
  }
  return out;
}

}  // namespace ts
