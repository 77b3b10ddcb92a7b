#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "reading/glyphs/amount_signatures.h"
#include "reading/glyphs/glyph_columns.h"

namespace ts {

// Names the characters of one amount glyph by its column signature, looked up
// in the table of the room (see amount_signatures.h).
//
// Result: the characters in screen order; a digit taken from a table comes as
// a blank and the digit (" 7"), split-off digits of the exact rule come bare.
// "" when nothing is recognised or the room has no table.
//
// Rules:
//  - prefix rule (Carbon rooms 75 and 96, or the MpPoker family with
//    useAltTable): reads touching characters from the left, class by class;
//  - exact rule (every other call): the whole signature, then the digits'
//    alternates, then known touching shapes split off at either end.
//
// Effect on the glyph, for a room with a table: ColumnInk(1..n) are 0
// afterwards (n = Right - Left rounded half to even, at most 200) and
// ColumnInk(0) keeps its value; readers that build the next glyph in the same
// record rely on that. For a room without a table the glyph is left as it is.
//
// room: the attached table's room id (the reading context's Room.RoomId).
// signature: "" to build it from the glyph, otherwise the text
// to classify.
// Its shape is glyph recognition's AmountGlyphClassifier, so it can be handed
// to OcrReadText as it stands (kAmountGlyphClassifier below).
std::string RecognizeAmountGlyphs(GlyphColumns& glyph, int16_t room, bool useAltTable,
                                  const std::string& signature = std::string());

// The same against a given set of tables (tests, tools).
std::string RecognizeAmountGlyphsWith(const AmountSignatureSet& tables, GlyphColumns& glyph,
                                      int16_t room, bool useAltTable,
                                      std::string_view signature = {});

// Glyph recognition's column classifier for the MpPoker family's amounts:
// the programs that read them put it in their reading context's
// ColumnClassifier (and pass that in OcrEnv).
inline constexpr AmountGlyphClassifier kAmountGlyphClassifier = &RecognizeAmountGlyphs;

// The signature of a glyph as the classifier builds it (columns 0 to n),
// without touching the glyph.
std::string GlyphSignature(const GlyphColumns& glyph);

}  // namespace ts
