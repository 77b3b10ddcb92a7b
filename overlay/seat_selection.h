#pragma once
// Seat selection without the window system: where each seat button goes over
// the table, which seat the two rooms that pick it themselves choose, what
// "Change Seat" does, and where the satellites go once the user is seated.
#include <cstdint>
#include <span>
#include <string_view>

#include "overlay/follow.h"
#include "reading/windows/window_helpers.h"
#include "overlay/overlay_state.h"

namespace ts {

// What the seat-button rules read of the attached table.
struct SeatButtonFacts {
  int16_t RoomId = 0;
  int16_t SeatCount = 0;
  int16_t FullTiltViewStyle = 0;  // room 10's view style
  int16_t SkinYOffset = 0;        // rooms 12 and 83: 0 or 40
};

// One rule of the seat-button table: the first whose Matches holds places
// every button of the table.
struct SeatButtonRow {
  bool (*Matches)(const SeatButtonFacts&);
  // The button's top-left corner (overlay pixels) for seat 1..10.
  TablePoint (*Place)(const SeatButtonFacts&, const TableLayout&, int16_t seat);
};
// The rows in the order they are tried; the last matches every room.
std::span<const SeatButtonRow> SeatButtonRows();

// The top-left corner of seat button `seat` (1..10), overlay pixels.
TablePoint SeatButtonPosition(const SeatButtonFacts& facts, const TableLayout& layout, int16_t seat);

// The seat a room picks without a button: room 8 the first seat in layout
// mode 2, else half the seat count rounded half to even; room 69 the seat
// the client draws at the bottom. -1 for every room that shows buttons.
// A result of 0 chooses nothing: the selection waits without buttons.
int16_t AutoSeatFor(int16_t roomId, int16_t layoutMode, int16_t seatCount);

// "Change Seat".
enum class ChangeSeatAction {
  kDetach,     // the reading loop pauses for the client's main window
  kFocusOnly,  // the seat cannot be changed now (or here)
  kRestart,    // forget the seat and show the buttons again
};
ChangeSeatAction DecideChangeSeat(std::string_view statusCaption, int16_t roomId, OverlayPhase phase);

// Where the satellites go once the user is seated (twips): the chart, the
// draws window and the info window stacked down from the overlay's top just
// right of it, the top-hands window just left of it.
struct TwipsPoint {
  int32_t Left = 0, Top = 0;
  bool operator==(const TwipsPoint&) const = default;
};
struct SatellitePlaces {
  TwipsPoint Chart, Outs, PotOdds, TopHands;
};
SatellitePlaces PlaceSatellites(const TwipsRect& overlay, int32_t chartHeight, int32_t outsHeight,
                                int32_t topHandsWidth);

}  // namespace ts
