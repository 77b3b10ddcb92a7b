// Placeholder until the generator has run: the given records only.
#include "reading/glyph_templates.h"

namespace ts {
// A single entry with an empty face and zero sizes keeps the array non-empty, while the count
// below says no font is present.
const GlyphFontData kGlyphFonts[] = {{"", 0, 0, false}};
const int kGlyphFontCount = 0;
const GlyphRecordData kGlyphRecords[] = {
    {1, 0, "Z5c,F8,34,3C,6F,1C,1F,DF,81,CF,37,EE,F3,FD", 95, -1, ""},
    {2, 0, "Z7,F7,FD,FF,7F,1F,C7,8D,E3,47,D1,F3,FC,FF", 0, -1, ""},
    {5, 0, "2C,F0,7C,1F,7,C1,F0,7C,0,0,0,0,0,0", 0, -1, ""},
    {5, 0, "Z6,F8,6,1,80,0,80,21,C8,72,1C,F,7,C1,95", 0, -1, ""},
    {42, 1, "ZK?,F0,0,0,0,1E,FF,1F,A1,F8,7,87,F1,FE", 0, -1, ""},
    {44, 0, "Z$,FE,5F,97,C6,F1,B0,0,0,D8,F6,3E,9F,A7", 0, -1, ""},
};
// Equal to the number of records above.
const int kGlyphRecordCount = 6;
}  // namespace ts
