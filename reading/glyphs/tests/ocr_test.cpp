/*
 * Tests glyph encoding and matching, and the OCR read over rectangles of synthetic images. Images
 * come from MemoryImage fills or ASCII art, and templates are either encoded from the same art
 * through EncodeGlyph or parsed from a fixed record, so each test controls exactly what must
 * match. OcrTest::Read builds an OcrEnv from the fixture's GlyphSets and a room id, then calls
 * OcrReadText. The cases pin the answers for blank, invalid and unreadable input, each
 * binarisation mode at its threshold edge, the per-room splitting rules and the column-classifier
 * road.
 */
#include "reading/glyphs/ocr.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "reading/glyphs/ocr_scan.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;
Colour Grey(int g) { return MakeRGB(g, g, g); }

// Black-on-white image from ASCII art: '#' ink, anything else white.
MemoryImage Art(const std::vector<const char*>& art) {
  // Width is taken from the first row; every row is expected to be as long.
  const int h = static_cast<int>(art.size());
  const int w = static_cast<int>(std::strlen(art[0]));
  MemoryImage img(w, h, kWhite);
  img.Draw(0, 0, art, {{'#', kBlack}});
  return img;
}

// Template whose code is the ink of the art's bounding box, as recognition
// would encode a glyph drawn that way.
GlyphTemplate TemplateOf(const std::string& ch, const std::vector<const char*>& art, int16_t minScore = 0) {
  const int h = static_cast<int>(art.size()), w = static_cast<int>(std::strlen(art[0]));
  // The box starts inverted, so the first '#' sets all four edges.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (art[y][x] == '#') x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  std::vector<uint8_t> ink;
  // Ink is taken row by row inside the box only, so blank borders in the art never reach the code.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ink.push_back(art[y][x] == '#');
  GlyphTemplate t;
  t.Char = ch;
  // EncodeGlyph gets the box's own width and height, as the reader gets them from the glyph it
  // boxes.
  const GlyphCode c = EncodeGlyph(ink, x1 - x0 + 1, y1 - y0 + 1);
  std::copy(c.begin(), c.end(), t.Bits.begin());
  t.MinScore = minScore;
  return t;
}

// A template parsed from a fixed record that carries the character ch; the tests use it wherever a
// single ink pixel or a solid block must match.
GlyphTemplate FullInk(const std::string& ch, int16_t minScore = 0) {
  GlyphTemplate t;
  ParseGlyphRecord("Z" + ch + ",F0,0,0,0,0,0,0,0,0,0,0,0,0", minScore, t);
  return t;
}

struct OcrTest : ::testing::Test {
  GlyphSets sets;
  RoomRecord current;  // the attached table's record, as a reading context holds it
  // The column classifier is left unset, so only template matching runs. Room 0, the default,
  // takes none of the family rules tested below.
  std::string Read(const PixelSource& img, int l, int t, int r, int b, int fontSet, int mode, int threshold,
                   int16_t room = 0, bool columnRead = false) {
    OcrEnv env;
    env.Sets = &sets;
    env.RoomId = room;
    return OcrReadText(img, l, t, r, b, static_cast<uint8_t>(fontSet), static_cast<uint8_t>(mode),
                       static_cast<int16_t>(threshold), columnRead, env);
  }
};

TEST(GlyphCode, PixelCellRange) {
  auto cells = [](int p, int n) {
    int a, b;
    return PixelCellRange(p, n, a, b) ? std::pair{a, b} : std::pair{0, 0};
  };
  using P = std::pair<int, int>;
  EXPECT_EQ(cells(1, 4), P(1, 2));
  EXPECT_EQ(cells(2, 4), P(3, 5));
  EXPECT_EQ(cells(3, 4), P(6, 8));
  EXPECT_EQ(cells(4, 4), P(9, 10));
  const P seven[] = {{1, 1}, {2, 3}, {4, 4}, {5, 6}, {7, 7}, {8, 9}, {10, 10}};
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(cells(p, 7), seven[p - 1]) << p;
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(cells(p, 10), P(p, p));
  // With more than ten pixels some pixels reach no cell; the call returns false, which the cells
  // lambda turns into (0, 0).
  EXPECT_EQ(cells(3, 12), P(0, 0));
  EXPECT_EQ(cells(10, 12), P(0, 0));
  int cell = 1;
  // For 20 pixels only those with p % 4 equal to 2 or 3 get a cell: pixels 2, 3, 6, 7, ..., 18,
  // 19, ten in all, take cells 1 to 10 in order.
  for (int p = 1; p <= 20; ++p) {
    const bool covered = p % 4 == 2 || p % 4 == 3;
    if (covered) {
      EXPECT_EQ(cells(p, 20), P(cell, cell)) << p;
      ++cell;
    } else {
      EXPECT_EQ(cells(p, 20), P(0, 0)) << p;
    }
  }
  EXPECT_EQ(cells(0, 4), P(0, 0));
  EXPECT_EQ(cells(5, 4), P(0, 0));
}

