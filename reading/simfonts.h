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
//     two glyphs "1" and "0"); the recogniser answers "T" for it.
//   - Pacific-family ranks (kPacificRank) are read as one glyph made of the
//     whole rank rectangle: paint the rank at (kPacificRankCell.TextX,
//     .TextY) inside a cell of .Width x .Height pixels filled with Background,
//     and read exactly that cell.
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

// Rank fonts: dark ink on the white card face.
inline constexpr SimFont kGeneralRank{"Tahoma", 16, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCasinoRank{"Tahoma", 18, 400, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCakeRank{"Tahoma", 14, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kParadiseRank{"Tahoma", 17, 400, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPacificRank{"Tahoma", 13, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPartyRank{"Tahoma", 15, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kPokerExeRank{"Tahoma", 17, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kCarbonRank{"Tahoma", 24, 700, 0x000000, 0xFFFFFF};
inline constexpr SimFont kChampsRank{"Tahoma", 15, 400, 0x000000, 0xFFFFFF};

// The Pacific family reads a rank as the whole cell (see above).
struct SimCell {
  int16_t Width, Height, TextX, TextY;
};
inline constexpr SimCell kPacificRankCell{16, 16, 1, 1};

// The font the simulated client paints a room's amounts and card ranks with
// (room id as in the room catalogue). Rooms without
// templates of their own get the general fonts.
const SimFont& SimAmountFont(int16_t roomId);
const SimFont& SimRankFont(int16_t roomId);

}  // namespace ts
