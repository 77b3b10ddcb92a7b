#pragma once
// The glyph cutting of glyph recognition, shared with the template generator
// so that templates are made by the very steps that read them.
#include <cstdint>
#include <functional>
#include <vector>

#include "reading/glyphs/ocr.h"

namespace ts {

struct ScannedGlyph {
  int Start = 0, End = 0;   // first ink column, closing column (image columns)
  int Top = 0, Bottom = 0;  // rows of its ink
  int Width = 0, Height = 0;  // the part that is scaled (closing column only when it is ink at the edge)
  std::vector<uint8_t> Ink;   // Width x Height, row by row
  int BoxWidth = 0;           // End - Start + 1
  std::vector<uint8_t> BoxInk;  // BoxWidth x Height
};

// Captures and binarises the rectangle and calls onGlyph for every glyph
// from left to right until it returns false. False when the read fails
// (rectangle too small or beyond 16 bits, failed capture, glyph too large).
bool ScanGlyphs(const PixelSource& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t fontSet,
                uint8_t mode, int16_t threshold, bool columnRead, int16_t roomId,
                const std::function<bool(const ScannedGlyph&)>& onGlyph);

// The codes of all glyphs of a rectangle, as recognition would compute them
// (no template match, no gap rule); empty when the read fails.
std::vector<GlyphCode> OcrGlyphCodes(const PixelSource& dc, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, uint8_t fontSet, uint8_t mode, int16_t threshold,
                                     int16_t roomId);

}  // namespace ts
