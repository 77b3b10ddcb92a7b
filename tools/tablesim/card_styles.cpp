/*
 * Keeps, as one table, the pixels the simulator paints for a face-up card in each card-recogniser
 * family, and picks the style a room uses for a given seat and card. CardStyleForRoom maps a room
 * to a style name and then looks that name up in the same table that AllCardStyles returns.
 * Because of this, the painter and the tests read identical data. PaintCardFace paints in a fixed
 * order (white face, then pattern, then the suit's marks), so each later layer overwrites the
 * earlier ones. The rank is left to the caller, who can draw it with one of the two test-glyph
 * functions. TableMarks adds the extra non-card pixels that some rooms' readers check.
 */
#include "tools/tablesim/card_styles.h"

#include "reading/core/rooms.h"
#include "reading/cards/seats_in_hand.h"

namespace ts::sim {
namespace {

// Styles use only these few colours. R and RR differ only in the red channel (220 against 255),
// and a style picks whichever one its recogniser's suit chain expects.
constexpr Colour W = 0xFFFFFF;             // white
constexpr Colour K = 0x000000;             // black
constexpr Colour R = MakeRGB(220, 0, 0);   // red suit
constexpr Colour RR = MakeRGB(255, 0, 0);  // the brightest red
constexpr Colour G = MakeRGB(0, 200, 0);   // green suit (four-colour decks)
constexpr Colour B = MakeRGB(0, 0, 200);   // blue suit (four-colour decks)
constexpr Colour Pale = MakeRGB(255, 250, 240);  // a faintly tinted corner

// Both ends are inclusive, so the common face is 36 x 50 pixels. A few styles give their own
// rectangle instead, such as one that starts 10 pixels right of the card point.
constexpr CardRect kFace{0, 0, 35, 49};

// Suit marks are listed spades, diamonds, clubs, hearts; a suit whose chain
// the white face already satisfies has no marks.
const std::vector<CardStyle> kStyles = {
    {"ongame", kFace,
     {{1, 1, K}, {4, 0, K}, {0, 2, K}, {2, 1, W}, {1, 2, W}, {6, 34, W}},
     {{{8, 22, K}, {10, 25, K}, {12, 23, K}}, {{8, 22, K}, {10, 25, K}}, {{8, 22, K}}, {}},
     {4, 2, 12, 17}, 2, 25},
    {"pacific", kFace,
     {{0, 0, K}, {11, 0, K}, {0, 13, K}, {0, 1, K}, {1, 1, Pale}},
     {{{3, 26, K}, {4, 27, K}}, {{7, 26, R}}, {{7, 26, K}}, {{3, 26, R}}},
     {2, 13, 11, 15}, 5, 205},
    {"party", kFace,
     {{12, 0, K}, {0, 6, K}, {0, 7, K}, {0, 8, K}, {0, 9, K}, {0, 10, K}},
     {{{5, 26, K}}, {{10, 21, B}}, {}, {{5, 22, R}}},
     {4, 3, 14, 16}, 5, 210},
    {"cake", kFace,
     {{0, 6, K}, {0, 7, K}, {0, 8, K}, {0, 9, K}, {0, 10, K}, {0, 11, K}, {0, 12, K}, {32, 0, K}},
     {{{9, 31, K}}, {{9, 31, B}}, {{9, 31, G}}, {{9, 31, R}}},
     {4, 5, 13, 22}, 5, 140},
    {"paradise-board", kFace,
     {},
     {{{6, 30, K}}, {{11, 32, R}, {11, 23, R}}, {}, {{11, 32, R}}},
     {4, 3, 19, 19}, 2, 118},
    {"paradise-seat", kFace,
     {},
     {{{6, 24, K}}, {{9, 27, R}}, {}, {{9, 27, R}, {5, 20, R}}},
     {3, 3, 17, 16}, 5, 110},
    {"pokerstars", kFace,
     {{4, 0, K}},
     {{{7, 28, K}, {8, 25, K}}, {{7, 28, K}}, {}, {{7, 28, K}, {5, 22, R}}},
     {4, 6, 12, 16}, 2, 50},
    {"mppoker", kFace,
     {{1, 1, K}, {2, 0, K}, {0, 2, K}},
     {{{4, 24, K}, {8, 22, K}}, {{4, 24, K}, {4, 28, K}}, {}, {{4, 24, K}}},
     {3, 4, 12, 18}, 2, 127},
    {"pokerexe", kFace,
     {{0, 4, K}, {4, 0, K}, {2, 1, K}, {1, 2, K}},
     {{}, {{7, 30, R}}, {{6, 21, K}}, {{7, 30, R}, {4, 22, R}}},
     {4, 5, 13, 16}, 2, 70},
    {"ultimatebet", kFace,
     {{1, 1, K}, {2, 0, K}, {0, 2, K}},
     {{}, {{8, 21, B}}, {{5, 19, K}}, {{8, 21, B}, {3, 19, RR}}},
     {3, 3, 13, 15}, 2, 140},
    {"ultimatebet-large", {0, 0, 47, 59},
     {{1, 1, K}, {2, 0, K}, {0, 2, K}},
     {{{18, 47, K}, {23, 50, K}}, {}, {{18, 47, G}}, {{8, 45, RR}}},
     {7, 8, 29, 32}, 2, 10},
    {"mainclient-9", kFace,
     {},
     {{{4, 24, K}}, {{4, 24, R}}, {}, {{4, 24, R}, {2, 21, R}}},
     {1, 0, 12, 17}, 2, 55},
    {"mainclient-79", kFace,
     {{0, 3, K}, {3, 0, K}},
     {{{8, 25, K}}, {{8, 22, K}}, {{9, 22, K}}, {}},
     {4, 4, 13, 19}, 2, 55},
    {"fulltilt", kFace,
     {{0, 3, K}, {3, 0, K}},
     {{{9, 27, K}}, {{9, 27, K}, {9, 28, K}, {8, 22, K}}, {}, {{9, 27, K}, {9, 28, K}}},
     {4, 4, 14, 17}, 2, 118},
    {"noble-seat", kFace,
     {{8, 24, K}},
     {{}, {{9, 23, R}}, {{5, 21, K}}, {{9, 23, R}, {4, 21, R}}},
     {3, 3, 13, 17}, 5, 100},
    {"noble-board", kFace,
     {},
     {{}, {{10, 28, R}}, {{5, 26, K}}, {{10, 28, R}, {13, 26, R}}},
     {2, 2, 14, 21}, 5, 100},
    {"bet365-seat", kFace,
     {{10, 22, K}},
     {{{12, 23, K}, {8, 23, K}, {8, 24, K}}, {{9, 23, R}}, {}, {{9, 23, R}, {5, 21, R}}},
     {3, 3, 17, 15}, 5, 100},
    {"bet365-board", kFace,
     {},
     {{{7, 26, K}}, {{10, 28, R}}, {}, {{10, 28, R}, {4, 27, R}}},
     {2, 2, 18, 17}, 5, 100},
    {"titan-seat", kFace,
     {{9, 21, K}},
     {{{11, 22, K}, {11, 23, K}, {10, 25, K}}, {{10, 22, B}}, {{10, 22, G}}, {{9, 23, R}, {5, 21, R}}},
     {4, 4, 14, 16}, 5, 100},
    {"titan-board", kFace,
     {},
     {{{7, 26, K}}, {{11, 23, B}}, {}, {{10, 28, R}, {4, 27, R}}},
     {4, 4, 16, 17}, 5, 100},
    {"betfair", kFace,
     {},
     {{{7, 22, K}}, {{9, 23, R}, {9, 20, K}, {10, 20, K}}, {}, {{9, 23, R}}},
     {4, 5, 15, 14}, 5, 150},
    {"bodog-seat", kFace,
     {{1, 1, K}},
     {{{5, 29, K}, {7, 24, K}}, {{5, 29, K}}, {}, {{5, 29, K}, {5, 21, R}}},
     {3, 4, 9, 18}, 5, 210},
    {"bodog-board", kFace,
     {{1, 0, K}},
     {{{7, 36, K}, {9, 32, K}}, {{7, 36, K}}, {}, {{7, 36, K}, {6, 27, R}}},
     {5, 6, 12, 22}, 5, 175},
    {"clientexe-board", kFace,
     {},
     {{{5, 29, K}, {9, 28, K}}, {{5, 29, K}}, {}, {{5, 29, K}, {4, 24, R}}},
     {4, 2, 17, 22}, 5, 100},
    {"clientexe-left", kFace,
     {},
     {{{8, 39, K}, {13, 36, K}}, {{8, 39, K}}, {}, {{8, 39, K}, {7, 34, R}}},
     {2, 2, 20, 30}, 5, 100},
    {"clientexe-right", {10, 0, 45, 49},
     {},
     {{{14, 38, K}, {20, 34, K}}, {{14, 38, K}}, {}, {{14, 38, K}, {13, 32, R}}},
     {13, 2, 31, 28}, 5, 100},
    {"l1l1", kFace,
     {{0, 2, K}, {2, 0, K}, {1, 1, K}, {2, 1, W}},
     {{{7, 26, K}, {9, 26, K}}, {{7, 26, K}}, {}, {{7, 26, K}, {6, 22, R}}},
     {5, 4, 13, 16}, 2, 15},
    {"parbet-board", {0, 0, 39, 49},
     {},
     {{{8, 36, K}, {9, 32, K}}, {{8, 36, K}}, {}, {{8, 36, K}, {6, 27, R}}},
     {6, 6, 13, 22}, 5, 180},
    {"parbet-seat", kFace,
     {{1, 0, K}},
     {{{6, 29, K}, {7, 24, K}}, {{6, 29, K}}, {}, {{6, 29, K}, {5, 21, R}}},
     {4, 4, 10, 18}, 5, 210},
    {"carbon-seat", kFace,
     {},
     {{{7, 23, K}, {7, 24, K}}, {{9, 26, R}}, {}, {{9, 26, R}, {6, 21, R}}},
     {4, 2, 16, 18}, 5, 150},
    {"carbon-board", kFace,
     {},
     {{{6, 27, K}}, {{10, 30, R}}, {}, {{10, 30, R}, {5, 25, R}}},
     {4, 2, 16, 18}, 5, 150},
};

}  // namespace

// The table is a namespace-scope object that lives for the whole program, so the pointers that
// FindCardStyle hands out stay valid.
const std::vector<CardStyle>& AllCardStyles() { return kStyles; }

// Searches the table linearly for an exact name match and returns the first hit. Returns null for
// an unknown name.
const CardStyle* FindCardStyle(std::string_view name) {
  for (const CardStyle& s : kStyles)
    if (s.name == name) return &s;
  return nullptr;
}

// The family tests run top to bottom and the first one that matches wins, so a room that passes
// more than one test gets the earlier style. Seat 0 selects a board variant where the family has
// one. In the blank-class client family the card also matters: card 1 gets the left style and any
// other card gets the right style. A room that matches no branch leaves name null.
const CardStyle* CardStyleForRoom(int16_t room, int16_t seat, int16_t card) {
  const bool board = seat == 0;
  const char* name = nullptr;
  if (IsOngameRoom(room)) name = "ongame";
  else if (room == kRoomPacificPoker || room == kRoomPacificPokerLarge) name = "pacific";
  else if (IsPartyGamingRoom(room)) name = "party";
  else if (IsCarbonPokerRoom(room)) name = board ? "carbon-board" : "carbon-seat";
  else if (IsPokerExeHoldemRoom(room)) name = "pokerexe";
  else if (room == kRoomParbet || room == kRoomPokerShare) name = board ? "parbet-board" : "parbet-seat";
  else if (IsMpPokerRoom(room)) name = "mppoker";
  else if (room == kRoomNoblePoker) name = board ? "noble-board" : "noble-seat";
  else if (IsOneOfRooms(room, {kRoomTitanPoker, kRoomExpektPoker, kRoomOakhallowPoker, kRoomClubDice,
                               kRoomSportsInterAction, kRoomFairPoker}))
    name = board ? "titan-board" : "titan-seat";
  else if (IsCasinoExeRoom(room)) name = board ? "bet365-board" : "bet365-seat";
  else if (IsClientExeRoom(room)) name = board ? "clientexe-board" : card == 1 ? "clientexe-left" : "clientexe-right";
  else if (room == kRoomBodogPoker) name = board ? "bodog-board" : "bodog-seat";
  else if (room == kRoomFullTilt) name = "fulltilt";
  else if (IsUltimateBetRoom(room)) name = "ultimatebet";
  else if (room == kRoomPokerStars) name = "pokerstars";
  else if (room == kRoomAbsolutePoker) name = "mainclient-9";
  else if (room == kRoomBigChipPoker) name = "mainclient-79";
  else if (IsL1L1Room(room)) name = "l1l1";
  else if (room == kRoomBetfairPoker || room == kRoomPokerChamps) name = "betfair";
  else if (IsCakeRoom(room)) name = "cake";
  else if (IsParadiseRoom(room)) name = board ? "paradise-board" : "paradise-seat";
  // Every name chosen above exists in the table, so a null result here means only that no family
  // matched the room.
  return name ? FindCardStyle(name) : nullptr;
}

// The board gates are added only once at least three board cards lie. The face-up mark is added
// independently of the board.
std::vector<std::pair<TablePoint, Colour>> TableMarks(int16_t room, const TableLayout& layout, int boardCards,
                                                      int16_t faceUpSeat) {
  std::vector<std::pair<TablePoint, Colour>> marks;
  if (boardCards >= 3) {
    // One family's gate sits relative to the layout's board position at index 3 (56 pixels right
    // of it and 6 down). The other gates sit at fixed reading-frame points.
    const TablePoint third = layout.CardPos[0][3];
    if (IsPartyGamingRoom(room)) marks.push_back({{third.X + 56, third.Y + 6}, K});
    // Paints two horizontally neighbouring pixels of opposite colour: white at x 425 and black at
    // x 426, both on row 200.
    if (IsL1L1Room(room)) marks.push_back({{426, 200}, K}), marks.push_back({{425, 200}, W});
    if (IsUltimateBetRoom(room)) marks.push_back({{418, 181}, K});
    if (room == kRoomBigChipPoker) marks.push_back({{430, 193}, K});
  }
  // Only the blank-class family shows a face-up mark, and only for seats 1 to 9. A faceUpSeat of 0
  // or anything out of range adds nothing.
  if (IsClientExeRoom(room) && faceUpSeat >= 1 && faceUpSeat <= 9) {
    const TablePoint p = FaceUpProbePoint(room, faceUpSeat);
    marks.push_back({p, W});
  }
  return marks;
}

// Face bounds are inclusive. Pattern and suit marks are offsets from the card point, not from
// face.left, so they stay put when the face is shifted. A suitIndex outside 0..3 paints the face
// and pattern without any suit marks.
void PaintCardFace(const CardStyle& style, int suitIndex, const std::function<void(int, int, Colour)>& set) {
  for (int y = style.face.top; y <= style.face.bottom; ++y)
    for (int x = style.face.left; x <= style.face.right; ++x) set(x, y, W);
  for (const CardMark& m : style.pattern) set(m.dx, m.dy, m.colour);
  if (suitIndex >= 0 && suitIndex < 4)
    for (const CardMark& m : style.suit[suitIndex]) set(m.dx, m.dy, m.colour);
}

// The multiplication wraps modulo 2^32 and the shift keeps enough bits for the 20 inner cells.
// Cell (x, y) reads bit (y-1)*4 + (x-1), so row 5 reaches bit 19. For rank 1, bits is 2654435761
// >> 12 = 648055, which is odd, so inner cell (1, 1) is inked.
void ForEachTestGlyphPixel(int rank, const std::function<void(int, int)>& set) {
  // A frame on the left, top and bottom keeps the glyph in one piece; the
  // 4 x 5 cells inside spell a number that differs for every rank.
  const uint32_t bits = (static_cast<uint32_t>(rank) * 2654435761u) >> 12;
  // Column 0 is inked for rows 0 through 6, which makes the glyph 7 pixels tall.
  for (int y = 0; y < 7; ++y) set(0, y);
  // Rows 0 and 6 close the frame across columns 1 to 4, which makes the glyph 5 pixels wide.
  for (int x = 1; x < 5; ++x) set(x, 0), set(x, 6);
  for (int y = 1; y < 6; ++y)
    for (int x = 1; x < 5; ++x)
      if ((bits >> ((y - 1) * 4 + (x - 1))) & 1) set(x, y);
}

// Each of the 10 columns takes bit x % 4 of the rank, so columns 0, 4 and 8 share bit 0. For rank
// 5 (binary 101), columns 0, 2, 4, 6 and 8 are inked, each 3 pixels tall.
void ForEachPacificGlyphPixel(int rank, const std::function<void(int, int)>& set) {
  // Column k of the slice is inked where bit k of the rank is set.
  for (int x = 0; x < 10; ++x)
    if ((rank >> (x % 4)) & 1)
      for (int y = 0; y < 3; ++y) set(x, y);
}

}  // namespace ts::sim
