#pragma once
// OcrReadText: reads a short text (a money amount or a card rank) out of a
// rectangle of a drawing surface by binarising it, cutting the ink into
// glyphs at blank columns, scaling each glyph to a 10 x 10 cell grid and
// matching its code against the room's glyph templates.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reading/glyphs/glyph_columns.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/core/pixel_source.h"

namespace ts {

// What a read depends on besides its arguments.
struct OcrEnv {
  // The room's templates (the reading context's Glyphs); null: none, so
  // no glyph matches.
  const GlyphSets* Sets = nullptr;
  int16_t RoomId = 0;               // the table's room (the context's Room.RoomId)
  // The column classifier of the MpPoker family's amounts (the program puts
  // RecognizeAmountGlyphs in its reading context's ColumnClassifier and passes
  // that). Without one, a read on the column road adds nothing for its glyphs.
  AmountGlyphClassifier ColumnClassifier = nullptr;
};

// Left..Right and Top..Bottom are inclusive edges in the surface's
// coordinates. fontSet 0 reads an amount ("$0" when nothing matched), 1 a
// card rank (one character, "T" for a ten, "?" when nothing matched). mode is
// the binarisation 0..7, 9 or 10; threshold its level; columnRead turns the
// column classifier on for the MpPoker family and two Pacific rules off.
// Answers "" for a rectangle under 2 x 2 pixels, a failed capture, a size
// beyond 16 bits or a glyph larger than 100 x 100 pixels.
std::string OcrReadText(const PixelSource& dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        uint8_t fontSet, uint8_t mode, int16_t threshold, bool columnRead,
                        const OcrEnv& env = {});

// The building blocks, shared with the template generator.
using GlyphCode = std::array<uint8_t, 13>;

// Cells first..last (1..10) that pixel p (1-based) of a run of n pixels covers;
// false when it covers none.
bool PixelCellRange(int p, int n, int& first, int& last);
// Glyph code of an ink box (ink[y * width + x] != 0), scaled to 10 x 10.
GlyphCode EncodeGlyph(const std::vector<uint8_t>& ink, int width, int height);
// D(v): the byte-difference measure of matching (counted by halving).
int ByteDifference(uint8_t v);
int MatchScore(const GlyphCode& code, const std::array<uint8_t, 13>& bits);
std::string MatchGlyph(const std::vector<GlyphTemplate>& set, const GlyphCode& code);

}  // namespace ts
