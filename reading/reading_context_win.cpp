#include "reading/reading_context_win.h"

namespace ts {

RoomRecord IdentifyPokerRoom(ReadingContext& ctx, Win32IdentifyEnv& env, WindowInfo& info) {
  const RoomRecord r = IdentifyPokerRoom(ctx.Identify, ctx.Room, env, info);
  ctx.Reader.SimulatorMode = ctx.Identify.SimulatorMode;
  return r;
}

TableSeatsResult DetectAttachedTableSeats(ReadingContext& ctx, const WindowInfo& info, WindowHandle tableWindow,
                                          TooltipReaders& readers, ToolTipReaderState& reader,
                                          TableSeatsState& state, const LanguageTable& texts) {
  RoomRecord& room = ctx.Room;
  TablePixels& pixels = ctx.Reader;
  const TooltipTable tooltipTable{tableWindow, room.SeatCount, ctx.Windows.FullTiltViewStyle, &pixels, &ctx.Glyphs};
  Win32TableSeatsEnv env(readers.FullTilt, tooltipTable, reader);
  const SeatDetectTable table{tableWindow, ctx.Identify.SimulatorMode, ctx.Windows.FullTiltViewStyle};
  return DetectTableSeats(info, room, table, pixels, state, env, texts);
}

}  // namespace ts
