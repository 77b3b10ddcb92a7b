#pragma once
// Amounts read from the table's pixels: one amount field (a seat's bet or a
// pot field) of the Carbon, Cake, Paradise, Party and poker.exe families, the
// pot of the clients that show it only as pixels, and the sum of the seat
// bets. Rectangles and points are in the table surface's own pixels (no frame
// offset). Portable: the surface is a PixelSource.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/money.h"
#include "reading/glyphs/amount_signatures.h"
#include "reading/amounts/amount_state.h"
#include "reading/glyphs/glyph_columns.h"
#include "reading/core/pixel_source.h"
#include "reading/windows/window_helpers.h"

namespace ts {

// What the amount readers read of the attached table.
struct AmountTable {
  int16_t RoomId = 0;     // CurrentRoom's
  int16_t SeatCount = 0;  // CurrentRoom's
  int16_t MySeat = 0;     // the player's seat, 0 while none is chosen
  // Identification's: the table belongs to the simulator, the simulator
  // window's height, the Carbon table is 573 pixels high.
  bool SimulatorMode = false;
  int32_t SimulatorHeight = 0;
  bool CarbonHeight573 = false;
  const PixelSource* TableDC = nullptr;  // null reads nothing
  WindowHandle TableWindow = 0;
  // The classifier's tables; null uses the built-in ones.
  const AmountSignatureSet* Signatures = nullptr;
};

// A rectangle with both bounds included.
struct AmountRegion {
  int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The rectangle ReadAmountField reads for a seat (0..11) and field code;
// false when the room, seat or code has none.
bool AmountFieldRegion(const AmountTable& table, int seat, std::string_view code, AmountRegion& out);

// One amount field: the bet in front of seat 1..SeatCount (Carbon: code the
// table size as text; Cake: any code; Party: ""), a Cake pot field (seat 0,
// "1" or "2"), the Paradise pot (seat 0, "b" or "s") or the poker.exe pot
// (seat 11, "a"). 0 for anything it cannot read.
Money ReadAmountField(const AmountTable& table, const AmountFlags& flags, int seat, std::string_view code);

// The pot of the clients that show it as pixels; 0 when nothing is read.
Money ReadPotByGlyphs(const AmountTable& table, AmountState& state);

// The sum of the seat bets of a Cake or Carbon table, leaving the largest bet
// minus the player's in state.SeatBetsCallAmount; 0 (state unchanged) for
// other rooms.
Money SumSeatBets(const AmountTable& table, AmountState& state);

// For the Carbon and Party families: moves (x, y) to (x - width / 2, y - 2)
// and answers 4 when a pale pixel lies on that row within width, else 0.
// Other rooms answer 0 and leave the point alone.
float GetPotLineOffset(const AmountTable& table, float& x, float& y, float width);

// The rectangle enclosing every region the amount readers of the room read
// from pixels (seat bets, pot fields and lines, Party's second tries, the
// captures' padding to whole words), for one capture per tick; false when the
// room reads no amount from pixels.
bool AmountReadArea(const AmountTable& table, AmountRegion& out);

// Cuts the ink of a captured rectangle into glyphs, column by column from the
// left. ink[row * width + column] marks ink; x0 is the surface x of column 0.
// Appends to glyphs; false when a glyph grows wider than 201 columns or the
// list would exceed 600 glyphs.
bool CutAmountGlyphs(const std::vector<uint8_t>& ink, int32_t width, int32_t height, int32_t x0,
                     std::vector<GlyphColumns>& glyphs);

// The Party families' assembly of glyph characters (blanks still in), with
// the decimal point put in by the gap between glyphs. stopBeyond416: a first
// glyph with characters whose left edge lies beyond x 416 ends the text empty
// (the pot's main and first side-pot lines).
struct PartyGlyph {
  std::string Chars;
  int32_t Left = 0;
  int32_t Right = 0;
};
std::string AssemblePartyText(const std::vector<PartyGlyph>& glyphs, bool stopBeyond416);

}  // namespace ts
