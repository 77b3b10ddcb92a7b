#pragma once
// Table size and layout detection on Windows: its environment over the font
// smoothing setting, the room 10 tooltip reader, the seat-button finders, the
// message loop and the program's end.
#include "reading/reading_context.h"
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

// The attach's call: detection for the program's attached table (ctx.Room,
// ctx.Reader, identification's simulator flag and the room 10 view style),
// asking with the program's text table.
TableSeatsResult DetectAttachedTableSeats(ReadingContext& ctx, const WindowInfo& info, WindowHandle tableWindow,
                                          TooltipReaders& readers, ToolTipReaderState& reader,
                                          TableSeatsState& state, const LanguageTable& texts);

}  // namespace ts
