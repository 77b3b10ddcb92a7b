#pragma once
// One run of ink columns handed from glyph recognition to the amount glyph
// classifier of the MpPoker family.
#include <array>
#include <cstdint>
#include <string>

namespace ts {

struct GlyphColumns {
  float Left = 0;   // first ink column of the run within the glyph's box
  float Right = 0;  // last ink column of the run
  // ColumnInk[k]: number of ink pixels of column Left + k.
  std::array<int16_t, 201> ColumnInk{};
};

// The column-signature classifier's shape (RecognizeAmountGlyphs): reads
// Left, Right and ColumnInk[0..Right-Left], answers the characters of the run
// and clears the counts it has read.
using AmountGlyphClassifier = std::string (*)(GlyphColumns& columns, int16_t roomId, bool flag,
                                               const std::string& signature);

}  // namespace ts