// ByteDifference is pinned at fixed values, for example 255 gives 2 and 0xAA gives 4. Over all 256
// bytes it never exceeds the bit count and differs from it for exactly 120 values.
TEST(GlyphCode, ByteDifferenceIsNotABitCount) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {128, 1}, {3, 2}, {5, 2},
                                       {7, 2}, {15, 2}, {27, 3}, {255, 2}, {0xAA, 4}};
  for (auto [v, d] : cases) EXPECT_EQ(ByteDifference(static_cast<uint8_t>(v)), d) << v;
  int differ = 0;
  for (int v = 0; v < 256; ++v) {
    EXPECT_LE(ByteDifference(static_cast<uint8_t>(v)), std::popcount(static_cast<unsigned>(v)));
    differ += ByteDifference(static_cast<uint8_t>(v)) != std::popcount(static_cast<unsigned>(v));
  }
  EXPECT_EQ(differ, 120);
}

// The ten-by-ten seven, encoded from its ink, equals the given record byte for byte and so scores
// the full 100 against it.
TEST(GlyphCode, GivenSevenGridEncodesToItsRecord) {
  const std::vector<const char*> seven = {
      "##########", "........##", "......##..", "......##..", "......##..",
      "....##....", "....##....", "....##....", "..##......", "..##......",
  };
  std::vector<uint8_t> ink;
  for (auto row : seven)
    for (int x = 0; x < 10; ++x) ink.push_back(row[x] == '#');
  GlyphTemplate given;
  ASSERT_TRUE(ParseGlyphRecord("Z7,F7,FD,FF,7F,1F,C7,8D,E3,47,D1,F3,FC,FF", 0, given));
  const GlyphCode code = EncodeGlyph(ink, 10, 10);
  EXPECT_TRUE(std::equal(code.begin(), code.end(), given.Bits.begin()));
  EXPECT_EQ(MatchScore(code, given.Bits), 100);
}

TEST(GlyphCode, MatchRules) {
  GlyphTemplate a = FullInk("A"), b = FullInk("B");
  GlyphCode code{};
  std::copy(a.Bits.begin(), a.Bits.end(), code.begin());
  EXPECT_EQ(MatchGlyph({a, b}, code), "A");  // equal exact matches: the earlier
  // One byte off by 0xFF (eight cells) scores 96, not 84.
  GlyphCode off = code;
  off[5] ^= 0xFF;
  EXPECT_EQ(MatchScore(off, a.Bits), 96);
  EXPECT_EQ(MatchGlyph({a, b}, off), "A");  // equal best scores: the earlier
  EXPECT_EQ(MatchGlyph({b, a}, off), "B");
  // A MinScore above the score passes the template over.
  GlyphCode off94 = code;
  off94[2] ^= 0x01;
  off94[3] ^= 0x01;
  off94[4] ^= 0x01;  // 100 - 3 x 2 = 94
  EXPECT_EQ(MatchScore(off94, a.Bits), 94);
  // MinScore is inclusive. At 95 the only template is passed over and the read is empty, a later
  // template at 90 still matches, and a MinScore of 94 accepts the score of 94.
  EXPECT_EQ(MatchGlyph({FullInk("A", 95)}, off94), "");
  EXPECT_EQ(MatchGlyph({FullInk("A", 95), FullInk("C", 90)}, off94), "C");
  EXPECT_EQ(MatchGlyph({FullInk("A", 94)}, off94), "A");
  // The whole multi-character Char is returned here; only rank reads cut it to its first
  // character.
  EXPECT_EQ(MatchGlyph({FullInk("5c", 95)}, code), "5c");
  EXPECT_EQ(MatchGlyph({}, code), "");
}

