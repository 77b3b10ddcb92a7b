#pragma once
// Fonts of the simulated poker-room client (tools/tablesim) and of the glyph
// template generator (tools/glyphgen). Both must paint the same pixels: the
// generator renders every template character with these fonts and encodes it
// exactly as the recogniser does, so whatever the simulated client paints with
// them is read back end to end.
//
// Rules for painting (both programs):
//   - Every face is Tahoma (regular and bold), which Wine ships (package
//     fonts-wine); call AddSimFontFiles() (simfonts_win.h) once at start so
//     that GDI has it, and stop when it fails: no other font may stand in.
//   - GDI text, never antialiased: LOGFONT lfHeight = -PixelHeight (the
//     character height, not the cell height), lfWeight = Weight,
//     lfQuality = NONANTIALIASED_QUALITY, lfCharSet = ANSI_CHARSET,
//     default pitch/family, no italic/underline.
//   - SetBkMode(TRANSPARENT) over a rectangle filled with Background, text in Ink.
//   - Amounts are painted as one TextOut of the whole text ("$1,234.50").
//   - Ranks are painted as "A", "K", "Q", "J", "10", "9" ... "2" (a ten is the
//     two glyphs "1" and "0"); the recogniser reads the first glyph only and
//     answers "T" for a "1". Each rank font's ink fits the rank rectangles of
//     every card style of its rooms (a ten: its "1").
//   - Pacific-family ranks (kPacificRank) are read as one glyph made of the
//     whole thin rank rectangle (kPacificRankSlice): the rank is painted
//     across it as PacificRankInkTop says, and its templates are made from
//     that slice.
//
// Which font a room uses: SimAmountFont(roomId) and SimRankFont(roomId) below
// (declared here, defined in glyph_templates.cpp) choose the font of the
// template blocks that room loads. Glyph blocks are numbered 1..44 in load order.
#include <cstdint>

namespace ts {

struct SimFont {
  const char* Face;      // GDI face name
  int16_t PixelHeight;   // character height in pixels (lfHeight = -PixelHeight)
  int16_t Weight;        // 400 regular, 700 bold
  uint32_t Ink;          // 0x00BBGGRR, text colour
  uint32_t Background;   // 0x00BBGGRR, fill behind the text
};

// Every face and weight the fonts below (and the generators' variants of
// them) paint with; each must resolve to its own font file.
struct SimFace {
  const char* Face;
  int16_t Weight;
};
inline constexpr SimFace kSimFaces[] = {{"Tahoma", 400}, {"Tahoma", 700}};

// Amount fonts: light ink on the dark felt of the table.
inline constexpr SimFont kGeneralAmount{"Tahoma", 11, 700, 0xFFFFFF, 0x204020};
inline constexpr SimFont kCasinoAmount{"Tahoma", 13, 400, 0xFFFFFF, 0x303030};
inline constexpr SimFont kPacificAmount{"Tahoma", 9, 400, 0xFFFFFF, 0x203020};
inline constexpr SimFont kPokerExeAmount{"Tahoma", 12, 400, 0xFFFFFF, 0x102010};
inline constexpr SimFont kClientExeAmount{"Tahoma", 13, 400, 0xFFFFFF, 0x202020};
inline constexpr SimFont kGameClientAmount{"Tahoma", 14, 400, 0xFFFFFF, 0x283828};
inline constexpr SimFont kRoom4Amount{"Tahoma", 12, 400, 0xFFFFFF, 0x183018};
inline constexpr SimFont kL1L1Amount{"Tahoma", 10, 400, 0xFFFFFF, 0x202830};
inline constexpr SimFont kCarbonAmount{"Tahoma", 14, 400, 0xFFFFFF, 0x101810};

// Rank fonts: dark ink on the white card face. Sized to the smallest rank
// rectangle of their rooms' card styles: the general font to room 69's seat
// rank (7 wide) and room 4's (11 high), the casino font to room 81's seat rank
// (13 high), the Paradise font to the seat rank (14 high), the poker.exe font
// to its 10 x 12 and the Betfair font to its 10 rows. The Carbon reader takes
// a one-pixel column that joins two ink columns in a middle row for a gap:
// at every Tahoma size from 9 pixels up some rank (1, 4, 7, J or K) has such
// a column and would read as two glyphs, so the Carbon ranks are 8 pixels high.
inline constexpr SimFont kGeneralRank{"Tahoma", 11, 400, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCasinoRank{"Tahoma", 13, 400, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCakeRank{"Tahoma", 14, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kParadiseRank{"Tahoma", 15, 400, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPacificRank{"Tahoma", 13, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPartyRank{"Tahoma", 15, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPokerExeRank{"Tahoma", 13, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCarbonRank{"Tahoma", 8, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kChampsRank{"Tahoma", 11, 400, 0x000000, 0xFFFFFF};

// The Pacific family's rank rectangle, read whole as one glyph: Width x
// Height pixels across the rank, whose ink starts InkLeft columns in from the
// slice's left edge.
struct SimSlice {
  int16_t Width, Height, InkLeft;
};
inline constexpr SimSlice kPacificRankSlice{10, 3, 1};
// The row of the ink's top relative to the slice's top: the slice's middle
// row crosses the ink's middle row (ink height / 2).
constexpr int PacificRankInkTop(int inkHeight) { return kPacificRankSlice.Height / 2 - inkHeight / 2; }

// The font the simulated client paints a room's amounts and card ranks with
// (room id as in the room catalogue). Rooms without
// templates of their own get the general fonts.
const SimFont& SimAmountFont(int16_t roomId);
const SimFont& SimRankFont(int16_t roomId);

}  // namespace ts
