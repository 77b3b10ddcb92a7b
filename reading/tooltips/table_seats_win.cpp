/*
 * Implements the Windows environment for seat detection. Each method forwards to a free function
 * of ts, and FullTiltIs9 puts the room 10 tooltip reader's IS9 question to the given table window.
 */
#include "reading/tooltips/table_seats_win.h"

#include "platform/app_win.h"
#include "platform/font_smoothing_win.h"
#include "reading/identify/identify.h"
#include "reading/windows/client_finders_win.h"

namespace ts {

int16_t Win32TableSeatsEnv::FontSmoothingType() { return GetFontSmoothingType(); }

std::string Win32TableSeatsEnv::FullTiltIs9(WindowHandle tableWindow) {
  // A copy, so the kept table_ is never retargeted by a call.
  TooltipTable table = table_;
  table.TableWindow = tableWindow;
  return ReadFullTiltTooltips("IS9", 0, fullTilt_, table, tooltips_);
}

int16_t Win32TableSeatsEnv::CountBodogSeatButtons(WindowHandle w) { return ts::CountBodogSeatButtons(w); }

int16_t Win32TableSeatsEnv::SeatButtonsTableSize(WindowHandle w, int16_t roomId) {
  return ts::SeatButtonsTableSize(w, roomId);
}

void Win32TableSeatsEnv::DoEvents() { ts::DoEvents(); }

void Win32TableSeatsEnv::EndProgram() { ts::EndProgram(0); }

}  // namespace ts
