/*
 * Turns the table model's chances and amounts into pot-odds captions and an advice line on the
 * view. ComputeAdvice runs UpdatePotOdds first, because both advice helpers read the PotOddsRatio
 * it writes. It then picks the pre-flop or post-flop advice by hand stage and draws the data bar
 * with the text and the gauge value.
 */
#include "engine/advice.h"

#include <string>

#include "engine/hand.h"
#include "engine/refresh.h"
#include "platform/text1252.h"

namespace ts {

void UpdatePotOdds(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  EngineView& v = ctx.View;
  // Reset before the early return, so a call with nothing to call never leaves an earlier ratio
  // behind for ComputeAdvice.
  m.PotOddsRatio = 0;
  RefreshHandStageOfTable(m);
  // The check marker -2 is nothing to call.
  if (m.PotSize <= 0 || m.AmountToCall <= 0 || m.HandStage == 0) {
    v.SetCaption(EngineLabel::FavText, "");
    v.SetCaption(EngineLabel::PotOdds, "");
    return;
  }
  // The chance that matters: winning on the river, improving before it.
  const float c = m.HandStage == 4 ? m.WinOdds : m.DrawOutOdds;
  // o is the call's share of the pot after calling: calling 20 into 80 gives 20 / 100 = 0.2, so a
  // chance c of 0.3 gives a ratio of 1.5.
  const float o = static_cast<float>(static_cast<double>(m.AmountToCall) /
                                     (static_cast<double>(m.PotSize) + static_cast<double>(m.AmountToCall)));
  m.PotOddsRatio = c / o;
  // A band of 0.02 either side of o: with o at 0.2, c of 0.22 or more is Favorable, c above 0.18
  // is Even, anything lower is Not Good.
  if (c - 0.02f >= o) {
    v.SetCaption(EngineLabel::FavText, "Favorable");
    v.SetForeColor(EngineLabel::FavText, kColorGreen);
  } else if (c + 0.02f > o) {
    v.SetCaption(EngineLabel::FavText, "Even");
    v.SetForeColor(EngineLabel::FavText, kColorBlack);
  } else {
    v.SetCaption(EngineLabel::FavText, "Not Good");
    v.SetForeColor(EngineLabel::FavText, kColorRed);
  }
  v.SetCaption(EngineLabel::PotOdds, OddsAgainstText(o, 2, ctx.DecimalSeparator));
  v.SetCaption(EngineLabel::WinOddsAgainst, OddsAgainstText(c, 2, ctx.DecimalSeparator));
}

namespace {

std::string PreflopAdvice(const TableModel& m, double s, float r) {
  const bool facing = m.AmountToCall > 0;
  std::string bigBlindWeak = std::string("BB: ") + (facing ? "" : "Check or ") + "Fold";
  // AmountToCall of -2 marks a check, so only Check is offered then.
  std::string otherWeak = m.AmountToCall == -2 ? "Check" : "Check or Fold";
  std::string advice;
  if (s < 0.4) {
    if (m.IsSmallBlind) {
      advice = s < -0.5 ? "SB: Fold" : "SB: Call. Fold if raised.";
    } else if (m.IsBigBlind) {
      advice = bigBlindWeak;
    } else {
      advice = s < 0 ? otherWeak : "Call unraised only";
    }
    // Only when facing a bet does a ratio above 1.3 override any weak-hand advice, blinds
    // included.
    if (facing && r > 1.3f) advice = "Pot odds say Call";
  } else if (s < 0.8) {
    advice = (m.IsSmallBlind || m.IsBigBlind) ? "Call 1 raise" : "Raise or call 1 raise";
  } else if (s < 1.3) {
    advice = "Raise or call 1 raise";
  } else if (s < 1.5) {
    advice = "Raise and call re-raise";
  } else {
    advice = "Raise and re-Raise";
  }
  return advice;
}

std::string PostflopAdvice(const TableModel& m, double s, float r) {
  const bool facing = m.AmountToCall > 0;
  const bool river = m.HandStage == 4;
  std::string advice;
  if (s < 0) {
    advice = facing ? "Fold" : "Check or Fold";
    // The river needs a ratio of 1.5 to call, earlier streets 1.8: a ratio of 1.6 calls only on
    // the river.
    if (facing && r >= (river ? 1.5f : 1.8f)) advice = "Pot odds say Call";
  } else if (s < 0.5) {
    advice = "Check or call 1 small bet";
    if (facing) {
      if (r < 0.8f) {
        advice = "Pot odds say FOLD";
      } else if (r >= (river ? 1.4f : 1.7f)) {
        advice = "Pot odds say Call";
      }
    }
  } else if (s < 1) {
    advice = "Bet or call 1 small bet";
    if (facing && r < 0.6f) advice = "Pot odds say FOLD";
  } else if (s < 1.5) {
    advice = "Raise or call 1 Raise";
  } else if (s < 2) {
    advice = "Raise or Re-Raise";
  } else {
    advice = "YOU HAVE THE NUTS HAND!";
  }
  // Heads up a fair chance is not folded.
  if (m.SeatedCount - m.FoldedCount == 2 && m.WinOdds >= 0.35f && UCase(advice).find("FOLD") != std::string::npos)
    advice = "Check or call 1 small bet";
  return advice;
}

}  // namespace

void ComputeAdvice(EngineContext& ctx) {
  TableModel& m = ctx.Model;
  UpdatePotOdds(ctx);
  // Stage 0 stops after the pot-odds captions are cleared, so the data bar is not redrawn.
  if (m.HandStage == 0) return;
  const double s = m.AdviceScore;
  const float r = m.PotOddsRatio;
  // Stage 1 is pre-flop; every later stage takes the post-flop thresholds.
  const std::string advice = m.HandStage == 1 ? PreflopAdvice(m, s, r) : PostflopAdvice(m, s, r);
  // The small blind told to call gets a neutral needle.
  m.BarContent.AdviceGauge = (m.IsSmallBlind && s >= -0.5 && s < 0) ? 0 : s;
  m.BarContent.AdviceText = advice;
  ctx.View.DrawDataBar(m.BarContent);
}

}  // namespace ts