TEST_F(OcrTest, SizesAndBlankRectangles) {
  MemoryImage img(20, 20, kWhite);
  sets.AmountGlyphs = {FullInk("X")};
  sets.RankGlyphs = {FullInk("K")};
  for (int fs : {0, 1}) {
    // A rectangle with zero width, zero height or right before left answers "" on both font sets.
    EXPECT_EQ(Read(img, 5, 5, 5, 9, fs, 5, 128), "");
    EXPECT_EQ(Read(img, 5, 5, 9, 5, fs, 5, 128), "");
    EXPECT_EQ(Read(img, 9, 5, 5, 9, fs, 5, 128), "");
  }
  EXPECT_EQ(Read(img, 5, 5, 6, 6, 0, 5, 128), "$0");  // 2 x 2 is read
  // An inkless rectangle reads "?" on the rank font set, against "$0" on the amount set.
  EXPECT_EQ(Read(img, 5, 5, 6, 6, 1, 5, 128), "?");
  img.Set(6, 6, kBlack);
  // One ink pixel makes a one-by-one glyph, which the full-ink templates match on both sets.
  EXPECT_EQ(Read(img, 5, 5, 6, 6, 0, 5, 128), "X");
  EXPECT_EQ(Read(img, 5, 5, 6, 6, 1, 5, 128), "K");
  // Sizes beyond 16 bits end the read.
  EXPECT_EQ(Read(img, 0, 0, 40000, 5, 0, 5, 128), "");
  EXPECT_EQ(Read(img, -40000, 0, 5, 5, 0, 5, 128), "");
}

// A source whose capture fails answers "" on both font sets, not the "$0" or "?" that an inkless
// rectangle gives.
TEST_F(OcrTest, FailedCaptureAnswersEmpty) {
  struct Unreadable : PixelSource {
    Colour Pixel(int32_t, int32_t) const override { return kUnreadable; }
    bool Capture(int32_t, int32_t, int32_t, int32_t, CaptureArray&) const override { return false; }
  } dead;
  sets.AmountGlyphs = {FullInk("X")};
  EXPECT_EQ(Read(dead, 0, 0, 10, 10, 0, 5, 128), "");
  EXPECT_EQ(Read(dead, 0, 0, 10, 10, 1, 5, 128), "");
}

// One pixel of colour `pixel` in the middle of a 7 x 5 rectangle of
// `background`: does the mode see ink?
TEST_F(OcrTest, BinarisationModesAtTheirThresholds) {
  struct Case {
    const char* what;
    int mode, threshold;
    Colour background, pixel;
    bool ink;
  };
  // As the cases show, mode 0 needs a difference above the threshold from the background in either
  // direction (100 against 121 or 79 at 20). Mode 1 takes only pure white, mode 2 on white marks
  // 229 but not 230 at 25, and mode 4 needs more than the threshold from the background (61 but
  // not 60 against 50 at 10). Mode 5 needs any channel below the threshold, mode 6 exactly the
  // threshold grey, mode 7 all channels at or above it, and mode 10 only pure black.
  const Case cases[] = {
      {"0 at threshold", 0, 20, Grey(100), Grey(120), false},
      {"0 past threshold", 0, 20, Grey(100), Grey(121), true},
      {"0 below", 0, 20, Grey(100), Grey(79), true},
      {"1 white", 1, 0, Grey(100), kWhite, true},
      {"1 near white", 1, 0, Grey(100), MakeRGB(255, 255, 254), false},
      {"2 grey 229", 2, 25, kWhite, Grey(229), true},
      {"2 grey 230", 2, 25, kWhite, Grey(230), false},
      {"4 at threshold", 4, 10, Grey(50), Grey(60), false},
      {"4 past threshold", 4, 10, Grey(50), Grey(61), true},
      {"5 one channel below", 5, 100, kWhite, MakeRGB(255, 99, 255), true},
      {"5 at threshold", 5, 100, kWhite, MakeRGB(100, 100, 100), false},
      {"6 equal", 6, 77, kWhite, Grey(77), true},
      {"6 other", 6, 77, kWhite, Grey(78), false},
      {"7 all at threshold", 7, 200, kBlack, MakeRGB(200, 200, 200), true},
      {"7 one below", 7, 200, kBlack, MakeRGB(200, 199, 200), false},
      {"10 black", 10, 0, kWhite, kBlack, true},
      {"10 near black", 10, 0, kWhite, MakeRGB(0, 0, 1), false},
  };
  sets.AmountGlyphs = {FullInk("X")};
  for (const auto& c : cases) {
    MemoryImage img(20, 20, c.background);
    img.Set(5, 4, c.pixel);
    // The rectangle 2..8 x 2..6 is seven by five with the pixel at its middle. Ink reads as the
    // full-ink X, no ink as "$0".
    EXPECT_EQ(Read(img, 2, 2, 8, 6, 0, c.mode, c.threshold), c.ink ? "X" : "$0") << c.what;
  }
}

