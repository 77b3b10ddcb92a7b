/*
 * Answers card reading's window questions by calling the window helpers with the attached table's
 * window and, for the seat button, its room and seat count.
 */
#include "reading/cards/card_reading_win.h"

#include "reading/windows/client_finders_win.h"

namespace ts {

bool Win32CardReadEnv::IsFullSizeBodogTable() { return ts::IsFullSizeBodogTable(table_.TableWindow); }

TablePoint Win32CardReadEnv::BodogSeatButtonOffset(int16_t seat, bool narrowIsAbsent) {
  return ts::BodogSeatButtonOffset(table_.TableWindow, room_.RoomId, room_.SeatCount, seat, narrowIsAbsent);
}

// The helper writes the fresh style into the window state, and the value is returned from there.
int16_t Win32CardReadEnv::ReadFullTiltViewStyle() {
  ts::ReadFullTiltViewStyle(windows_);
  return windows_.FullTiltViewStyle;
}

}  // namespace ts
