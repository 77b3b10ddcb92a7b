#pragma once
// The rules of single room clients that do not need the window system: the
// reading size of a room's table, the seat numbering of the seat-button
// client, seat offsets of the view-style client, the skin shift, the title
// parse of the Flash client, the view style's registry value and the Carbon
// table list.
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/windows/window_helpers.h"

namespace ts {

struct RegValue;

// --- Holding a table at the size its reader needs -------------------------

struct ResizeTarget {
  bool act = false;          // the room has a reading size
  int32_t width = 0;         // whole window rectangle, right - left
  int32_t height = 0;
  bool moveToOrigin = false; // the window also goes to (0, 0)
  bool maximiseStep = false; // waits, then a maximise unless the client area fits
};

// The reading size of a room in the main program; the watcher knows fewer
// rooms (2, 9, 70, 96).
ResizeTarget ResizeTargetForRoom(int16_t roomId, bool watcher = false);

// Whether the window rectangle must be changed to meet the target. Setting
// the size again on every timer tick raised the client over every other
// window many times a second, so the caller acts only on a difference.
bool ResizeNeeded(const ResizeTarget& t, const WindowRect& r);

// The maximise step of room 4: skipped when the client area measured before
// the resize was 792 wide or 546 high.
bool WantsMaximise(const WindowRect& clientBefore);

// --- Seat-button client (room 69) ------------------------------------------

// Right - left of the table window at least 779 and not 788.
bool IsFullSizeBodogWidth(int32_t width);

// The seat drawn at the bottom of the table for a seat count.
int16_t BottomSeatIndexFor(int16_t seatCount);

// Seat number of this system -> number N of the client's "Seat N" button.
// sittingSeat is the client's seat button of the player (0: not seated).
int16_t BodogSeatToScreenSeatFor(int16_t roomId, int16_t seat, int16_t seatCount,
                                 int16_t sittingSeat);

// "Seat N" as the client captions its seat buttons.
std::string SeatButtonCaption(int n);

// --- View-style client (room 10) -------------------------------------------

void FullTiltSeatOffset(int16_t seat, int16_t seatCount, int16_t& dx, int16_t& dy);

// --- Skin shift of rooms 12 and 83 ------------------------------------------

// Sets skinYOffset to 0, or to 40 while shifting the seat and board points of
// the layout 40 pixels down (each call shifts again).
void ApplySkinOffset(int16_t roomId, const WindowInfo& table, TableLayout& layout,
                     int16_t& skinYOffset);

// --- Flash client ------------------------------------------------------------

// The table name in the title of the Flash client's frame: from two characters
// after the first "-" up to the first "(" at least three characters into the
// name (or the end), trimmed; "" without "-" or when the name would start past
// the end of the title.
std::string CarbonNameFromTitle(std::string_view title);

// --- View style of the room-10 client ---------------------------------------

// The registry's "ViewStyle" as a 16-bit number: 0 when missing, empty or
// not a number that fits.
int16_t ViewStyleFromRegValue(const RegValue& value);

// --- Carbon table list -------------------------------------------------------

// One window of the enumeration: kept when its upper-cased title is Like
// "*CARBONPOKER -*".
void NoteCarbonTable(WindowState& state, WindowHandle w, std::string_view title);
// Empties CarbonTableHandles, the last entry first.
void ClearCarbonTables(WindowState& state);

}  // namespace ts
