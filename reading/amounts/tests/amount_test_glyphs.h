#pragma once
// Draws amount glyphs as the classifier sees them: each column a vertical run
// of ink as long as its count in the glyph's signature.
#include <string>
#include <string_view>

#include "reading/glyphs/amount_signatures.h"
#include "reading/core/pixel_source.h"

namespace ts::testing_amounts {

// The signature of a digit or "." (class 11; the Carbon table keeps its
// point in row 4).
inline std::string SignatureOf(AmountTableKey key, char c) {
  if (c >= '0' && c <= '9') return BuiltInAmountSignatures()[key].At(0, c - '0');
  return BuiltInAmountSignatures()[key].At(key == AmountTableKey::Carbon ? 4 : 0, 11);
}

// Draws the columns of a signature from x on, each a run from row top down;
// returns the last column drawn.
inline int32_t DrawColumns(MemoryImage& img, int32_t x, int32_t top, std::string_view signature, Colour ink) {
  for (char c : signature) {
    for (int k = 0; k < c - '0'; ++k) img.Set(x, top + k, ink);
    ++x;
  }
  return x - 1;
}

// Draws a text's characters of a table one after the other, each glyph's left
// column `gap` columns right of the previous glyph's last (2 leaves one blank
// column); returns the last column drawn.
inline int32_t DrawText(MemoryImage& img, AmountTableKey key, int32_t x, int32_t top, std::string_view text,
                        Colour ink, int gap = 2) {
  int32_t right = x - gap;
  for (char c : text) right = DrawColumns(img, right + gap, top, SignatureOf(key, c), ink);
  return right;
}

}  // namespace ts::testing_amounts
