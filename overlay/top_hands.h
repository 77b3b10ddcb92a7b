#pragma once
// What the top-hands window draws, as plain data: the row numbers, the circle
// round the player's own holding, the lines that close each group of equal
// strength, and each card's rank letter and suit glyph. The window paints it;
// tests read it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_view.h"
#include "overlay/data_bar.h"

namespace ts {

inline constexpr int kTopHandRows = 25;
inline constexpr int kTopHandRowHeight = 20;

// Text in "MS Sans Serif" 8 points, not bold, top-left at (X, Y).
struct TopHandText {
  int X = 0, Y = 0;
  std::string Text;
  uint32_t Color = kColorBlack;
  bool operator==(const TopHandText&) const = default;
};
struct TopHandCircle {
  int X = 0, Y = 0, Radius = 0;
  uint32_t Color = 0;
  bool operator==(const TopHandCircle&) const = default;
};
struct TopHandLine {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  uint32_t Color = kColorBlack;
  bool operator==(const TopHandLine&) const = default;
};
// A suit glyph: the kSuitCellWidth x kSuitCellHeight cell at SourceX of the
// suit strip, drawn scaled into the 10 x 9 rectangle at (X, Y).
struct TopHandSuit {
  int SourceX = 0;
  int X = 0, Y = 0;
  bool operator==(const TopHandSuit&) const = default;
};
inline constexpr int kSuitDrawWidth = 10, kSuitDrawHeight = 9;

struct TopHandsDrawing {
  std::vector<TopHandText> Texts;  // row numbers first, then the rank letters
  std::vector<TopHandCircle> Circles;
  std::vector<TopHandLine> Lines;
  std::vector<TopHandSuit> Suits;
};

// The row numbers "1." .. "25.", black, at (1, 20 * (n - 1)).
std::vector<TopHandText> TopHandNumbers();

// The whole list (rows 1..25, row 26 only compared with row 25): the circle
// only where a row holds the player's two cards in the order he holds them,
// a line under each row stronger than the next. `width` is the list's width
// in pixels.
TopHandsDrawing DrawTopHandsData(const TopHandList& list, CardCode holeCard1, CardCode holeCard2,
                                 bool fourColor, int width);

}  // namespace ts
