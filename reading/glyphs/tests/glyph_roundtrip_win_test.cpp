// Every generated template's picture, rendered again as the simulated client
// paints it, reads back as its own character against its block.
#include <windows.h>
#include <gtest/gtest.h>

#include <map>

#include "reading/glyphs/glyph_render_win.h"
#include "reading/glyphs/glyph_templates.h"
#include "reading/glyphs/ocr.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"
#include "platform/handles_win.h"

namespace ts {
namespace {

TEST(GlyphRoundTrip, EveryGeneratedRenderingReadsAsItsCharacter) {
  ASSERT_TRUE(AddSimFontFiles());
  std::map<std::pair<int, int>, GlyphSets> blocks;
  for (int i = 0; i < kGlyphRecordCount; ++i) {
    const auto& r = kGlyphRecords[i];
    auto& sets = blocks[{r.Block, r.FontSet}];
    if (r.FontSet == 0)
      Str2OCRDATA_digits(sets, r.Record, r.MinScore);
    else
      AddRankGlyph(sets, r.Record, r.MinScore);
  }
  int checked = 0;
  for (int i = 0; i < kGlyphRecordCount; ++i) {
    const auto& r = kGlyphRecords[i];
    if (r.Font < 0) continue;
    const GlyphFontData& font = kGlyphFonts[r.Font];
    MemoryImage img;
    ASSERT_TRUE(RenderGlyphText(font, r.Rendered, img)) << r.Record;
    GlyphTemplate t;
    ASSERT_TRUE(ParseGlyphRecord(r.Record, r.MinScore, t));
    OcrEnv env;
    env.Sets = &blocks[{r.Block, r.FontSet}];
    env.RoomId = font.ReadRoom;
    int l, tp, rt, b;
    RenderedRect(img, l, tp, rt, b);
    const std::string got = OcrReadText(img, l, tp, rt, b, r.FontSet, 5, 128, false, env);
    const std::string want = r.FontSet == 0 ? t.Char : (t.Char == "1" ? "T" : t.Char.substr(0, 1));
    EXPECT_EQ(got, want) << "block " << int(r.Block) << " set " << int(r.FontSet) << " " << font.Face << " "
                         << font.PixelHeight << "/" << font.Weight << " \"" << r.Rendered << "\"";
    ++checked;
  }
  EXPECT_GT(checked, 1300);
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// An amount painted in a room's font reads back with the room's templates.
TEST(GlyphRoundTrip, AmountsInTheRoomsFonts) {
  ASSERT_TRUE(AddSimFontFiles());
  struct Case {
    int16_t room;
    const char* text;
  };
  const Case cases[] = {{5, "$1,234.50"}, {48, "$98,760.15"}, {75, "$9876.50"}, {201, "1234567890"},
                        {16, "1234.50"},  {3, "$1234"},       {9, "$25.80"},   {60, "$1234"}};
  for (const auto& c : cases) {
    const SimFont& f = SimAmountFont(c.room);
    const GlyphFontData font{f.Face, f.PixelHeight, f.Weight, false, 0};
    MemoryImage img;
    ASSERT_TRUE(RenderGlyphText(font, c.text, img));
    GlyphSets sets;
    LoadRoomGlyphs(sets, c.room, 1);
    OcrEnv env;
    env.Sets = &sets;
    env.RoomId = c.room;
    int l, t, r, b;
    RenderedRect(img, l, t, r, b);
    EXPECT_EQ(OcrReadText(img, l, t, r, b, 0, 5, 128, false, env), c.text) << "room " << c.room;
  }
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

// No font may quietly stand in for a simulated one: another face, or a bold
// made up from a regular file, is named; the real faces are not.
TEST(SimFonts, AnyStandInIsNamed) {
  ASSERT_TRUE(AddSimFontFiles());
  struct Case {
    const char* face;
    int weight;
    bool resolves;
  };
  const Case cases[] = {
      {"Tahoma", 400, true},
      {"Tahoma", 700, true},
      {"No Such Face", 400, false},
      // Wine ships this face without a bold file.
      {"MS Sans Serif", 700, false},
      // Installed on many machines, but the scripts' Wine sees only its own fonts.
      {"DejaVu Sans", 400, false},
      {"Liberation Sans", 400, false},
  };
  const UniqueDC dc = CreateMemoryDC();
  for (const Case& c : cases) {
    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = c.weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpynA(lf.lfFaceName, c.face, LF_FACESIZE);
    const UniqueFont font(CreateFontIndirectA(&lf));
    SelectGuard selected(dc.Get(), font.Get());
    const std::string mismatch = SimFontMismatch(dc.Get(), c.face, c.weight);
    selected.Restore();
    EXPECT_EQ(mismatch.empty(), c.resolves) << c.face << " " << c.weight << ": " << mismatch;
  }
}

}  // namespace
}  // namespace ts