TEST_F(OcrTest, ModeZeroEdgeColumnsAreBackground) {
  sets.AmountGlyphs = {FullInk("X")};
  MemoryImage img(20, 20, kWhite);
  img.Fill(2, 2, 1, 5, kBlack);  // the left edge column of the rectangle
  // Mode 0 takes its background from the rectangle's edge columns, so a black left column counts
  // as background and no ink is found.
  EXPECT_EQ(Read(img, 2, 2, 8, 6, 0, 0, 10), "$0");
  img.Fill(8, 3, 1, 1, Grey(200));  // right edge column: a second background grey
  img.Set(5, 4, Grey(200));
  // With grey 200 on the right edge also taken as background, an inside pixel of that grey is not
  // ink; grey 150 differs from every background colour by more than 10 and is.
  EXPECT_EQ(Read(img, 2, 2, 8, 6, 0, 0, 10), "$0");
  img.Set(5, 4, Grey(150));
  EXPECT_EQ(Read(img, 2, 2, 8, 6, 0, 0, 10), "X");
}

TEST_F(OcrTest, ModeThreeTakesBackgroundEightPixelsRight) {
  sets.AmountGlyphs = {FullInk("X")};
  MemoryImage img(30, 10, Grey(50));
  img.Fill(0, 0, 8, 10, Grey(90));         // the rectangle 0..6 x 2..6 is grey 90
  img.Fill(14, 0, 1, 10, Grey(90));        // column Right + 8 = 14: grey 90
  // With column 14 the same grey 90 as the rectangle nothing is ink. Once it is grey 50, the whole
  // grey-90 rectangle differs by 40 and reads as one glyph.
  EXPECT_EQ(Read(img, 0, 2, 6, 6, 0, 3, 5), "$0");
  img.Fill(14, 0, 1, 10, Grey(50));
  EXPECT_EQ(Read(img, 0, 2, 6, 6, 0, 3, 5), "X");
  // Outside the surface the background column reads as white (255).
  MemoryImage small(8, 8, kWhite);
  small.Set(3, 3, Grey(240));
  // On the eight-wide image column 14 lies outside, so the background is 255 and the 240 pixel
  // differs by 15: no ink at threshold 20, ink at 10.
  EXPECT_EQ(Read(small, 0, 0, 6, 6, 0, 3, 20), "$0");
  EXPECT_EQ(Read(small, 0, 0, 6, 6, 0, 3, 10), "X");
}

TEST_F(OcrTest, ModeNineSkipsTwoRowsOfTheLastColumn) {
  sets.AmountGlyphs = {FullInk("X")};
  MemoryImage img(20, 20, kWhite);
  // Rectangle 0..6 x 0..9 (H = 9): rows Bottom - 2 and - 3 are y = 7 and 6.
  img.Set(6, 6, Grey(100));
  img.Set(2, 2, Grey(100));
  // Both grey-100 pixels on white at threshold 10 are ink, one inside the rectangle and one on a
  // skipped row of the last column, giving two glyphs.
  const std::string r = Read(img, 0, 0, 6, 9, 0, 9, 10);
  EXPECT_EQ(r, "XX");  // the pixel inside and the skipped one at the edge are ink
  img.Set(6, 5, Grey(100));  // now a background grey
  // Once grey 100 also appears on an unskipped row of the last column it counts as background, so
  // neither pixel is ink.
  EXPECT_EQ(Read(img, 0, 0, 6, 9, 0, 9, 10), "$0");
}

