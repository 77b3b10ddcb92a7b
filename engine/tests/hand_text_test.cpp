/*
 * Tests the hand-score helpers, where a score keeps six hex digits in its low 24 bits, category
 * first and ranks after. The helpers read, write and name those digits, name starting hands, and
 * write a win chance as odds against. The fixture loads language table 0, and the expectations
 * quote its texts.
 */
#include <gtest/gtest.h>

#include "engine/hand.h"
#include "services/language.h"

namespace ts {
namespace {

class HandTexts : public ::testing::Test {
 protected:
  void SetUp() override { LoadLanguage(texts, 0); }
  LanguageTable texts;
};

// Digit 1 is the most significant of the six: 0x6D2000 reads 6, 13, 2, 0, and positions outside
// 1..6 give -1.
TEST_F(HandTexts, ScoreDigits) {
  EXPECT_EQ(GetScoreDigit(0x6D2000, 1), 6);
  EXPECT_EQ(GetScoreDigit(0x6D2000, 2), 13);
  EXPECT_EQ(GetScoreDigit(0x6D2000, 3), 2);
  EXPECT_EQ(GetScoreDigit(0x6D2000, 4), 0);
  EXPECT_EQ(GetScoreDigit(0x6D2000, 0), -1);
  EXPECT_EQ(GetScoreDigit(0x6D2000, 7), -1);
  EXPECT_EQ(GetScoreDigit(0x7E9876AB, 6), 0xB);  // only the low 24 bits count
  EXPECT_EQ(GetScoreDigit(0x7E9876AB, 1), 0x9);

  EXPECT_EQ(SetScoreDigit(0x100000, 2, 1), 0x1E0000);  // the ace is written as 14
  // Values outside 0..15 and positions outside 1..6 give -1 instead of a score.
  EXPECT_EQ(SetScoreDigit(0x100000, 2, 16), -1);
  EXPECT_EQ(SetScoreDigit(0x100000, 2, -1), -1);
  EXPECT_EQ(SetScoreDigit(0x100000, 0, 5), -1);
  EXPECT_EQ(SetScoreDigit(0x100000, 7, 5), -1);
  EXPECT_EQ(SetScoreDigit(0x1E0000, 6, 15), 0x1E000F);
  // Writing also drops everything above bit 24: 0x12345678 with digit 1 set to 0 keeps only
  // 0x045678.
  EXPECT_EQ(SetScoreDigit(0x12345678, 1, 0), 0x045678);
}

TEST_F(HandTexts, RankNames) {
  EXPECT_EQ(RankName(texts, 1, false), "Ace");
  EXPECT_EQ(RankName(texts, 14, false), "Ace");
  EXPECT_EQ(RankName(texts, 14, true), "A");
  EXPECT_EQ(RankName(texts, 13, false), "King");
  EXPECT_EQ(RankName(texts, 10, true), "T");
  EXPECT_EQ(RankName(texts, 6, false), "Six");
  EXPECT_EQ(RankName(texts, 2, false), "Two");
  EXPECT_EQ(RankName(texts, 2, true), "2");
  EXPECT_EQ(RankName(texts, 0, false), "");
  EXPECT_EQ(RankName(texts, 15, true), "");
  // Here the position counts from the first rank digit. Position 1 of 0x6D2000 names the 13, King,
  // not the category 6, and position 2 names the 2.
  EXPECT_EQ(ScoreDigitRankName(texts, 0x6D2000, 1, false), "King");
  EXPECT_EQ(ScoreDigitRankName(texts, 0x6D2000, 2, true), "2");
}

TEST_F(HandTexts, HandScoreText) {
  struct Case { int32_t score; const char* text; };
  // A rank digit of 0 or F gives only the category name, the royal flush has its own text, and
  // categories above 8 give an empty string.
  const Case cases[] = {
      {0x8E0000, "Royal Flush"},
      {0x8D0000, "Straight flush to the K"},
      {0x850000, "Straight flush to the 5"},
      {0x7D7000, "4 of a kind (Kings)"},
      {0x767000, "4 of a kind (Sixes)"},
      {0x6D2000, "Full house (Ks full of 2s)"},
      {0x66E000, "Full house (6s full of As)"},
      {0x5E9876, "Flush (Ace high)"},
      {0x4E0000, "Straight to the Ace"},
      {0x3DC800, "3 Kings"},
      {0x36E200, "3 Sixes"},
      {0x2E6300, "2 pair (As and 6s)"},
      {0x1C5430, "Pair of Queens"},
      {0x16E000, "Pair of Sixes"},
      {0x0E9753, "Ace high"},
      {0, "High card"},
      {0x3FFFFF, "Trips"},  // a capped drawing bonus
      {0x8F0000, "Straight flush"},
      {0x7F0000, "4 of a kind"},
      {0x600000, "Full house"},
      {0x500000, "Flush"},
      {0x400000, "Straight"},
      {0x200000, "2 pair"},
      {0x100000, "Pair"},
      {0x900000, ""},
      {0xF00000, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HandScoreText(texts, c.score), c.text) << std::hex << c.score;
}

// Puts the two cards in slots 1 and 2, the layout FillHandSuitsRanks reads, so suits and ranks are
// set before the hand is named.
HandCards TwoCards(const char* a, const char* b) {
  HandCards h;
  h.Cards[1].Card = ParseCardText(a);
  h.Cards[2].Card = ParseCardText(b);
  FillHandSuitsRanks(h, 2);
  return h;
}

TEST_F(HandTexts, StartingHandName) {
  // Names put the higher rank first and count the ace high, whatever order the cards come in: 2C
  // AC is A-2 Suited.
  struct Case { const char *a, *b, *name; };
  const Case cases[] = {
      {"6S", "6D", "Pocket Sixes"}, {"AS", "AH", "Pocket Aces"}, {"2C", "AC", "A-2 Suited"},
      {"KD", "AH", "A-K Offsuit"},  {"9S", "TD", "T-9 Offsuit"}, {"TH", "9H", "T-9 Suited"},
      {"2C", "2D", "Pocket Twos"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartingHandName(texts, TwoCards(c.a, c.b)), c.name) << c.a << c.b;
}

TEST_F(HandTexts, OddsAgainstText) {
  // p is the chance of winning, and the text shows (1 - p) / p against 1. So 0.3 gives 0.7 / 0.3 =
  // 2.33 with two decimals and 2 with none, and trailing zeros are dropped (0.4 gives 1.5). A p of
  // 0 or less reads 0%, a tiny p reads <1%, and 1 or more reads 0:1.
  struct Case { double p; int decimals; const char* text; };
  const Case cases[] = {
      {0, 2, "0%"},       {-0.5, 2, "0%"},    {0.0005, 2, "<1%"},  {1, 2, "0:1"},
      {1.5, 2, "0:1"},    {0.5, 2, "1:1"},    {0.2, 2, "4:1"},     {0.3, 2, "2.33:1"},
      {0.03, 2, "32:1"},  {0.01, 0, "99:1"},  {0.01, 2, "99:1"},   {0.01, 5, "99:1"},
      {0.4, 2, "1.5:1"},  {0.25, 0, "3:1"},  {0.3, 0, "2:1"},     {0.001, 2, "999:1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OddsAgainstText(c.p, c.decimals), c.text) << c.p << " " << c.decimals;
  // The separator is the system's.
  EXPECT_EQ(OddsAgainstText(0.3, 2, ','), "2,33:1");
  EXPECT_EQ(OddsAgainstText(0.5, 2, ','), "1:1");
}

TEST(FillHandSuitsRanks, StopsAtTheFirstGapAndNeverPassesSeven) {
  HandCards h;
  // Slot 2 stays empty, so filling stops after slot 1: the count is 1, and slot 3 keeps rank 0
  // although it holds a card.
  h.Cards[1].Card = 12;
  h.Cards[3].Card = 30;
  EXPECT_TRUE(FillHandSuitsRanks(h, 3));
  EXPECT_EQ(h.Count, 1);
  EXPECT_EQ(h.Cards[1].Suit, 1);
  EXPECT_EQ(h.Cards[1].Rank, 12);
  EXPECT_EQ(h.Cards[3].Rank, 0);

  HandCards empty;
  EXPECT_FALSE(FillHandSuitsRanks(empty, 7));
  EXPECT_EQ(empty.Count, 0);

  HandCards full;
  for (int i = 1; i <= 7; ++i) full.Cards[i].Card = static_cast<CardCode>(i * 7);
  EXPECT_TRUE(FillHandSuitsRanks(full, 9));  // a count above seven stops at seven
  EXPECT_EQ(full.Count, 7);
  EXPECT_EQ(full.Cards[7].Suit, 4);
  EXPECT_EQ(full.Cards[7].Rank, 10);

  HandCards negative;
  negative.Cards[1].Card = -3;
  EXPECT_FALSE(FillHandSuitsRanks(negative, 7));
}

}  // namespace
}  // namespace ts
