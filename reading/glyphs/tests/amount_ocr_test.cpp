// Glyph recognition's column road with the real classifier: amounts of the
// MpPoker family drawn from their tables' column counts are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/glyphs/amount_glyphs.h"
#include "reading/glyphs/ocr.h"
#include "reading/reading_context.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

constexpr Colour kFelt = 0x204020;
constexpr Colour kInk = 0xFFFFFF;

// Paints glyphs left to right from their column ink counts (each count one
// decimal digit, ink from the top row down); a "|" between glyphs leaves one
// blank column, glyphs written next to each other touch.
MemoryImage Paint(const std::string& columns, int& right) {
  MemoryImage img(80, 14, kFelt);
  int x = 2;
  for (char c : columns) {
    if (c != '|') img.Fill(x, 2, 1, c - '0', kInk);
    ++x;
  }
  right = x;  // one blank column after the last glyph
  return img;
}

// The class's row-0 signature in the room's table, as columns.
std::string Sig(int16_t room, int cls) {
  const std::string& s = BuiltInAmountSignatures()[*AmountTableFor(room, true)].At(0, cls);
  EXPECT_FALSE(s.empty());
  return s;
}

struct OcrAmountTest : ::testing::Test {
  ReadingContext ctx;
  void SetUp() override { ctx.ColumnClassifier = kAmountGlyphClassifier; }
};

TEST_F(OcrAmountTest, MpPokerAmountIsReadThroughTheClassifier) {
  ASSERT_EQ(ctx.ColumnClassifier, &RecognizeAmountGlyphs);
  GlyphSets noTemplates;
  struct Case {
    int16_t room;
    std::string columns;
    const char* expected;
  };
  const int16_t r = 15;
  const Case cases[] = {
      // "12.50", one glyph per character
      {r, Sig(r, 1) + "|" + Sig(r, 2) + "|" + Sig(r, 11) + "|" + Sig(r, 5) + "|" + Sig(r, 0), "12.50"},
      // "10" with the two digits touching: one glyph, read by the prefix rule
      {r, Sig(r, 1) + Sig(r, 0), "10"},
      // room 5's fixed signatures
      {5, "117|52225|1|33335", "10.9"},
      // room 17 has no table: nothing is recognised
      {17, "117|52225", "$0"},
  };
  for (const Case& c : cases) {
    int right = 0;
    MemoryImage img = Paint(c.columns, right);
    OcrEnv env;
    env.Sets = &noTemplates;
    env.RoomId = c.room;
    env.ColumnClassifier = ctx.ColumnClassifier;
    EXPECT_EQ(OcrReadText(img, 0, 0, right, 13, 0, 3, 70, true, env), c.expected)
        << "room " << c.room << " columns " << c.columns;
  }
  // The attached table's room, as a caller passes it from its context.
  ctx.Room.RoomId = 5;
  int right = 0;
  MemoryImage img = Paint("117|52225", right);
  OcrEnv env;
  env.Sets = &noTemplates;
  env.RoomId = ctx.Room.RoomId;
  env.ColumnClassifier = ctx.ColumnClassifier;
  EXPECT_EQ(OcrReadText(img, 0, 0, right, 13, 0, 3, 70, true, env), "10");
}

}  // namespace
}  // namespace ts
