/*
 * The pre-flop analysis works from the hole-card tables rather than simulation. RunPreflopStep
 * sets the opponent count, reads the odds, fills the chart and ranks the hand. It then turns the
 * odds into an advice score against a fair share, caps that score with the forced minimum and
 * hands it to ComputeAdvice. StartingHandValue also gives the strength that the post-flop
 * simulation folds opponents by.
 */
#include "engine/preflop.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/advice.h"
#include "engine/cards.h"
#include "engine/hand.h"
#include "engine/hole_tables.h"
#include "engine/postflop.h"
#include "engine/top_holdings.h"

namespace ts {
namespace {

// The ten and the face cards sit above their ranks, and the ace counts highest at 19; two through
// nine keep their rank.
int CardValue(int rank) {
  switch (rank) {
    case 1: return 19;
    case 13: return 16;
    case 12: return 15;
    case 11: return 14;
    case 10: return 12;
    default: return rank;
  }
}

}  // namespace

// Ace and king of one suit make 19 + 16, plus 5 for suited, plus 3 for a gap of 14 - 13 = 1, so
// 43. A pair of twos makes 2 + 2 + 20 = 24. The ace is low next to cards below the jack, so
// ace-two has a gap of 1.
int16_t StartingHandValue(CardCode card1, CardCode card2) {
  if (!IsCardCode(card1) || !IsCardCode(card2)) return 0;
  int r1 = CardRank(card1), r2 = CardRank(card2);
  int value = CardValue(r1) + CardValue(r2);
  if (r1 == r2) value += 20;
  if (CardSuit(card1) == CardSuit(card2)) value += 5;
  int gap;
  if (r1 == 1 && r2 >= 11)
    gap = 14 - r2;
  else if (r2 == 1 && r1 >= 11)
    gap = 14 - r1;
  else
    gap = std::abs(r1 - r2);
  if (gap == 1) value += 3;
  if (gap == 2) value += 2;
  if (gap == 3) value += 1;
  return static_cast<int16_t>(value);
}

// Picks a scrForce entry by position. A small blind that is also the dealer heads up takes the
// dealer's entry when it is lower; with the defaults 50 is not below 40, so 40 stands.
int ForcedMinimum(const TableModel& m, const Options& o) {
  if (!o.chkPreFlopCustom) return 0;
  const auto& f = o.scrForce;
  if (m.IsBigBlind) return f[1];
  if (m.IsSmallBlind) {
    if (m.MySeat == m.DealerSeat && m.OpponentCount == 1 && f[3] < f[0]) return f[3];
    return f[0];
  }
  if (m.MySeat == m.DealerSeat) return f[3];
  if (m.MySeatedIndex == 3) return f[2];
  return f[4];
}

// With the default level of -6, k is 1.05 + 0.15 = 1.2; in a middle position against three
// opponents, four players share it, about 0.3 each.
double PreflopFairShare(int adviceLevelPre, int positionPct, int opponents) {
  float k = 1.05f + 0.025f * static_cast<float>(-adviceLevelPre);
  if (positionPct <= 33)
    k += 0.1f;
  else if (positionPct == 100)
    k -= 0.18f;
  else if (positionPct >= 66)
    k -= 0.1f;
  if (opponents == 1) k -= 0.2f;
  const int players = opponents + 1;
  return players != 0 ? static_cast<double>(k) / players : 0.0;
}

double PreflopAdviceScore(float p, double f, float best, float worst) {
  const double pd = p, hi = best, lo = worst;
  if (p <= static_cast<float>(f)) return (f - lo) != 0 ? (pd - lo) / (f - lo) - 1.0 : 0.0;
  return (hi - f) != 0 ? 2.0 * (pd - f) / (hi - f) : 0.0;
}

// A positive minimum above the hand rank moves a score at or over the line to just under it;
// scores already under the line are kept.
double ApplyForcedMinimum(double score, int forced, float handRankPct, bool smallBlind) {
  const double foldLine = smallBlind ? -0.5 : 0.0;
  if (score >= foldLine && forced > 0 && static_cast<float>(forced) > handRankPct)
    return smallBlind ? -0.51 : -0.01;
  return score;
}

void FillHandOddsChart(EngineContext& ctx) {
  const TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  const CardCode c1 = m.HoleCards[1], c2 = m.HoleCards[2];
  if (!IsCardCode(c1) || !IsCardCode(c2)) return;
  const int r1 = CardRank(c1), r2 = CardRank(c2);
  const bool suited = CardSuit(c1) == CardSuit(c2);
  auto set = [&](int row, const std::string& text) { v.SetChartCaption(ChartColumn::Me, row, text); };
  if (r1 == r2) {
    set(1, "40%");
    set(2, "12%");
    set(5, "9%");
    set(6, "1%");
  } else {
    set(0, "44%");
    set(1, "22%");
    set(2, "4%");
    set(5, "2%");
  }
  set(4, suited ? "7%" : "2%");
  // Indexed by the higher rank first, with the ace as rank 1; a zero leaves the row to the <1%
  // fill below.
  const int straight = ctx.Tables.HoleStraightPct[std::max(r1, r2)][std::min(r1, r2)][suited ? 1 : 0];
  if (straight > 0) set(3, std::to_string(straight) + "%");
  for (int row = 0; row < kChartRows; ++row)
    if (v.ChartCaption(ChartColumn::Me, row).empty()) set(row, "<1%");
}

// The rank is one plus the unseen pairs with strictly better table odds, out of all such pairs
// plus the player's own. For example, 50 unseen cards give 1225 pairs and a total of 1226.
void PreflopHandRank(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  const int mode = ctx.Opt.HoleRankMode;
  const int opp = m.OpponentCount;
  const CardCode h1 = m.HoleCards[1], h2 = m.HoleCards[2];
  const float mine = HoleWinOdds(ctx.Tables, mode, h1, h2, opp) * 100.0f;

  std::vector<CardCode> unknown;
  for (CardCode c = 1; c <= 52; ++c)
    if (!m.KnownCards[c]) unknown.push_back(c);

  TopHandList top{};
  int32_t holdings = 0, rank = 1;
  for (size_t i = 0; i < unknown.size(); ++i)
    for (size_t j = i + 1; j < unknown.size(); ++j) {
      ++holdings;
      const float q = HoleWinOdds(ctx.Tables, mode, unknown[i], unknown[j], opp) * 100.0f;
      if (q > mine) ++rank;
      InsertHolding(top, unknown[i], unknown[j], q);
    }
  InsertOwnHand(top, h1, h2, mine);

  const int32_t total = holdings + 1;
  m.HandRankPct = HandRankPercent(rank, total);
  const std::string pct = HandRankPercentText(m.HandRankPct, ctx.DecimalSeparator);
  ctx.View.SetCaption(EngineLabel::MyRank, MyRankText(rank, total, pct));
  ctx.View.SetCaption(EngineLabel::HandRank, pct);
  ctx.View.DrawHandText("Hand Rank: " + pct);
  ctx.View.DrawTopHands(top);
}

void RunPreflopStep(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  const Options& o = ctx.Opt;
  EngineView& v = ctx.View;

  v.SetCaption(EngineLabel::DrawOutCaption, "Top hand on Flop");
  v.SetCaption(EngineLabel::PotOddsCaption, "Pot odds vs: top flop");
  v.SetMidBarPicture(0);

  // Only half of the players who folded so far are taken out.
  m.OpponentCount = static_cast<int16_t>(m.SeatedCount - 1 - m.FoldedCount / 2);
  const CardCode h1 = m.HoleCards[1], h2 = m.HoleCards[2];
  // The advice uses the chosen mode, while the captions show mode 2 as draw-out odds and mode 1 as
  // win odds.
  m.WinOdds = HoleWinOdds(ctx.Tables, o.HoleRankMode, h1, h2, m.OpponentCount);
  m.DrawOutOdds = HoleWinOdds(ctx.Tables, 2, h1, h2, m.OpponentCount);

  v.SetCaption(EngineLabel::DrawOut, PercentText(m.DrawOutOdds));
  const std::string river = PercentText(HoleWinOdds(ctx.Tables, 1, h1, h2, m.OpponentCount));
  v.SetCaption(EngineLabel::WinOdds, river);
  m.BarContent.WinOddsText = river;
  v.SetCaption(EngineLabel::WinOddsAgainst, OddsAgainstText(m.DrawOutOdds, 2, ctx.DecimalSeparator));

  FillHandOddsChart(ctx);
  PreflopHandRank(ctx);

  m.FairShare = PreflopFairShare(o.AdviceLevelPre, m.PositionPct, m.OpponentCount);

  if (m.OpponentCount < 1) return;
  // Win odds of 0 mean the hole cards could not be looked up (the same card
  // read twice, say): there is nothing to advise on.
  if (m.WinOdds == 0) return;

  // The extremes exist for modes 1..3 and 1..9 opponents only.
  const int mode = o.HoleRankMode;
  const int n = m.OpponentCount;
  const bool inTable = mode >= 1 && mode <= 3 && n <= 9;
  const float best = inTable ? ctx.Tables.HoleOddsMax[mode][n] / 100.0f : 0.0f;
  const float worst = inTable ? ctx.Tables.HoleOddsMin[mode][n] / 100.0f : 0.0f;
  m.AdviceScore = PreflopAdviceScore(m.WinOdds, m.FairShare, best, worst);
  // Reads HandRankPct, which PreflopHandRank has just written.
  m.AdviceScore =
      ApplyForcedMinimum(m.AdviceScore, ForcedMinimum(m, o), m.HandRankPct, m.IsSmallBlind);

  ComputeAdvice(ctx);
}

// The first step runs before the flop and the second is the post-flop analysis, whose report is
// dropped here.
RefreshSteps AnalysisSteps() {
  return {[](EngineContext& ctx) { RunPreflopStep(ctx); },
          [](EngineContext& ctx) { RunPostflopAnalysis(ctx); }};
}

}  // namespace ts
