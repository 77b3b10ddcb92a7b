#include "engine/cards.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(Cards, EveryCodeSurvivesItsText) {
  for (int c = 1; c <= 52; ++c) EXPECT_EQ(ParseCardText(CardText(c)), c) << c;
}

TEST(Cards, ParseCardText) {
  struct Case { const char* text; int code; };
  // Only the suit letter may be lowercase. The rank must be an uppercase letter, a digit 2 to 9,
  // or 1 for the ace, and the text must be exactly two characters: TC is clubs' base 26 plus 10,
  // giving 36.
  const Case cases[] = {
      {"AS", 1}, {"As", 1}, {"aS", 0}, {"1S", 1}, {"0S", 0}, {"KH", 52},
      {"TC", 36}, {"2D", 15}, {"9h", 48}, {"QD", 25}, {"JC", 37},
      {"??", 0}, {"AX", 0}, {"A", 0}, {"", 0}, {"ASX", 0}, {"10S", 0},
      {"tS", 0}, {"kH", 0}, {" S", 0}, {"A ", 0}, {"\xC9S", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCardText(c.text), c.code) << '"' << c.text << '"';
}

TEST(Cards, SuitAndRankCoverTheirRangeAndNothingElse) {
  struct Case { int code, suit, rank; };
  // Codes outside 1..52 give suit and rank 0 instead of wrapping, so 53 and 65 are not read as the
  // cards of a further deck.
  const Case cases[] = {
      {1, 1, 1},   {13, 1, 13}, {14, 2, 1}, {26, 2, 13}, {27, 3, 1},
      {39, 3, 13}, {40, 4, 1},  {52, 4, 13}, {0, 0, 0},   {53, 0, 0},
      {-1, 0, 0},  {65, 0, 0},  {-13, 0, 0}, {32767, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardSuit(c.code), c.suit) << c.code;
    EXPECT_EQ(CardRank(c.code), c.rank) << c.code;
  }
}

TEST(Cards, CardText) {
  struct Case { int code; const char* text; };
  const Case cases[] = {{0, "??"}, {53, "??"}, {-1, "??"}, {10, "TS"}, {40, "AH"},
                        {1, "AS"}, {52, "KH"}, {15, "2D"}, {37, "JC"}};
  for (const auto& c : cases) EXPECT_EQ(CardText(c.code), c.text) << c.code;
}

TEST(Cards, RankTextAcceptsBothAces) {
  const char* expected[] = {"", "A", "2", "3", "4", "5", "6", "7", "8",
                            "9", "T", "J", "Q", "K", "A", ""};
  for (int r = 0; r <= 15; ++r) EXPECT_EQ(RankText(r), expected[r]) << r;
  EXPECT_EQ(RankText(-1), "");
}

}  // namespace
}  // namespace ts
