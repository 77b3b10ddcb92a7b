/*
 * Holds the window-free rules of seat selection: a table of seat-button rules, the seat two rooms
 * pick on their own, the "Change Seat" decision and the satellites' places. SeatButtonPosition
 * tries the rules in kRows in order and the first whose Matches holds places the button, so a
 * narrower rule must come before a wider one for the same room. The overlay's seat-selection code
 * calls these with facts read from the attached table and applies the results to its windows.
 */
#include "overlay/seat_selection.h"

#include <array>

#include "platform/like.h"
#include "platform/text1252.h"
#include "reading/windows/client_rules.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

bool IsRoom(const SeatButtonFacts& f, std::initializer_list<int16_t> rooms) {
  for (int16_t r : rooms)
    if (f.RoomId == r) return true;
  return false;
}

// The seat's probe point moved by (dx, dy).
TablePoint FromSeatProbe(const TableLayout& l, int16_t seat, int32_t dx, int32_t dy) {
  // No range check here; SeatButtonPosition admits only seats 1..10 before any rule calls this.
  return {l.SeatPos[seat].X + dx, l.SeatPos[seat].Y + dy};
}

// Order matters: the Full Tilt view-style-0 row must stay ahead of the general Full Tilt row, and
// the last row, matching every room, puts the button at the seat's first card position.
constexpr std::array kRows = {
    SeatButtonRow{[](const SeatButtonFacts& f) { return IsCarbonPokerRoom(f.RoomId); },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return FromSeatProbe(l, s, 10, 29); }},
    SeatButtonRow{[](const SeatButtonFacts& f) { return IsL1L1Room(f.RoomId); },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return FromSeatProbe(l, s, 0, 29); }},
    SeatButtonRow{[](const SeatButtonFacts& f) {
                    return IsRoom(f, {kRoomExpektPoker, kRoomParbet, kRoomPokerShare});
                  },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return FromSeatProbe(l, s, 0, 29); }},
    SeatButtonRow{[](const SeatButtonFacts& f) { return f.RoomId == kRoomFullTilt && f.FullTiltViewStyle == 0; },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return FromSeatProbe(l, s, 0, 29); }},
    SeatButtonRow{[](const SeatButtonFacts& f) { return f.RoomId == kRoomFullTilt; },
                  [](const SeatButtonFacts& f, const TableLayout& l, int16_t s) {
                    // The view styles other than 0 draw the seats away from
                    // the probe points the layout gives.
                    int16_t dx = 0, dy = 0;
                    // dx and dy start at 0 and are filled by FullTiltSeatOffset for this seat and
                    // seat count; the usual 29 is then added to dy.
                    FullTiltSeatOffset(s, f.SeatCount, dx, dy);
                    return FromSeatProbe(l, s, dx, dy + 29);
                  }},
    SeatButtonRow{[](const SeatButtonFacts& f) { return IsRoom(f, {kRoomBetfairPoker, kRoomPokerChamps}); },
                  [](const SeatButtonFacts& f, const TableLayout& l, int16_t s) {
                    // The skin offset adds to the usual 29, so an offset of 40 puts the button 69
                    // pixels below the probe point.
                    return FromSeatProbe(l, s, 0, 29 + f.SkinYOffset);
                  }},
    SeatButtonRow{[](const SeatButtonFacts& f) { return IsCakeRoom(f.RoomId); },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return FromSeatProbe(l, s, 0, 0); }},
    SeatButtonRow{[](const SeatButtonFacts&) { return true; },
                  [](const SeatButtonFacts&, const TableLayout& l, int16_t s) { return l.CardPos[s][1]; }},
};

}  // namespace

std::span<const SeatButtonRow> SeatButtonRows() { return kRows; }

TablePoint SeatButtonPosition(const SeatButtonFacts& facts, const TableLayout& layout, int16_t seat) {
  // Out-of-range seats give the default point; for seats 1..10 the catch-all last row means the
  // loop always returns.
  if (seat < 1 || seat > 10) return {};
  for (const SeatButtonRow& row : kRows)
    if (row.Matches(facts)) return row.Place(facts, layout, seat);
  return {};
}

int16_t AutoSeatFor(int16_t roomId, int16_t layoutMode, int16_t seatCount) {
  if (IsUltimateBetRoom(roomId)) {
    if (layoutMode == 2) return 1;
    // Half the seat count, halves to the even neighbour (9 seats give 4).
    const int16_t half = static_cast<int16_t>(seatCount / 2);
    if (seatCount % 2 == 0) return half;
    // Worked through: 8 seats give 4, 6 give 3, 9 give 4 (half 4 is even), 7 give 4 (half 3 is
    // odd, so 3 + 1).
    return static_cast<int16_t>(half % 2 == 0 ? half : half + 1);
  }
  if (roomId == kRoomBodogPoker) return BottomSeatIndexFor(seatCount);
  return -1;
}

ChangeSeatAction DecideChangeSeat(std::string_view statusCaption, int16_t roomId, OverlayPhase phase) {
  // Upper-casing makes the match case-insensitive, and this check comes before the room and phase
  // ones.
  if (Like(UCase(statusCaption), "(PAUSING UNTIL *")) return ChangeSeatAction::kDetach;
  if (IsUltimateBetRoom(roomId) || roomId == kRoomBodogPoker || phase != OverlayPhase::Reading)
    return ChangeSeatAction::kFocusOnly;
  return ChangeSeatAction::kRestart;
}

SatellitePlaces PlaceSatellites(const TwipsRect& overlay, int32_t chartHeight, int32_t outsHeight,
                                int32_t topHandsWidth) {
  // Example: overlay Left 1000, Width 3000, Top 500, chart height 3000 gives the chart at (4000,
  // 500) and the draws window at (4000, 3500).
  const int32_t right = overlay.Left + overlay.Width;
  return {{right, overlay.Top},
          {right, overlay.Top + chartHeight},
          {right, overlay.Top + chartHeight + outsHeight},
          {overlay.Left - topHandsWidth, overlay.Top}};
}

}  // namespace ts
