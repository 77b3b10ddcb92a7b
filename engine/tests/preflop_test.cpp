#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/analysis.h"
#include "engine/hole_tables.h"
#include "engine/tests/analysis_fixture.h"

namespace ts {
namespace {

using testing::CardList;
using testing::Deal;
using testing::EngineFixture;

CardCode C(const char* text) { return ParseCardText(text); }

TEST(StartingHandValue, Examples) {
  struct Case { const char* a; const char* b; int value; };
  const Case cases[] = {
      {"AS", "AH", 58}, {"KS", "KD", 52}, {"AS", "KS", 43}, {"KS", "AS", 43},
      {"AS", "KD", 38}, {"AS", "TD", 31}, {"2S", "2D", 24}, {"3C", "2C", 13},
      {"7S", "2D", 9},  {"AS", "2D", 24}, {"AS", "QD", 36}, {"AS", "JD", 34},
      {"9H", "7H", 23}, {"JH", "7D", 21},
  };
  for (const auto& c : cases) EXPECT_EQ(StartingHandValue(C(c.a), C(c.b)), c.value) << c.a << c.b;
  for (CardCode bad : {0, 53, -1}) {
    EXPECT_EQ(StartingHandValue(bad, C("AS")), 0);
    EXPECT_EQ(StartingHandValue(C("AS"), bad), 0);
  }
}

TEST(HandOddsChart, PlayerColumn) {
  struct Case { const char* hole; std::array<const char*, 8> rows; };
  const Case cases[] = {
      {"AS KS", {"44%", "22%", "4%", "3%", "7%", "2%", "<1%", "<1%"}},
      {"AS AH", {"<1%", "40%", "12%", "1%", "2%", "9%", "1%", "<1%"}},
      {"8D 7S", {"44%", "22%", "4%", "9%", "2%", "2%", "<1%", "<1%"}},
      {"7S 8D", {"44%", "22%", "4%", "9%", "2%", "2%", "<1%", "<1%"}},
      // Nothing in the table for the straight: "<1%".
      {"KS 2D", {"44%", "22%", "4%", "<1%", "2%", "2%", "<1%", "<1%"}},
  };
  for (const auto& c : cases) {
    EngineFixture f;
    f.Tables.HoleStraightPct[13][1][1] = 3;
    f.Tables.HoleStraightPct[1][1][0] = 1;
    f.Tables.HoleStraightPct[8][7][0] = 9;
    Deal(f.Model, c.hole, "");
    FillHandOddsChart(f.Ctx);
    for (int row = 0; row < kChartRows; ++row)
      EXPECT_EQ(f.View.Row(ChartColumn::Me, row), c.rows[row]) << c.hole << " row " << row;
  }
}

TEST(HandOddsChart, RowsItDoesNotWriteKeepTheirCaption) {
  EngineFixture f;
  Deal(f.Model, "AS KD", "");
  f.View.SetChartCaption(ChartColumn::Me, 7, "x");
  f.View.SetChartCaption(ChartColumn::Me, 0, "y");
  FillHandOddsChart(f.Ctx);
  EXPECT_EQ(f.View.Row(ChartColumn::Me, 7), "x");
  EXPECT_EQ(f.View.Row(ChartColumn::Me, 0), "44%");
}

TEST(PreflopScore, FairShare) {
  struct Case { int level, position, opponents; double share; };
  const Case cases[] = {
      {-6, 100, 1, 0.41},  // button heads up: 1.2 - 0.18 - 0.2 = 0.82, halved
      {10, 50, 3, 0.2},    // loosest, middle position: 0.8 / 4
      {-6, 20, 4, 0.26},   // early: 1.3 / 5
      {-10, 66, 2, 1.2 / 3},
      {0, 65, 5, 1.05 / 6},
      {0, 34, 1, 0.85 / 2},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(PreflopFairShare(c.level, c.position, c.opponents), c.share, 1e-6)
        << c.level << " " << c.position << " " << c.opponents;
  EXPECT_EQ(PreflopFairShare(0, 50, -1), 0.0);  // no divisor, no share
}

TEST(PreflopScore, Bands) {
  const float best = 0.8549f, worst = 0.3535f;
  struct Case { float p; double f; double score; };
  const Case cases[] = {
      {best, 0.41, 2.0},
      {worst, 0.41, -1.0},
      {0.41f, 0.41, 0.0},
      {0.6f, 0.41, 2.0 * (0.6 - 0.41) / (0.8549 - 0.41)},
      {0.38f, 0.41, (0.38 - 0.3535) / (0.41 - 0.3535) - 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(PreflopAdviceScore(c.p, c.f, best, worst), c.score, 1e-5) << c.p;
  // Zero divisors score 0 instead of dividing.
  EXPECT_EQ(PreflopAdviceScore(0.5f, 0.5, 0.8f, 0.5f), 0.0);
  EXPECT_EQ(PreflopAdviceScore(0.9f, 0.5f, 0.5f, 0.2f), 0.0);
}

TEST(PreflopScore, ForcedMinimumPullsUnderTheFoldLine) {
  struct Case { double score; int forced; float rank; bool sb; double result; };
  const Case cases[] = {
      {0.3, 70, 69.9f, false, -0.01},
      {0.3, 70, 69.9f, true, -0.51},
      {0.3, 70, 70.0f, false, 0.3},
      {-0.2, 70, 10.0f, false, -0.2},  // already a fold: never raised
      {-0.4, 70, 10.0f, true, -0.51},  // the small blind's line is -0.5
      {-0.6, 70, 10.0f, true, -0.6},
      {1.5, 0, 10.0f, false, 1.5},     // option off
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplyForcedMinimum(c.score, c.forced, c.rank, c.sb), c.result) << c.score;
}

TEST(PreflopScore, ForcedMinimumSliderBySeat) {
  struct Case { bool bb, sb; int mySeat, seatedIndex, opponents; std::array<int16_t, 5> force; int q; };
  const std::array<int16_t, 5> def{40, 92, 85, 50, 70};
  const Case cases[] = {
      {true, false, 3, 2, 4, def, 92},
      {false, true, 2, 1, 4, def, 40},
      // The small blind on the button heads up takes the lower of the two.
      {false, true, 1, 1, 1, {60, 92, 85, 50, 70}, 50},
      {false, true, 1, 1, 2, {60, 92, 85, 50, 70}, 60},
      {false, true, 1, 1, 1, {40, 92, 85, 50, 70}, 40},
      {false, false, 1, 5, 4, def, 50},  // the button
      {false, false, 4, 3, 4, def, 85},
      {false, false, 5, 4, 4, def, 70},
  };
  for (const auto& c : cases) {
    TableModel m;
    Options o;
    o.chkPreFlopCustom = true;
    o.scrForce = c.force;
    m.IsBigBlind = c.bb;
    m.IsSmallBlind = c.sb;
    m.MySeat = static_cast<int16_t>(c.mySeat);
    m.DealerSeat = 1;
    m.MySeatedIndex = static_cast<int16_t>(c.seatedIndex);
    m.OpponentCount = static_cast<int16_t>(c.opponents);
    EXPECT_EQ(ForcedMinimum(m, o), c.q) << c.mySeat << " " << c.seatedIndex;
    o.chkPreFlopCustom = false;
    EXPECT_EQ(ForcedMinimum(m, o), 0);
  }
}

TEST(TopHoldings, EqualHoldingsStayInOrderAndTheOwnHandGoesAbove) {
  TopHandList list{};
  InsertHolding(list, 1, 2, 50);
  InsertHolding(list, 3, 4, 50);
  InsertHolding(list, 5, 6, 60);
  InsertOwnHand(list, 7, 8, 50);
  EXPECT_EQ(list[1].Card1, 5);
  EXPECT_EQ(list[2].Card1, 7);
  EXPECT_EQ(list[3].Card1, 1);
  EXPECT_EQ(list[4].Card1, 3);
  EXPECT_EQ(list[5].Strength, 0);
}

TEST(TopHoldings, AFullListKeepsTheBest25) {
  TopHandList list{};
  for (int i = 1; i <= 30; ++i) InsertHolding(list, static_cast<CardCode>(i), 0, static_cast<float>(i % 7 + 1));
  for (int i = 1; i < 25; ++i) EXPECT_GE(list[i].Strength, list[i + 1].Strength);
  EXPECT_EQ(list[1].Strength, 7);
  EXPECT_EQ(list[26].Strength, 0);  // never used
  // A hand weaker than entry 25 stays out, the player's own hand too.
  const TopHandEntry last = list[25];
  InsertHolding(list, 40, 41, last.Strength);
  InsertOwnHand(list, 42, 43, last.Strength - 1);
  EXPECT_EQ(list[25].Card1, last.Card1);
  InsertOwnHand(list, 44, 45, last.Strength);  // equal: goes above its equals
  EXPECT_NE(list[25].Card1, 44);
}

TEST(TopHoldings, RankPercentAndTexts) {
  struct Case { int rank, total; const char* text; };
  const Case cases[] = {
      {1, 1226, "100"}, {426, 1226, "65.3"}, {2, 3, "66.7"}, {1226, 1226, "0.1"},
      {16, 16, "6.2"},   // 6.25: halves to even
      {14, 16, "18.8"},  // 18.75
  };
  for (const auto& c : cases)
    EXPECT_EQ(HandRankPercentText(HandRankPercent(c.rank, c.total), '.'), c.text) << c.rank;
  EXPECT_EQ(HandRankPercentText(65.3f, ','), "65,3");
  EXPECT_EQ(MyRankText(426, 1226, "65.3"), "426\r\n/ 1226\r\n(65.3%)");
}

// Tables whose win odds follow the starting-hand value: 30 + value - 5 n
// percent (at least 1) against n opponents on the river, 5 more on the flop.
// Aces are the
// best hand; three-two, four-two, five-two and six-two offsuit (value 8)
// share the worst.
void FillTables(HoleTables& t) {
  for (int hi = 1; hi <= 13; ++hi)
    for (int lo = 1; lo <= hi; ++lo)
      for (int s = 0; s <= (hi == lo ? 0 : 1); ++s) {
        const int v = StartingHandValue(static_cast<CardCode>(hi), static_cast<CardCode>(lo + (s ? 0 : 13)));
        for (const char* mode : {"R", "F"}) {
          std::string line = std::to_string(lo) + "," + std::to_string(hi) + "," + std::to_string(s);
          for (int n = 1; n <= 9; ++n)
            line += "," + std::to_string(std::max(1, 30 + v - 5 * n) + (mode[0] == 'F' ? 5 : 0));
          AddHoleOdds(t, mode, line);
        }
      }
}

struct Preflop : EngineFixture {
  explicit Preflop(const std::string& hole, int seated = 2, int folded = 0) {
    FillTables(Tables);
    Deal(Model, hole, "", seated, folded);
    Opt.HoleRankMode = 1;
  }
};

TEST(PreflopStep, OpponentsOddsAndDisplays) {
  Preflop t("AS KD", 10, 4);
  RunPreflopStep(t.Ctx);
  EXPECT_EQ(t.Model.OpponentCount, 7);  // 10 - 1 - 4 / 2
  // Ace-king offsuit is worth 38: 33% on the river, 38% on the flop.
  EXPECT_FLOAT_EQ(t.Model.WinOdds, 0.33f);
  EXPECT_FLOAT_EQ(t.Model.DrawOutOdds, 0.38f);
  EXPECT_EQ(t.View.Text(EngineLabel::DrawOutCaption), "Top hand on Flop");
  EXPECT_EQ(t.View.Text(EngineLabel::PotOddsCaption), "Pot odds vs: top flop");
  EXPECT_EQ(t.View.MidBarPicture, 0);
  EXPECT_EQ(t.View.Text(EngineLabel::DrawOut), "38%");
  EXPECT_EQ(t.View.Text(EngineLabel::WinOdds), "33%");
  EXPECT_EQ(t.Model.BarContent.WinOddsText, "33%");
  EXPECT_EQ(t.View.Text(EngineLabel::WinOddsAgainst), OddsAgainstText(0.38f, 2, '.'));
  EXPECT_EQ(t.View.Row(ChartColumn::Me, 0), "44%");
  EXPECT_FALSE(t.View.DataBarDraws.empty());  // the advice was given
}

TEST(PreflopStep, ScoreAtTheTableExtremes) {
  struct Case { const char* hole; double score; };
  const Case cases[] = {{"AS AH", 2.0}, {"3C 2D", -1.0}};
  for (const auto& c : cases) {
    Preflop t(c.hole, 4);
    RunPreflopStep(t.Ctx);
    EXPECT_NEAR(t.Model.AdviceScore, c.score, 1e-6) << c.hole;
  }
}

TEST(PreflopStep, CardsThatCannotBeLookedUpGiveNoAdvice) {
  Preflop t("AS AS", 4);
  t.Model.AdviceScore = 0.7;
  RunPreflopStep(t.Ctx);
  EXPECT_EQ(t.Model.WinOdds, 0.0f);
  EXPECT_EQ(t.Model.AdviceScore, 0.7);
  EXPECT_TRUE(t.View.DataBarDraws.empty());
  EXPECT_EQ(t.Model.BarContent.AdviceText, "");
}

// A hand with advice and a needle, then a hand whose cards cannot be looked
// up: the refresh leaves no needle of the earlier hand beside the empty advice.
TEST(PreflopStep, ARefreshWithoutAdviceLeavesNoNeedle) {
  Preflop t("AS KD", 4);
  t.Model.SeatCount = 4;
  t.Model.DealerSeat = 4;
  for (int s = 1; s <= 4; ++s) t.Model.SeatState[s] = kSeatInHand;
  t.Ctx.Steps = AnalysisSteps();
  RefreshStuff(t.Ctx);
  ASSERT_FALSE(t.Model.BarContent.AdviceText.empty());
  ASSERT_NE(t.Model.BarContent.AdviceGauge, kNoGauge);
  t.Model.HoleCards[2] = t.Model.HoleCards[1];  // one card read twice
  t.View.DataBarDraws.clear();
  RefreshStuff(t.Ctx);
  EXPECT_EQ(t.Model.WinOdds, 0.0f);
  EXPECT_EQ(t.Model.BarContent.AdviceText, "");
  EXPECT_EQ(t.Model.BarContent.AdviceGauge, kNoGauge);
  ASSERT_FALSE(t.View.DataBarDraws.empty());
  EXPECT_EQ(t.View.DataBarDraws.back().AdviceGauge, kNoGauge);
}

TEST(PreflopStep, NoOpponentExpectedGivesNoAdvice) {
  Preflop t("AS KD", 1);  // only the player dealt in: OpponentCount 0
  t.Model.AdviceScore = 0.7;
  RunPreflopStep(t.Ctx);
  EXPECT_EQ(t.Model.OpponentCount, 0);
  EXPECT_EQ(t.Model.AdviceScore, 0.7);
  EXPECT_TRUE(t.View.DataBarDraws.empty());
}

TEST(PreflopStep, ForcedMinimumFoldsAWeakButFairHand) {
  // Nine-eight suited on the button beats the fair share against one
  // opponent on these tables, but ranks below a forced minimum of 90.
  Preflop t("9H 8H", 2);
  t.Model.PositionPct = 100;
  RunPreflopStep(t.Ctx);
  ASSERT_GT(t.Model.AdviceScore, 0.0);
  t.Opt.chkPreFlopCustom = true;
  t.Opt.scrForce = {90, 90, 90, 90, 90};
  RunPreflopStep(t.Ctx);
  EXPECT_LT(t.Model.HandRankPct, 90.0f);
  EXPECT_EQ(t.Model.AdviceScore, -0.01);
}

TEST(PreflopHandRank, AllHoldingsOfTheUnknownCards) {
  Preflop t("AS AH");
  t.Model.OpponentCount = 1;
  PreflopHandRank(t.Ctx);
  // 50 unknown cards: 1225 holdings and his own hand. The other pair of aces
  // ties him and does not count against him; his hand is listed above it.
  EXPECT_EQ(t.View.Text(EngineLabel::MyRank), "1\r\n/ 1226\r\n(100%)");
  EXPECT_EQ(t.View.Text(EngineLabel::HandRank), "100");
  ASSERT_EQ(t.View.HandTexts.size(), 1u);
  EXPECT_EQ(t.View.HandTexts[0], "Hand Rank: 100");
  const TopHandList& top = t.View.TopHands;
  EXPECT_EQ(top[1].Card1, C("AS"));
  EXPECT_EQ(top[2].Card1, C("AD"));
  EXPECT_EQ(top[2].Card2, C("AC"));
  EXPECT_EQ(top[1].Strength, top[2].Strength);
  for (int i = 1; i < 25; ++i) EXPECT_GE(top[i].Strength, top[i + 1].Strength);
  EXPECT_GT(top[25].Strength, 0.0f);

  // Three-two offsuit ties the 34 offsuit three-twos (7), four-twos,
  // five-twos and six-twos (9 each) left in the deck; all other 1191
  // holdings are better.
  Preflop w("3C 2D");
  w.Model.OpponentCount = 1;
  PreflopHandRank(w.Ctx);
  EXPECT_EQ(w.View.Text(EngineLabel::MyRank), "1192\r\n/ 1226\r\n(2.9%)");
  EXPECT_FLOAT_EQ(w.Model.HandRankPct, 2.9f);
}

}  // namespace
}  // namespace ts
