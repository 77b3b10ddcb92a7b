/*
 * Checks the plain-data drawing of the top-hands list: row numbers, group separators, the circle
 * on the player's holding, and each card's rank letter and suit glyph with its colour in the
 * two-colour and four-colour decks.
 */
#include "overlay/top_hands.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/cards.h"

namespace ts {
namespace {

CardCode C(const char* t) { return ParseCardText(t); }

// Rows 1..26 in groups of 1, 2, 3, ... rows of falling strength (groups end
// after rows 1, 3, 6, 10, 15, 21 and 28); row r holds cards r and r + 26.
TopHandList GroupedList() {
  TopHandList l;
  // Strength starts at 100 and falls by one as each group ends; left counts the rows still due in
  // the current group, and size becomes the length of the next group.
  float s = 100;
  int left = 1, size = 1;
  for (int r = 1; r <= 26; ++r) {
    l[static_cast<size_t>(r)] = {static_cast<CardCode>(r), static_cast<CardCode>(r + 26), s};
    if (--left == 0) {
      s -= 1;
      left = ++size;
    }
  }
  return l;
}

TEST(TopHandNumbers, OneToTwentyFiveDownTheLeftEdge) {
  const std::vector<TopHandText> n = TopHandNumbers();
  ASSERT_EQ(n.size(), 25u);
  // Row 25 sits at 20 * 24 = 480.
  EXPECT_EQ(n[0], (TopHandText{1, 0, "1.", kColorBlack}));
  EXPECT_EQ(n[24], (TopHandText{1, 480, "25.", kColorBlack}));
}

TEST(DrawTopHands, ASeparatorClosesEachGroup) {
  const TopHandsDrawing d = DrawTopHandsData(GroupedList(), 0, 0, false, 47);
  std::vector<TopHandLine> want;
  // A line runs along the bottom of each group-ending row, at y = 20 r. The group ending at row 28
  // lies past row 25, and rows 22 to 28 share one strength, so row 25 gets no line.
  for (int r : {1, 3, 6, 10, 15, 21}) want.push_back({0, 20 * r, 47, 20 * r, kColorBlack});
  EXPECT_EQ(d.Lines, want);
  // Row 25 gets one when it is stronger than row 26.
  TopHandList l = GroupedList();
  // Dropping row 26 below row 25 adds a line along the bottom of row 25, at y 500.
  l[26].Strength = l[25].Strength - 0.5f;
  const TopHandsDrawing d2 = DrawTopHandsData(l, 0, 0, false, 47);
  ASSERT_FALSE(d2.Lines.empty());
  EXPECT_EQ(d2.Lines.back(), (TopHandLine{0, 500, 47, 500, kColorBlack}));
}

TEST(DrawTopHands, NoSeparatorWhenAllRowsAreEqual) {
  TopHandList l = GroupedList();
  for (auto& e : l) e.Strength = 57.5f;
  EXPECT_TRUE(DrawTopHandsData(l, 0, 0, false, 47).Lines.empty());
}

TEST(DrawTopHands, TheCircleMarksOnlyTheHoldingInItsOrder) {
  TopHandList l = GroupedList();
  l[7] = {C("AS"), C("KH"), l[7].Strength};
  l[12] = {C("KH"), C("AS"), l[12].Strength};
  const TopHandsDrawing d = DrawTopHandsData(l, C("AS"), C("KH"), false, 47);
  ASSERT_EQ(d.Circles.size(), 1u);
  // Row 7's top is 20 * 6 = 120; the circle's centre is 10 lower, at 130.
  EXPECT_EQ(d.Circles[0], (TopHandCircle{39, 130, 4, 0xFF0000}));
  // The other order only: no circle.
  EXPECT_TRUE(DrawTopHandsData(l, C("QH"), C("AS"), false, 47).Circles.empty());
  const TopHandsDrawing swapped = DrawTopHandsData(l, C("KH"), C("AS"), false, 47);
  ASSERT_EQ(swapped.Circles.size(), 1u);
  // The swapped holding matches row 12 only, so the circle sits at 20 * 11 + 10 = 230.
  EXPECT_EQ(swapped.Circles[0].Y, 230);
}

TEST(DrawTopHands, RankLettersAndSuitGlyphsPerCard) {
  TopHandList l = GroupedList();
  l[1] = {C("KH"), C("TD"), 99};
  l[2] = {C("AS"), 0, 98};  // a code outside 1..52 shows "?" in black with the spade
  l[3] = {C("9C"), C("2D"), 97};
  auto row = [](const TopHandsDrawing& d, int r, int k) {
    // Numbers first, then two letters per row.
    return std::make_pair(d.Texts[static_cast<size_t>(25 + 2 * (r - 1) + (k - 1))],
                          d.Suits[static_cast<size_t>(2 * (r - 1) + (k - 1))]);
  };
  const TopHandsDrawing two = DrawTopHandsData(l, 0, 0, false, 47);
  // The texts are the 25 numbers plus two letters for each of the 25 rows; there is one glyph per
  // card.
  ASSERT_EQ(two.Texts.size(), 75u);
  ASSERT_EQ(two.Suits.size(), 50u);
  EXPECT_EQ(row(two, 1, 1).first, (TopHandText{17, 0, "K", kColorRed}));
  // Card 1's letter stands at x 9 + 8 = 17 and its glyph at 9 + 7 = 16, 11 below the row's top;
  // card 2's letter and glyph stand at 26 and 25.
  EXPECT_EQ(row(two, 1, 1).second, (TopHandSuit{33, 16, 11}));
  EXPECT_EQ(row(two, 1, 2).first, (TopHandText{26, 0, "T", kColorRed}));
  EXPECT_EQ(row(two, 1, 2).second, (TopHandSuit{11, 25, 11}));
  EXPECT_EQ(row(two, 2, 1).first, (TopHandText{17, 20, "A", kColorBlack}));
  EXPECT_EQ(row(two, 2, 2).first, (TopHandText{26, 20, "?", kColorBlack}));
  EXPECT_EQ(row(two, 2, 2).second, (TopHandSuit{0, 25, 31}));
  EXPECT_EQ(row(two, 3, 1).first.Color, kColorBlack);
  EXPECT_EQ(row(two, 3, 1).second.SourceX, 22);
  // The four-colour deck: diamonds blue, clubs green, each with its own glyph.
  const TopHandsDrawing four = DrawTopHandsData(l, 0, 0, true, 47);
  EXPECT_EQ(row(four, 1, 1).first.Color, kColorRed);
  EXPECT_EQ(row(four, 1, 2).first.Color, 0xFF0000u);
  EXPECT_EQ(row(four, 1, 2).second.SourceX, 44);
  EXPECT_EQ(row(four, 3, 1).first.Color, 0x00B400u);
  EXPECT_EQ(row(four, 3, 1).second.SourceX, 55);
}

}  // namespace
}  // namespace ts
