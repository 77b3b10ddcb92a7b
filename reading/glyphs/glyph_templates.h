#pragma once
// Glyph templates: the stored pictures that glyph recognition compares each
// glyph with, their record text, and the per-room loaders.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

struct GlyphTemplate {
  std::string Char;              // appended unchanged by recognition ("5c", "K?")
  std::array<uint8_t, 13> Bits{};  // the glyph code: "1111", then 100 cells column by column, 0 = ink
  int16_t MinScore = 0;          // 0, or the least non-exact score it may be chosen with
};

// The two template sets, in load (= search) order.
struct GlyphSets {
  std::vector<GlyphTemplate> AmountGlyphs;  // font set 0
  std::vector<GlyphTemplate> RankGlyphs;    // font set 1
};

// A record text: 14 fields split at ",": field 1 is "Z" + the Char text, or
// the character's code in hexadecimal ("2C" for ","); fields 2..14 the 13 Bits
// in hexadecimal, either case. False (nothing made) for another field count
// or a field that is not hexadecimal.
bool ParseGlyphRecord(std::string_view record, int16_t minScore, GlyphTemplate& out);
// Writes a template back as its record text (Char as "Z" + text, or its
// hexadecimal code when the Char is ",").
std::string GlyphRecordText(const GlyphTemplate& t);

// Append one record to the amount set or the rank set (skipped when malformed).
void Str2OCRDATA_digits(GlyphSets& sets, std::string_view record, int16_t minScore);
void AddRankGlyph(GlyphSets& sets, std::string_view record, int16_t minScore);

// Empties both sets and loads every block whose condition holds for roomId
// (layoutMode has no influence).
void LoadRoomGlyphs(GlyphSets& sets, int16_t roomId, int16_t layoutMode);

// For the class name "POKERCHAMPS" (any case): the amount set becomes the one
// dollar-sign template; any other text changes nothing.
void LoadChampsDollarGlyph(GlyphSets& sets, std::string_view className);

// The stored template data, block by block (generated data plus the records
// that were given as they stand).
struct GlyphRecordData {
  uint8_t Block;      // 1..44, the load order
  uint8_t FontSet;    // 0 amount, 1 rank
  const char* Record;
  int16_t MinScore;
  // The rendering a generated record was made from (tools/glyphgen): index
  // into kGlyphFonts, -1 for a record kept as given; and the text rendered.
  int8_t Font;
  const char* Rendered;
};
struct GlyphFontData {
  const char* Face;
  int16_t PixelHeight;
  int16_t Weight;
  bool WholeCell;   // read as one glyph of the whole cell (Pacific ranks)
  int16_t ReadRoom;  // the room whose reading rules encoded it (kNoRoom, kRoomPacificPoker or kRoomBrimvalePoker)
};
extern const GlyphRecordData kGlyphRecords[];
extern const int kGlyphRecordCount;
extern const GlyphFontData kGlyphFonts[];
extern const int kGlyphFontCount;

// Whether block b (1..44) is loaded for roomId.
bool GlyphBlockApplies(int block, int16_t roomId);

}  // namespace ts
