#pragma once
// Painting a card of a recogniser's style into a window's device context.
#include <windows.h>

#include <cstdint>

#include "tools/tablesim/card_styles.h"

namespace ts::sim {

enum class CardLook {
  FaceUp,   // face, pattern, suit pixels and the rank
  Back,     // the card's back: the face's area in blue
  Greyed,   // room 69: the face in grey (pattern kept, no rank)
  Covered,  // room 8: a flat grey over the corner's probe row
};

// Paints the card with its card point at (x, y) of the surface. rank is the
// rank letter ("A", "K", ..., "T", "2"), suitIndex 0..3. The rank is painted
// in the room's rank font wholly inside the style's rank rectangle, its ink's
// top-left corner one pixel in from the rectangle's edges where there is
// room (of a ten, the "1" lies inside and the "0" is cut at the edge). A rank
// that the font draws too large for the rectangle is painted a size smaller
// until it fits, and the answer is then false (the room's rank font does not
// fit its cards). The Pacific family's rank crosses its thin rank slice as
// simfonts.h lays down.
bool PaintStyledCard(HDC dc, const CardStyle& style, int x, int y, char rank, int suitIndex, CardLook look,
                     int16_t roomId);

}  // namespace ts::sim