TEST_F(OcrTest, RanksTenAndFirstMatch) {
  const std::vector<const char*> one = {"..#", ".##", "..#", "..#", "..#"};
  const std::vector<const char*> zero = {"###", "#.#", "#.#", "#.#", "###"};
  const std::vector<const char*> queen = {"###.", "#..#", "#..#", "#.##", "####"};
  sets.RankGlyphs = {TemplateOf("1", one), TemplateOf("0", zero), TemplateOf("Q", queen, 99)};
  MemoryImage ten = Art({".........",
                         "...#.###.",
                         "..##.#.#.",
                         "...#.#.#.",
                         "...#.#.#.",
                         "...#.###.",
                         "........."});
  // The "1" and the "0", separated by a blank column, match their own templates, and the rank read
  // answers ten as "T".
  EXPECT_EQ(Read(ten, 0, 0, 8, 6, 1, 5, 128), "T");
  MemoryImage xq = Art({"..........",
                        ".#.#.###..",
                        "..#..#..#.",
                        ".#.#.#..#.",
                        ".....#.##.",
                        ".....####.",
                        ".........."});
  sets.RankGlyphs = {TemplateOf("Q", queen, 99)};
  // The cross in columns 1 to 3 matches no template and drops out of the rank read, which leaves
  // the Q.
  EXPECT_EQ(Read(xq, 0, 0, 9, 6, 1, 5, 128), "Q");
  sets.RankGlyphs = {TemplateOf("Q", queen, 99), FullInk("K?")};
  MemoryImage solid(6, 6, kWhite);
  // The 2 x 2 block matches the full-ink template, not the queen held to 99.
  solid.Fill(2, 2, 2, 2, kBlack);
  EXPECT_EQ(Read(solid, 0, 0, 5, 5, 1, 5, 128), "K");  // first character only
}

// Three-column digits, as the Pacific family's amounts are cut.
const std::vector<const char*> kOne = {".#.", "##.", ".#.", ".#.", "###"};
const std::vector<const char*> kTwo = {"###", "..#", "###", "#..", "###"};
const std::vector<const char*> kFive = {"###", "#..", "###", "..#", "###"};
const std::vector<const char*> kZero = {"###", "#.#", "#.#", "#.#", "###"};

MemoryImage Digits(const std::vector<std::vector<const char*>>& glyphs, const std::vector<int>& gaps) {
  // glyphs separated by gaps[i] blank columns, one blank row and column around.
  int w = 2;
  // Width is two border columns, three per glyph and each gap; for example four digits with gaps
  // 1, 4, 1 make 20.
  for (size_t i = 0; i < glyphs.size(); ++i) w += 3 + (i + 1 < glyphs.size() ? gaps[i] : 0);
  MemoryImage img(w, 7, kWhite);
  int x = 1;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    img.Draw(x, 1, glyphs[i], {{'#', kBlack}});
    x += 3 + (i + 1 < glyphs.size() ? gaps[i] : 0);
  }
  return img;
}

TEST_F(OcrTest, PacificGapRuleAndRoom41Point) {
  sets.AmountGlyphs = {TemplateOf("1", kOne), TemplateOf("2", kTwo), TemplateOf("5", kFive), TemplateOf("0", kZero)};
  struct Case {
    int16_t room;
    int gap;
    bool columnRead;
    const char* want;
  };
  // In rooms 3 and 70 a gap of four blank columns ends the amount, giving "12", while a gap of
  // three does not. Room 41 reads the four-column gap as a point, and room 0 ignores gaps.
  const Case cases[] = {
      {3, 4, false, "12"},   {3, 3, false, "1250"}, {70, 4, false, "12"},
      {41, 4, false, "12.50"}, {41, 3, false, "1250"}, {0, 4, false, "1250"},
      {3, 4, true, "1250"},  // the column flag switches the Pacific gap rule off
  };
  for (const auto& c : cases) {
    MemoryImage img = Digits({kOne, kTwo, kFive, kZero}, {1, c.gap, 1});
    EXPECT_EQ(Read(img, 0, 0, img.Width() - 1, 6, 0, 5, 128, c.room, c.columnRead), c.want)
        << c.room << " gap " << c.gap;
  }
  // Nothing before the gap matched: the read answers "" rather than "$0".
  sets.AmountGlyphs = {TemplateOf("5", kFive, 99)};
  // In room 3 the read stops at the four-column gap, so the five after it is never reached.
  MemoryImage img = Digits({kOne, kFive}, {4});
  EXPECT_EQ(Read(img, 0, 0, img.Width() - 1, 6, 0, 5, 128, 3), "");
}

