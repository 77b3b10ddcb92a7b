#pragma once
// How the simulated clients draw a card, one style per card recogniser: a
// white face, exactly the pattern pixels the recogniser tests, the pixels
// that make its suit chain give each suit, and the rectangle the rank is
// painted in (in the room's rank font by tablesim, as a test glyph by the
// native tests). All points are relative to the card point the recogniser is
// given, in the table window's reading frame. Kept as data in one place so
// that the painter and the tests cannot disagree.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <utility>

#include "reading/core/colour.h"
#include "reading/windows/window_helpers.h"

namespace ts::sim {

struct CardMark {
  int16_t dx, dy;
  Colour colour;
};

struct CardRect {
  int16_t left, top, right, bottom;  // inclusive
};

struct CardStyle {
  std::string_view name;   // the recogniser's family, with the variant
  CardRect face;           // filled white first
  std::vector<CardMark> pattern;  // the card pattern (also any pixel the face must not have)
  std::vector<CardMark> suit[4];  // per suit index 0 spades, 1 diamonds, 2 clubs, 3 hearts
  CardRect rank;           // the rank rectangle the recogniser reads
  uint8_t mode;            // its binarisation mode and threshold (for the test glyphs)
  int16_t threshold;
};

// Every style, by name ("ongame", "paradise-board", "bodog-seat", ...).
const std::vector<CardStyle>& AllCardStyles();
const CardStyle* FindCardStyle(std::string_view name);

// The style a room draws a card place in: seat 0 the board, 1..10 a seat;
// card 1 or 2 at a seat (the "CLIENT.EXE" family draws them apart). Null for
// a room without a card reader.
const CardStyle* CardStyleForRoom(int16_t roomId, int16_t seat, int16_t card);

// Pixels a room's table shows besides the cards, in the reading frame: the
// board gates its readers look at while a flop lies (boardCards >= 3), and
// the face-up mark of a seat whose cards are shown (faceUpSeat 1..9, 0 none).
std::vector<std::pair<TablePoint, Colour>> TableMarks(int16_t roomId, const TableLayout& layout, int boardCards,
                                                      int16_t faceUpSeat);

// Sets the pixels of a card face up: the face, the pattern and the suit's
// pixels (suitIndex 0..3). The rank is the caller's to paint.
void PaintCardFace(const CardStyle& style, int suitIndex, const std::function<void(int, int, Colour)>& set);

// A test glyph for a rank (1 ace .. 13 king) that fits any rank rectangle of
// at least 7 x 9 pixels: a 5 x 7 block whose inner cells spell the rank.
// set(dx, dy) is called for every ink pixel, relative to the glyph's corner.
void ForEachTestGlyphPixel(int rank, const std::function<void(int, int)>& set);
// The rank rectangle of the Pacific family is read whole (10 x 3): its test
// glyph fills the whole slice with a pattern per rank.
void ForEachPacificGlyphPixel(int rank, const std::function<void(int, int)>& set);

}  // namespace ts::sim
