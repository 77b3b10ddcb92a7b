#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/glyphs/amount_glyphs.h"
#include "reading/core/rooms.h"

namespace ts {
namespace {

// A glyph whose columns hold the given ink counts, Left 10 and Right 10 + n.
GlyphColumns Glyph(const std::vector<int>& columns) {
  GlyphColumns g;
  g.Left = 10;
  g.Right = 10 + static_cast<float>(columns.size()) - 1;
  for (size_t i = 0; i < columns.size(); ++i) g.ColumnInk[i] = static_cast<int16_t>(columns[i]);
  return g;
}

// Columns of one ink digit each: "4336564" -> 4,3,3,6,5,6,4.
std::vector<int> Columns(std::string_view sig) {
  std::vector<int> c;
  for (char ch : sig) c.push_back(ch - '0');
  return c;
}

struct Case {
  int16_t room;
  bool alt;
  std::vector<int> columns;
  const char* expected;
};

TEST(RecognizeAmountGlyphs, Cases) {
  ASSERT_EQ(BuiltInAmountSignatureError(), "");
  const Case cases[] = {
      // room 4, second table, exact rule with rows 0 to 5 compared
      {4, true, {4, 3, 3, 6, 5, 6, 4}, " 7"},
      {4, true, Columns("3225453"), " 7"},  // row 1 of class 7
      {4, true, Columns("23211"), "Check"},
      {4, true, Columns("132"), ".0"},
      {4, true, Columns("22"), "."},
      {4, true, {1, 2, 3, 3, 5, 7, 10, 6}, " 3"},  // 123357106: a count of 10 adds two digits
      {4, true, Columns("43365641"), ""},          // no whole match, no splits in room 4
      // room 5: prefix rule with the flag, exact rule without
      {5, true, Columns("11752225"), " 1 0"},
      {5, true, Columns("117999"), " 1"},  // unrecognised tail adds nothing
      {5, true, Columns("99117"), ""},      // unrecognised head ends the reading
      {5, false, Columns("11752225"), ""},
      {5, false, Columns("52225"), " 0"},
      {5, false, Columns("1"), "."},
      {5, true, Columns("1"), "."},
      {32, true, Columns("3333511432"), " 9 7"},
      // room 20: "$" and "." of the prefix rule; a class found later in the rest does not match
      {20, true, Columns("57863117"), "$ 1"},
      {20, true, Columns("117171"), " 1."},  // class 11 adds nothing in room 20, class 12 is "."
      {20, true, Columns("522251"), " 0."},
      {20, false, Columns("57863"), ".0"},
      {20, false, Columns("1"), "Check"},
      // Carbon: prefix rule with either flag, class 11 by row
      {75, false, Columns("11511"), "+"},
      {75, false, Columns("522"), "("},
      {75, false, Columns("225"), ")"},
      {75, false, Columns("2"), ","},
      {96, true, Columns("1"), "."},
      {96, false, Columns("5221175222522521"), "( 1 0),."},
      {96, true, Columns("11734334"), " 1 5"},
      // poker.exe family: alternates and split fours
      {16, false, Columns("68486"), " 0"},
      {21, true, Columns("68286"), " 0"},  // alternate of 0
      {24, false, Columns("232881"), " 4"},  // alternate of 4 before any split
      {31, false, Columns("34488168486"), "4 0"},
      {54, false, Columns("68486232881"), " 04"},
      {65, false, Columns("34488122"), "4."},
      {66, false, Columns("22"), "."},
      // rooms 12 and 83, second table
      {12, true, Columns("1232881253353"), "4 5"},
      {12, true, Columns("253353263362"), " 58"},
      {83, true, Columns("114631"), " 7"},
      {83, true, Columns("26462"), " 0"},
      {12, true, Columns("1232881263362114631"), "48 7"},
      // Cake family: the touching four splits off even when nothing is left
      {87, false, Columns("222222121211"), "4"},
      {93, true, Columns("222222121211"), "4"},
      // no table
      {17, true, Columns("4336564"), ""},
      {17, false, Columns("52225"), ""},
      {0, true, Columns("52225"), ""},
      {3, false, Columns("52225"), ""},
  };
  for (const Case& c : cases) {
    GlyphColumns g = Glyph(c.columns);
    const GlyphColumns before = g;
    std::string got = RecognizeAmountGlyphs(g, c.room, c.alt);
    SCOPED_TRACE("room " + std::to_string(c.room) + (c.alt ? " alt " : " ") +
                 GlyphSignature(before));
    EXPECT_EQ(got, c.expected);
    const bool hasTable = AmountTableFor(c.room, c.alt).has_value();
    EXPECT_EQ(g.ColumnInk[0], before.ColumnInk[0]);
    for (size_t i = 1; i < c.columns.size(); ++i)
      EXPECT_EQ(g.ColumnInk[i], hasTable ? 0 : before.ColumnInk[i]) << "column " << i;
  }
}

TEST(RecognizeAmountGlyphs, LastColumnIsRoundedHalfToEven) {
  struct Width {
    float left, right;
    const char* expected;   // room 5, exact rule
    size_t firstKept;       // first column left as it was
  };
  const Width widths[] = {
      {10.0f, 14.0f, " 0", 5},
      {10.0f, 13.5f, " 0", 5},   // 3.5 reads columns 0 to 4
      {10.0f, 12.5f, "", 3},     // 2.5 reads columns 0 to 2: "522"
      {10.0f, 12.6f, "", 4},
      {0.25f, 4.0f, " 0", 5},    // 3.75
      {10.0f, 10.0f, "", 1},     // column 0 alone: "5"
      {10.0f, 10.5f, "", 1},     // 0.5 rounds to 0
  };
  for (const Width& w : widths) {
    GlyphColumns g = Glyph({5, 2, 2, 2, 5, 9, 9});
    g.Left = w.left;
    g.Right = w.right;
    SCOPED_TRACE(std::to_string(w.right - w.left));
    EXPECT_EQ(RecognizeAmountGlyphs(g, 5, false), w.expected);
    EXPECT_EQ(g.ColumnInk[0], 5);
    for (size_t i = 1; i < w.firstKept; ++i) EXPECT_EQ(g.ColumnInk[i], 0) << i;
    const int16_t original[] = {5, 2, 2, 2, 5, 9, 9};
    for (size_t i = w.firstKept; i < 7; ++i) EXPECT_EQ(g.ColumnInk[i], original[i]) << i;
  }
}

TEST(RecognizeAmountGlyphs, RightBeforeLeftReadsColumnZeroAndClearsNothing) {
  GlyphColumns g = Glyph({1, 1, 7});
  g.Left = 20;
  g.Right = 19;
  EXPECT_EQ(RecognizeAmountGlyphs(g, 5, false), ".");  // signature "1"
  EXPECT_EQ(g.ColumnInk[1], 1);
  EXPECT_EQ(g.ColumnInk[2], 7);
}

TEST(RecognizeAmountGlyphs, ColumnsBeyondTheRecordAreNotRead) {
  GlyphColumns g;
  g.Left = 0;
  g.Right = 1e9f;  // far beyond the last column the record holds
  g.ColumnInk.fill(1);
  std::string got = RecognizeAmountGlyphs(g, 5, true);
  EXPECT_EQ(got, std::string(201, '.'));  // 201 columns of "1", each the point by the prefix rule
  EXPECT_EQ(g.ColumnInk[0], 1);
  for (size_t i = 1; i <= 200; ++i) EXPECT_EQ(g.ColumnInk[i], 0);
}

TEST(RecognizeAmountGlyphs, GivenSignatureIsClassifiedInsteadOfTheColumns) {
  GlyphColumns g = Glyph({9, 9, 9});
  EXPECT_EQ(RecognizeAmountGlyphs(g, 4, true, "4336564"), " 7");
  EXPECT_EQ(g.ColumnInk[0], 9);
  EXPECT_EQ(g.ColumnInk[1], 0);
  EXPECT_EQ(g.ColumnInk[2], 0);
  // The marker of a position without a signature is never a signature.
  GlyphColumns h = Glyph({9});
  EXPECT_EQ(RecognizeAmountGlyphs(h, 5, false, "empty"), "");
  EXPECT_EQ(RecognizeAmountGlyphs(h, 5, true, "empty"), "");
}

// The prefix walk of a class stops at its first entry found anywhere in the
// rest; a later row that fits the start is not tried.
TEST(RecognizeAmountGlyphs, PrefixWalkStopsAtFirstEntryFoundAnywhere) {
  AmountSignatureSet set;
  AmountSignatureTable& t = set[AmountTableKey::Room15];
  t.entries[0] = "9";        // class 0, row 0
  t.entries[13] = "12";      // class 0, row 1
  t.entries[13 * 2 + 1] = "3";  // class 1, row 2 (row 0 and 1 empty)
  t.entries[2] = "12";       // class 2, row 0
  t.entries[11] = "4";       // class 11
  GlyphColumns g;
  struct C {
    const char* sig;
    const char* expected;
  } cases[] = {
      {"129", " 2 0"},  // class 0: "9" is in the rest but not at its start
      {"12", " 0"},     // class 0: "9" absent, row 1 "12" at the start
      {"3", ""},        // class 1: the walk ends at the empty row 0
      {"412", ". 0"},
  };
  for (const C& c : cases)
    EXPECT_EQ(RecognizeAmountGlyphsWith(set, g, 15, true, c.sig), c.expected) << c.sig;
}

// Callers pass the attached table's room; -1 stands for it as in the family tests.
TEST(RecognizeAmountGlyphs, MinusOneIsTheCurrentRoom) {
  RoomRecord current;
  current.RoomId = 4;
  GlyphColumns g = Glyph({4, 3, 3, 6, 5, 6, 4});
  EXPECT_EQ(RecognizeAmountGlyphs(g, ResolveRoom(-1, current), true), " 7");
  current = {};
  GlyphColumns h = Glyph({4, 3, 3, 6, 5, 6, 4});
  EXPECT_EQ(RecognizeAmountGlyphs(h, ResolveRoom(-1, current), true), "");
  EXPECT_EQ(h.ColumnInk[1], 3);
}

TEST(AmountTableFor, KeyTable) {
  using K = AmountTableKey;
  struct C {
    int16_t room;
    bool alt;
    std::optional<K> key;
  } cases[] = {
      {4, false, K::Room4},       {4, true, K::Room4Alt},        {5, false, K::Room5},
      {5, true, K::Room5},        {2, false, K::Party},          {13, true, K::PartyAlt},
      {30, false, K::Room30},     {30, true, K::Room30Alt},      {9, false, K::MainClient},
      {79, true, K::MainClientAlt}, {16, false, K::PokerExe},    {68, true, K::PokerExe},
      {20, true, K::Room20},      {15, false, K::Room15},        {42, true, K::Room42},
      {52, false, K::Room52},     {22, true, K::Room22},         {6, false, K::Room6},
      {32, true, K::Room32},      {51, false, K::Room51},        {50, true, K::Room50},
      {36, false, K::Room36},     {43, true, K::Room43},         {75, false, K::Carbon},
      {96, true, K::Carbon},      {12, true, K::Room12Alt},      {83, false, K::Room12},
      {87, true, K::CakeAlt},     {93, false, K::Cake},          {1, true, K::Paradise},
      {107, false, K::Paradise},  {0, false, std::nullopt},      {17, true, std::nullopt},
      {97, true, std::nullopt},   {41, false, std::nullopt},     {10, true, std::nullopt},
      {99, false, std::nullopt},  {108, true, std::nullopt},     {-1, true, std::nullopt},
  };
  for (const C& c : cases) EXPECT_EQ(AmountTableFor(c.room, c.alt), c.key) << c.room << " " << c.alt;
}

}  // namespace
}  // namespace ts