TEST_F(OcrTest, PacificCutsTouchingDigitsEveryFiveColumns) {
  // A and B are four columns wide and held to 99, so only an exact cut matches them.
  const std::vector<const char*> a = {"####", "#..#", "####", "#..#", "#..#"};
  const std::vector<const char*> b = {"###.", "#..#", "###.", "#..#", "###."};
  sets.AmountGlyphs = {TemplateOf("A", a, 99), TemplateOf("B", b, 99)};
  // A, a joining column of ink, B: columns 1-4, 5, 6-9.
  MemoryImage img(11, 7, kWhite);
  img.Draw(1, 1, a, {{'#', kBlack}});
  // One column of ink joins them, so the image has nine touching ink columns.
  img.Fill(5, 1, 1, 5, kBlack);
  img.Draw(6, 1, b, {{'#', kBlack}});
  // Columns 1..4 form A; column 5 closes it and is dropped; 6..9 form B.
  EXPECT_EQ(Read(img, 0, 0, 10, 6, 0, 5, 128, 3), "AB");
  EXPECT_EQ(Read(img, 0, 0, 10, 6, 0, 5, 128, 0), "$0");  // one wide glyph elsewhere
}

TEST_F(OcrTest, PacificRankIsTheWholeRectangle) {
  const std::vector<const char*> cell = {"......", ".#..#.", ".#..#.", "......", ".####.", "......"};
  GlyphTemplate whole;
  {
    std::vector<uint8_t> ink;
    for (auto row : cell)
      for (int x = 0; x < 6; ++x) ink.push_back(row[x] == '#');
    // The template is encoded from the whole 6 x 6 cell, blank border included.
    const GlyphCode c = EncodeGlyph(ink, 6, 6);
    whole.Char = "K";
    std::copy(c.begin(), c.end(), whole.Bits.begin());
    whole.MinScore = 99;
  }
  sets.RankGlyphs = {whole};
  MemoryImage img = Art(cell);
  // Room 29 matches the whole rectangle as the rank. Room 0 boxes only the ink, which no longer
  // matches, and answers "?".
  EXPECT_EQ(Read(img, 0, 0, 5, 5, 1, 5, 128, 29), "K");
  EXPECT_EQ(Read(img, 0, 0, 5, 5, 1, 5, 128, 0), "?");
}

TEST_F(OcrTest, CarbonBridgeSplitsOnlyInMiddleRows) {
  sets.AmountGlyphs = {FullInk("X", 99)};
  // Two 3 x 9 blocks joined by one pixel; rectangle rows 0..10 (H = 10).
  auto image = [](int bridgeRow) {
    MemoryImage img(11, 11, kWhite);
    img.Fill(1, 1, 3, 9, kBlack);
    img.Fill(5, 1, 3, 9, kBlack);
    img.Set(4, bridgeRow, kBlack);
    return img;
  };
  EXPECT_EQ(Read(image(5), 0, 0, 10, 10, 0, 5, 128, 75), "XX");
  EXPECT_EQ(Read(image(5), 0, 0, 10, 10, 0, 5, 128, 96), "XX");
  EXPECT_EQ(Read(image(3), 0, 0, 10, 10, 0, 5, 128, 75), "XX");
  EXPECT_EQ(Read(image(2), 0, 0, 10, 10, 0, 5, 128, 75), "$0");  // row 2 is no middle row
  EXPECT_EQ(Read(image(8), 0, 0, 10, 10, 0, 5, 128, 75), "$0");  // nor H - 2
  EXPECT_EQ(Read(image(5), 0, 0, 10, 10, 0, 5, 128, 0), "$0");   // other families: one glyph
}

