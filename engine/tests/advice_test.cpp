/*
 * Tests pot odds and advice through EngineFixture, which gives a model, a context and a view that
 * records captions, colors and data-bar draws. Each case builds a fresh fixture, sets the stage,
 * pot, call and chances, runs UpdatePotOdds or ComputeAdvice, then reads the recorded texts and
 * the model. The cases pin the verdict and advice bands with worked pot-odds ratios, the Money
 * overflow case, the heads-up softening, the gauge values and a refresh with no hand.
 */
#include <gtest/gtest.h>

#include "engine/tests/recording_view.h"

namespace ts {
namespace {

using testing::EngineFixture;

// A hand at the given stage (1 pre-flop .. 4 river) with six dealt in.
void Stage(TableModel& m, int stage) {
  m.HoleCards = {0, 1, 2};
  m.BoardCards = {0, 0, 0, 0, 0, 0};
  const CardCode board[] = {10, 11, 12, 20, 30};
  // Stage 1 leaves the board empty; stage 2 deals 3 cards, 3 deals 4 and 4 deals 5.
  const int count = stage == 1 ? 0 : stage + 1;
  for (int i = 0; i < count; ++i) m.BoardCards[i + 1] = board[i];
  // Six seated and none folded keeps the hand from reading as heads up; HeadsUpSoftening overrides
  // both counts.
  m.SeatedCount = 6;
  m.FoldedCount = 0;
}

// Truncates toward zero after scaling, so the amounts here are whole units.
Money Amount(double units) { return static_cast<Money>(units * kMoneyScale); }

TEST(PotOdds, Verdicts) {
  struct Case { float c; const char* verdict; uint32_t color; };
  // Pot 100 and call 20 make the call 20/120 of the total pot, about 0.167; chance 0.20 gives a
  // ratio of 1.2, 0.17 about 1.02 and 0.14 about 0.84.
  const Case cases[] = {{0.20f, "Favorable", kColorGreen}, {0.17f, "Even", kColorBlack}, {0.14f, "Not Good", kColorRed}};
  for (const auto& c : cases) {
    EngineFixture f;
    Stage(f.Model, 4);
    f.Model.PotSize = Amount(100);
    f.Model.AmountToCall = Amount(20);
    f.Model.WinOdds = c.c;
    f.Model.DrawOutOdds = 0.99f;  // the river looks at the win odds
    UpdatePotOdds(f.Ctx);
    EXPECT_EQ(f.View.Text(EngineLabel::FavText), c.verdict);
    EXPECT_EQ(f.View.ForeColor[EngineLabel::FavText], c.color);
    // The pot of 100 against the call of 20, whatever the chance.
    EXPECT_EQ(f.View.Text(EngineLabel::PotOdds), "5:1");
    EXPECT_FLOAT_EQ(f.Model.PotOddsRatio, c.c / (20.0f / 120.0f));
  }
  // Before the river the chance that matters is the draw-out chance.
  EngineFixture f;
  Stage(f.Model, 2);
  f.Model.PotSize = Amount(100);
  f.Model.AmountToCall = Amount(20);
  f.Model.WinOdds = 0.9f;
  f.Model.DrawOutOdds = 0.1f;
  // The draw-out chance 0.1 gives 9:1 against, with no fraction for the comma separator to show;
  // over the call share 0.167 it makes a ratio of 0.6.
  f.Ctx.DecimalSeparator = ',';
  UpdatePotOdds(f.Ctx);
  EXPECT_EQ(f.View.Text(EngineLabel::FavText), "Not Good");
  EXPECT_EQ(f.View.Text(EngineLabel::WinOddsAgainst), "9:1");
}

// The largest pot the readers give, with a bet to call, still gives odds
// (the sum is not taken in Money, where it would overflow).
TEST(PotOdds, LargestPotStaysDefined) {
  EngineFixture f;
  Stage(f.Model, 4);
  f.Model.PotSize = std::numeric_limits<Money>::max();
  f.Model.AmountToCall = Amount(20);
  f.Model.WinOdds = 0.5f;
  UpdatePotOdds(f.Ctx);
  EXPECT_EQ(f.View.Text(EngineLabel::FavText), "Favorable");
  EXPECT_GT(f.Model.PotOddsRatio, 0);
}

TEST(PotOdds, NothingToCallEmptiesTheVerdict) {
  // Both "nothing read" (0) and "may check" (-2) count as nothing to call; the preset captions and
  // ratio show that the step clears them.
  for (Money call : {Money{0}, Money{-2}}) {
    EngineFixture f;
    Stage(f.Model, 3);
    f.Model.PotSize = Amount(100);
    f.Model.AmountToCall = call;
    f.Model.PotOddsRatio = 3;
    f.View.Caption[EngineLabel::FavText] = "Even";
    f.View.Caption[EngineLabel::PotOdds] = "5:1";
    UpdatePotOdds(f.Ctx);
    EXPECT_EQ(f.Model.PotOddsRatio, 0);
    EXPECT_EQ(f.View.Text(EngineLabel::FavText), "");
    EXPECT_EQ(f.View.Text(EngineLabel::PotOdds), "");
  }
}

struct AdviceCase {
  int stage;
  double score;
  bool sb, bb;
  double call;     // amount to call: > 0 a bet, 0 nothing, -2 may check
  double pot;      // with call > 0 gives the ratio r = c / (call / (pot + call))
  float chance;    // WinOdds on the river, DrawOutOdds before
  const char* advice;
};

std::string Advise(const AdviceCase& c, double* gauge = nullptr) {
  EngineFixture f;
  Stage(f.Model, c.stage);
  f.Model.AdviceScore = c.score;
  f.Model.IsSmallBlind = c.sb;
  f.Model.IsBigBlind = c.bb;
  // -2 passes through unscaled, since Amount(-2) would multiply it by kMoneyScale.
  f.Model.AmountToCall = c.call == -2 ? -2 : Amount(c.call);
  f.Model.PotSize = Amount(c.pot);
  // Both chances get the same value, so a case holds whichever one the stage makes ComputeAdvice
  // read.
  f.Model.WinOdds = f.Model.DrawOutOdds = c.chance;
  ComputeAdvice(f.Ctx);
  if (gauge) *gauge = f.Model.BarContent.AdviceGauge;
  EXPECT_FALSE(f.View.DataBarDraws.empty());
  return f.Model.BarContent.AdviceText;
}

// The small blind gets the same call advice at -0.3 and 0.1 and folds at -0.6 unless the ratio is
// 1.5. A check option turns even -0.7 into Check, and from 0.4 up the pot odds no longer change
// the advice.
TEST(Advice, PreflopBands) {
  // pot 80 and call 20: o = 0.2, so chance 0.3 gives r = 1.5, chance 0.2 r = 1.
  const AdviceCase cases[] = {
      {1, -0.2, false, false, 0, 0, 0, "Check or Fold"},
      {1, -0.2, false, false, -2, 0, 0, "Check"},
      {1, -0.7, false, false, -2, 0, 0, "Check"},
      {1, 0.2, false, false, 0, 0, 0, "Call unraised only"},
      {1, 0.3, false, true, 0, 0, 0, "BB: Check or Fold"},
      {1, 0.3, false, true, 20, 80, 0.2f, "BB: Fold"},
      {1, 0.3, false, true, 20, 80, 0.3f, "Pot odds say Call"},
      {1, -0.3, true, false, 0, 0, 0, "SB: Call. Fold if raised."},
      {1, 0.1, true, false, 0, 0, 0, "SB: Call. Fold if raised."},
      {1, -0.6, true, false, 0, 0, 0, "SB: Fold"},
      {1, -0.6, true, false, 20, 80, 0.3f, "Pot odds say Call"},
      {1, 0.5, true, false, 0, 0, 0, "Call 1 raise"},
      {1, 0.5, false, true, 0, 0, 0, "Call 1 raise"},
      {1, 0.5, false, false, 0, 0, 0, "Raise or call 1 raise"},
      {1, 0.5, false, false, 20, 80, 0.9f, "Raise or call 1 raise"},  // no override from 0.4 up
      {1, 0.4, false, false, 0, 0, 0, "Raise or call 1 raise"},
      {1, 1.0, true, false, 0, 0, 0, "Raise or call 1 raise"},
      {1, 1.3, false, false, 0, 0, 0, "Raise and call re-raise"},
      {1, 1.5, false, true, 0, 0, 0, "Raise and re-Raise"},
  };
  for (const auto& c : cases) EXPECT_EQ(Advise(c), c.advice) << c.score << " sb " << c.sb << " bb " << c.bb << " call " << c.call;
}

TEST(Advice, PostflopBands) {
  // pot 80, call 20: o = 0.2; chance 0.35 gives r = 1.75, 0.36 r = 1.8,
  // 0.3 r = 1.5, 0.28 r = 1.4, 0.15 r = 0.75, 0.11 r = 0.55.
  const AdviceCase cases[] = {
      {3, -0.4, false, false, 20, 80, 0.35f, "Fold"},
      {4, -0.4, false, false, 20, 80, 0.35f, "Pot odds say Call"},
      {3, -0.4, false, false, 20, 80, 0.36f, "Pot odds say Call"},
      {2, -0.1, false, false, 0, 0, 0, "Check or Fold"},
      {2, 0.2, false, false, 0, 0, 0, "Check or call 1 small bet"},
      {2, 0.2, false, false, 20, 80, 0.15f, "Pot odds say FOLD"},
      {4, 0.2, false, false, 20, 80, 0.28f, "Pot odds say Call"},
      {3, 0.2, false, false, 20, 80, 0.28f, "Check or call 1 small bet"},
      {2, 0.7, false, false, 0, 0, 0, "Bet or call 1 small bet"},
      {2, 0.7, false, false, 20, 80, 0.11f, "Pot odds say FOLD"},
      {2, 1.2, false, false, 20, 80, 0.01f, "Raise or call 1 Raise"},
      {2, 1.7, false, false, 0, 0, 0, "Raise or Re-Raise"},
      {4, 2.0, false, false, 0, 0, 0, "YOU HAVE THE NUTS HAND!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Advise(c), c.advice) << c.stage << " " << c.score << " " << c.chance;
}

// Four seated with two folded leaves two players. After the flop, win odds 0.40 lift a -0.1 score
// to a call whether or not a bet of 20 is faced, while 0.30 leaves it folding. Call 20 into a pot
// of 1000 with draw-out odds 0.01 gives a ratio of about 0.51.
TEST(Advice, HeadsUpSoftening) {
  struct Case { int stage; float win; double score; double call; const char* advice; };
  const Case cases[] = {
      {3, 0.40f, -0.1, 0, "Check or call 1 small bet"},
      {3, 0.40f, -0.1, 20, "Check or call 1 small bet"},
      {3, 0.30f, -0.1, 0, "Check or Fold"},
      {3, 0.30f, -0.1, 20, "Fold"},
      {1, 0.40f, -0.1, 0, "Check or Fold"},  // not before the flop
  };
  for (const auto& c : cases) {
    EngineFixture f;
    Stage(f.Model, c.stage);
    f.Model.SeatedCount = 4;
    f.Model.FoldedCount = 2;
    f.Model.WinOdds = c.win;
    f.Model.DrawOutOdds = 0.01f;
    f.Model.AdviceScore = c.score;
    f.Model.PotSize = Amount(1000);
    f.Model.AmountToCall = Amount(c.call);
    ComputeAdvice(f.Ctx);
    EXPECT_EQ(f.Model.BarContent.AdviceText, c.advice) << c.stage << " " << c.win;
  }
}

// The small blind's -0.3, which gets a call, draws the needle at 0, while its -0.6 and every other
// seat's score draw as they stand.
TEST(Advice, Gauge) {
  double gauge = 9;
  Advise({1, -0.3, true, false, 0, 0, 0, ""}, &gauge);
  EXPECT_EQ(gauge, 0);
  Advise({1, -0.6, true, false, 0, 0, 0, ""}, &gauge);
  EXPECT_EQ(gauge, -0.6);
  Advise({1, -0.3, false, false, 0, 0, 0, ""}, &gauge);
  EXPECT_EQ(gauge, -0.3);
  Advise({3, 1.25, false, false, 0, 0, 0, ""}, &gauge);
  EXPECT_EQ(gauge, 1.25);
}

// With no hole cards the stage reads 0, the bar's advice and gauge stay as they were and nothing
// is drawn, yet FavText is still written.
TEST(Advice, NoHandLeavesTheBarAlone) {
  EngineFixture f;
  f.Model.HoleCards = {0, 0, 0};
  f.Model.BarContent.AdviceText = "old";
  f.Model.BarContent.AdviceGauge = 0.7;
  f.Model.AdviceScore = 1.8;
  ComputeAdvice(f.Ctx);
  EXPECT_EQ(f.Model.HandStage, 0);
  EXPECT_EQ(f.Model.BarContent.AdviceText, "old");
  EXPECT_EQ(f.Model.BarContent.AdviceGauge, 0.7);
  EXPECT_TRUE(f.View.DataBarDraws.empty());
  EXPECT_EQ(f.View.Text(EngineLabel::FavText), "");  // the pot-odds step still ran
  EXPECT_TRUE(f.View.Caption.count(EngineLabel::FavText));
}

}  // namespace
}  // namespace ts
