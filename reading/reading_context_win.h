#pragma once
// The Win32 calls that work on a program's whole reading context: room
// identification and the attached table's size detection, over the parts of
// the context the libraries below take one by one.
#include "reading/identify/identify_win.h"
#include "reading/reading_context.h"
#include "reading/tooltips/table_seats_win.h"

namespace ts {

// IdentifyPokerRoom over the context's Identify and Room; the context's table
// reader then learns whether the window belongs to the table simulator.
RoomRecord IdentifyPokerRoom(ReadingContext& ctx, Win32IdentifyEnv& env, WindowInfo& info);

// The attach's call: detection for the program's attached table (ctx.Room,
// ctx.Reader, identification's simulator flag and the room 10 view style),
// asking with the program's text table.
TableSeatsResult DetectAttachedTableSeats(ReadingContext& ctx, const WindowInfo& info, WindowHandle tableWindow,
                                          TooltipReaders& readers, ToolTipReaderState& reader,
                                          TableSeatsState& state, const LanguageTable& texts);

}  // namespace ts
