#pragma once
// The tooltip readers of two clients: the pot, the amount to call and a hint
// of the table size from the texts of the tooltips that the room 8 and room 10
// clients put on their tables. Portable: the tooltips, the clock, the yield
// and the table's pixels come in through TooltipReaderEnv and TooltipTable, so
// the list arithmetic runs without a window system.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "platform/ticks.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/table_pixels.h"
#include "reading/tooltips/tooltips.h"
#include "reading/windows/window_helpers.h"

namespace ts {

class TooltipReaderEnv {
 public:
  virtual ~TooltipReaderEnv() = default;
  // The tools of the tooltip windows that the window owns (ReadToolTips with
  // the all-of-process flag clear).
  virtual std::vector<TooltipInfo> ReadToolTips(WindowHandle owner) = 0;
  // Milliseconds since the system started (wraps after about 49.7 days).
  virtual Tick Now() = 0;
  // Gives the message loop a turn; other timer events may run inside.
  virtual void DoEvents() = 0;
};

// One reader's kept list: the tools read from Window at tick FilledAt.
struct TooltipReadState {
  std::vector<TooltipInfo> List;
  WindowHandle Window = 0;
  Tick FilledAt = 0;
  bool Filled = false;
};

// The kept lists of the two readers (independent of each other).
struct TooltipReaders {
  TooltipReadState UltimateBet;
  TooltipReadState FullTilt;
};

// What the readers read of the attached table.
struct TooltipTable {
  WindowHandle TableWindow = 0;
  int16_t SeatCount = 0;   // the attached room's
  int16_t ViewStyle = 0;   // FullTiltViewStyle
  TablePixels* Pixels = nullptr;  // ReadTablePixel, and TableDC read directly
  const GlyphSets* Glyphs = nullptr;  // the room's glyph templates (the context's Glyphs)
};

// A kept list is used for up to 1000 ms, and only for the window it was read
// from.
inline constexpr uint32_t kTooltipListMaxAgeMs = 1000;

// Room 8. "POT" gives the pot, any other key the amount to call; "" when the
// tool count names no table size (5, 13 or 21 tools).
std::string ReadUltimateBetTooltips(std::string_view key, TooltipReadState& state,
                                    const TooltipTable& table, TooltipReaderEnv& env);

// Room 10. "IS9" gives "Y", "N" or "U" (nine seats, not nine, cannot tell);
// "POT" the pot; any other key the amount to call, where seat is the player's
// seat. Amounts are written as decimal numbers, a non-negative one with a
// leading blank (" 15", " 1.5").
std::string ReadFullTiltTooltips(std::string_view key, int16_t seat, TooltipReadState& state,
                                 const TooltipTable& table, TooltipReaderEnv& env);

// The seat a room 10 tooltip at (left, top) belongs to: "1".."9", "0" when the
// seat's bet spot shows the felt, "-1" for no seat or a table size without a
// rule. tableDC is read directly (no frame offset); null reads as unreadable.
std::string TooltipSeatNumber(int32_t left, int32_t top, int16_t seatCount, const PixelSource* tableDC);

// An amount as the readers answer it: " 15", " 1.5", " 0.25", "-3".
std::string AmountAnswerText(Money amount);

}  // namespace ts
