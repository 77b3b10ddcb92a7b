#include <gtest/gtest.h>

#include "engine/hand.h"
#include "engine/score_hand.h"

namespace ts {
namespace {

HandCards Cards(std::initializer_list<const char*> texts) {
  HandCards h;
  int i = 0;
  for (const char* t : texts) h.Cards[++i].Card = ParseCardText(t);
  return h;
}

TEST(ScoreHand, PassesCardsByCount) {
  // Count 2 ignores cards 3..7 even when they are set.
  HandCards h = Cards({"2S", "2D", "2C", "2H", "KS", "KD", "QC"});
  EXPECT_EQ(ScoreHand(h, false, 2), 0x120000);
  EXPECT_EQ(ScoreHand(h, false, 5), 0x72D000);
  EXPECT_EQ(ScoreHand(h, false, 6), 0x72D000);
  EXPECT_EQ(ScoreHand(h, false, 7), 0x72D000);
  // Counts 3 and 4 pass all seven slots: the caller leaves the rest 0.
  EXPECT_EQ(ScoreHand(h, false, 3), 0x72D000);
  EXPECT_EQ(ScoreHand(Cards({"2S", "2D", "2C"}), false, 3), 0x320000);
}

TEST(ScoreHand, DrawingBonusFlag) {
  HandCards h = Cards({"AS", "9S", "KS", "4S", "7D"});
  EXPECT_EQ(ScoreHand(h, false, 5), 0x0ED974);
  EXPECT_EQ(ScoreHand(h, true, 5), 0x3FFFFF);
}

TEST(MyHandAtLeast, NeedsFiveCardsAndCompares) {
  std::array<CardCode, 3> hole{0, ParseCardText("AS"), ParseCardText("AH")};
  std::array<CardCode, 6> board{};
  EXPECT_FALSE(MyHandAtLeast(hole, board, 0));  // before the flop: never
  board[1] = ParseCardText("AD");
  board[2] = ParseCardText("7C");
  board[3] = ParseCardText("2S");
  EXPECT_TRUE(MyHandAtLeast(hole, board, 0x3E7200));
  EXPECT_FALSE(MyHandAtLeast(hole, board, 0x3E7201));
  // Present codes are packed without gaps: a missing first hole card still
  // leaves five cards.
  hole[1] = 0;
  board[4] = ParseCardText("7D");
  EXPECT_TRUE(MyHandAtLeast(hole, board, 0x2E7200));
  EXPECT_FALSE(MyHandAtLeast(hole, board, 0x600000));
}

}  // namespace
}  // namespace ts
