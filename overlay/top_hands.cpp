/*
 * Turns a top-hands list into texts, circles, lines and suit glyphs for the window to paint, row
 * by row after the numbers column.
 */
#include "overlay/top_hands.h"

#include <string_view>

#include "engine/cards.h"

namespace ts {

std::vector<TopHandText> TopHandNumbers() {
  std::vector<TopHandText> out;
  for (int n = 1; n <= kTopHandRows; ++n)
    out.push_back({1, kTopHandRowHeight * (n - 1), std::to_string(n) + ".", kColorBlack});
  return out;
}

TopHandsDrawing DrawTopHandsData(const TopHandList& list, CardCode holeCard1, CardCode holeCard2,
                                 bool fourColor, int width) {
  TopHandsDrawing d;
  d.Texts = TopHandNumbers();
  for (int r = 1; r <= kTopHandRows; ++r) {
    const TopHandEntry& row = list[static_cast<size_t>(r)];
    const int y = kTopHandRowHeight * (r - 1);
    // Both cards must match in position, so the same holding in the other order gets no circle.
    if (row.Card1 == holeCard1 && row.Card2 == holeCard2) d.Circles.push_back({39, y + 10, 4, 0xFF0000});
    // Reads row r + 1, so for r = 25 the list's row 26 decides the last separator.
    if (row.Strength > list[static_cast<size_t>(r + 1)].Strength)
      d.Lines.push_back({0, y + 20, width, y + 20, kColorBlack});
    for (int k = 1; k <= 2; ++k) {
      // The card text's first character is the rank letter and its second is the suit, which picks
      // both the colour and the glyph.
      const std::string text = CardText(k == 1 ? row.Card1 : row.Card2);
      const std::string_view suit = std::string_view(text).substr(1, 1);
      d.Texts.push_back({9 * k + 8, y, text.substr(0, 1), SuitColor(suit, fourColor)});
      d.Suits.push_back({SuitSpriteOffset(suit, fourColor), 9 * k + 7, y + 11});
    }
  }
  return d;
}

}  // namespace ts
