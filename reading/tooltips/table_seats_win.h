#pragma once
// Table size and layout detection on Windows: its environment over the font
// smoothing setting, the room 10 tooltip reader, the seat-button finders, the
// message loop and the program's end.
#include "reading/tooltips/table_seats.h"
#include "reading/tooltips/tooltip_readers_win.h"

namespace ts {

class Win32TableSeatsEnv : public TableSeatsEnv {
 public:
  // fullTilt: the room 10 reader's kept list; table: what it reads of the
  // attached table.
  Win32TableSeatsEnv(TooltipReadState& fullTilt, const TooltipTable& table, ToolTipReaderState& reader)
      : fullTilt_(fullTilt), table_(table), tooltips_(reader) {}
  int16_t FontSmoothingType() override;
  std::string FullTiltIs9(WindowHandle tableWindow) override;
  int16_t CountBodogSeatButtons(WindowHandle w) override;
  int16_t SeatButtonsTableSize(WindowHandle w, int16_t roomId) override;
  void DoEvents() override;
  void EndProgram() override;

 private:
  TooltipReadState& fullTilt_;
  TooltipTable table_;
  Win32TooltipReaderEnv tooltips_;
};

}  // namespace ts
