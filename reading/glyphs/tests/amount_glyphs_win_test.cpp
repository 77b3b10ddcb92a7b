// Amounts painted by GDI in the simulated client's fonts, as the client paints
// them, are read back: each generated signature by the classifier, and a whole
// MpPoker amount through glyph recognition's column road.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/glyphs/amount_glyphs.h"
#include "reading/glyphs/ocr_win.h"
#include "reading/core/rooms.h"
#include "reading/glyphs/simfonts.h"
#include "reading/glyphs/simfonts_win.h"

namespace ts {
namespace {

// A memory surface with the font's background and the text painted in its
// ink at (4, 4), non-antialiased, the way the simulated client paints amounts.
struct Surface : SimTextSurface {
  static constexpr int kW = 160, kH = 40;

  Surface(const SimFont& f, const char* text) : SimTextSurface(kW, kH) {
    // Another font standing in would paint other glyphs than the client's.
    painted = Paint(f, text);
  }
  bool painted = false;

  // The first run of columns that hold the ink colour, as a reader cuts it.
  GlyphColumns FirstGlyph(const SimFont& f) const {
    const uint32_t ink = DibColour(f.Ink);
    std::vector<int> counts(kW, 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) counts[x] += At(x, y) == ink;
    GlyphColumns g;
    int x = 0;
    while (x < kW && counts[x] == 0) ++x;
    g.Left = static_cast<float>(x);
    for (int i = 0; x < kW && counts[x] > 0; ++x, ++i) g.ColumnInk[i] = static_cast<int16_t>(counts[x]);
    g.Right = static_cast<float>(x - 1);
    return g;
  }
};

// Every class of every generated table, painted in the room's amount font,
// reads as the character the class stands for.
TEST(AmountGlyphsWin, GeneratedTablesReadTheSimulatedClientsGlyphs) {
  ASSERT_TRUE(AddSimFontFiles());
  struct Key {
    int16_t room;
    bool alt;
  };
  const Key keys[] = {{4, false},  {2, false},  {13, true},  {30, false}, {30, true}, {9, false},
                      {79, true},  {15, true},  {42, false}, {52, true},  {22, true}, {6, true},
                      {51, true},  {50, true},  {36, true},  {43, true},  {12, false}, {83, false},
                      {87, true},  {90, false}, {1, false},  {104, true}};
  const char* const kText[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".0", ".", "Check"};
  for (const Key& k : keys) {
    const AmountTableShape& shape = ShapeOf(*AmountTableFor(k.room, k.alt));
    const bool prefix = IsMpPokerRoom(k.room) && k.alt;
    for (int cls = 0; cls < kSignatureClasses; ++cls) {
      if (!(shape.classes & (1u << cls))) continue;
      const SimFont& font = SimAmountFont(k.room);
      Surface s(font, kText[cls]);
      ASSERT_TRUE(s.painted) << font.Face;
      GlyphColumns g = s.FirstGlyph(font);
      std::string want = cls < 10 ? std::string(" ") + kText[cls] : cls == 11 ? "." : prefix ? "" : "Check";
      EXPECT_EQ(RecognizeAmountGlyphs(g, k.room, k.alt), want)
          << shape.name << " room " << k.room << " class " << cls;
    }
  }
}

TEST(AmountGlyphsWin, OcrReadTextReadsAnMpPokerAmountThroughTheClassifier) {
  ASSERT_TRUE(AddSimFontFiles());
  GlyphSets noTemplates;
  struct Case {
    int16_t room;
    const char* painted;
    const char* expected;
  };
  const Case cases[] = {
      {15, "1234.50", "1234.50"},
      {42, "$1,234.50", "1234.50"},
      {6, "$987.06", "987.06"},
      {17, "$12.50", "$0"},  // no table in room 17
  };
  for (const Case& c : cases) {
    const SimFont& font = SimAmountFont(c.room);
    Surface s(font, c.painted);
    ASSERT_TRUE(s.painted) << font.Face;
    OcrEnv env;
    env.Sets = &noTemplates;
    env.RoomId = c.room;
    env.ColumnClassifier = kAmountGlyphClassifier;
    EXPECT_EQ(OcrReadText(s.DC(), 0, 0, 100, 30, 0, 3, 70, true, env), c.expected) << c.painted;
  }
}

}  // namespace
}  // namespace ts