TEST_F(OcrTest, GlyphBoxLimits) {
  sets.AmountGlyphs = {FullInk("X", 99)};
  MemoryImage img(110, 120, kWhite);
  // A 100 by 3 bar inside the rectangle 0..108 x 0..8.
  img.Fill(2, 2, 100, 3, kBlack);
  EXPECT_EQ(Read(img, 0, 0, 108, 8, 0, 5, 128), "X");  // 100 columns still fit
  img.Fill(2, 2, 101, 3, kBlack);
  EXPECT_EQ(Read(img, 0, 0, 108, 8, 0, 5, 128), "");   // 101 columns end the read
  MemoryImage tall(10, 120, kWhite);
  tall.Fill(2, 1, 3, 102, kBlack);
  // A glyph 102 rows tall also ends the read with "".
  EXPECT_EQ(Read(tall, 0, 0, 8, 110, 0, 5, 128), "");
  // A glyph wholly below row 99 is boxed at its own rows.
  MemoryImage low(10, 120, kWhite);
  low.Fill(3, 105, 3, 3, kBlack);
  EXPECT_EQ(Read(low, 0, 0, 8, 115, 0, 5, 128), "X");
}

TEST_F(OcrTest, ColumnClassifierRoad) {
  // The state is static because only a lambda without captures converts to the classifier's
  // function-pointer type.
  static GlyphColumns seen;
  static int calls;
  static int16_t seenRoom;
  calls = 0;
  auto fake = [](GlyphColumns& c, int16_t room, bool flag, const std::string& sig) -> std::string {
    EXPECT_TRUE(flag);
    EXPECT_TRUE(sig.empty());
    seen = c;
    seenRoom = room;
    ++calls;
    for (int k = 1; k <= static_cast<int>(c.Right - c.Left); ++k) c.ColumnInk[k] = 0;
    // The read answers "7" for " 7 ", so the classifier's surrounding spaces are trimmed.
    return " 7 ";
  };
  // Glyph columns of ink counts 5, 1, 3 on a grey background; column 14 (Right + 8) is the background.
  MemoryImage img(30, 10, Grey(40));
  img.Fill(2, 2, 1, 5, kWhite);
  img.Set(3, 4, kWhite);
  img.Fill(4, 3, 1, 3, kWhite);
  OcrEnv env;
  env.Sets = &sets;
  env.RoomId = 5;
  env.ColumnClassifier = fake;
  // Mode 3 with the column flag in room 5 takes the classifier road. The classifier is called
  // once, with room 5 and the three columns' ink counts 5, 1 and 3 at indices 0 to 2, Left 0 and
  // Right 2.
  EXPECT_EQ(OcrReadText(img, 0, 0, 6, 8, 0, 3, 10, true, env), "7");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenRoom, 5);
  EXPECT_EQ(seen.Left, 0);
  EXPECT_EQ(seen.Right, 2);
  EXPECT_EQ(seen.ColumnInk[0], 5);
  EXPECT_EQ(seen.ColumnInk[1], 1);
  EXPECT_EQ(seen.ColumnInk[2], 3);
  // Not on the road: another mode, no flag, or another family.
  sets.AmountGlyphs = {};
  EXPECT_EQ(OcrReadText(img, 0, 0, 6, 8, 0, 0, 10, true, env), "$0");
  EXPECT_EQ(OcrReadText(img, 0, 0, 6, 8, 0, 3, 10, false, env), "$0");
  env.RoomId = 75;
  EXPECT_EQ(OcrReadText(img, 0, 0, 6, 8, 0, 3, 10, true, env), "$0");
  // The call count stays at one across the three reads.
  EXPECT_EQ(calls, 1);
}

TEST_F(OcrTest, MinusOneRoomIsCurrentRoom) {
  sets.AmountGlyphs = {TemplateOf("1", kOne), TemplateOf("2", kTwo), TemplateOf("5", kFive), TemplateOf("0", kZero)};
  MemoryImage img = Digits({kOne, kTwo, kFive, kZero}, {1, 4, 1});
  current.RoomId = 3;
  // ResolveRoom turns -1 into the current record's room, so room 3's gap rule stops the read at
  // "12".
  EXPECT_EQ(Read(img, 0, 0, img.Width() - 1, 6, 0, 5, 128, ResolveRoom(-1, current)), "12");
  current.RoomId = 41;
  // With room 41 the same call brings in the point rule.
  EXPECT_EQ(Read(img, 0, 0, img.Width() - 1, 6, 0, 5, 128, ResolveRoom(-1, current)), "12.50");
}

}  // namespace
}  // namespace ts
