#pragma once
// The pre-flop step: starting-hand strength, the hand-odds chart, hand rank,
// fair share and advice score with the forced minimum hands. The program
// plugs RunPreflopStep and RunPostflopAnalysis into RefreshSteps
// (AnalysisSteps).
#include <cstdint>

#include "engine/cards.h"
#include "engine/engine_context.h"

namespace ts {

// Integer strength of a starting hand (ace-ace 58, ace-king suited 43,
// seven-two offsuit 9); 0 unless both codes lie in 1..52. The simulation uses
// it to guess which hands the players who folded before the flop held.
int16_t StartingHandValue(CardCode card1, CardCode card2);

// The player's column of the hand-odds chart before the flop: fixed chances
// per category, the straight from HoleStraightPct. The caller empties the
// column first; rows left empty read "<1%".
void FillHandOddsChart(EngineContext& ctx);

// HandRankPct among every two-card holding the unknown cards allow, the top
// 25 holdings, and their displays.
void PreflopHandRank(EngineContext& ctx);

// The pieces of the pre-flop advice score. FairShare for the playing style
// (-10 tight .. 10 loose), the position and the opponents expected to play.
double PreflopFairShare(int adviceLevelPre, int positionPct, int opponents);
// The score from win odds p, fair share f and the table's best and worst
// win odds for the mode and opponent count: -1 (worst) .. 0 (fair) .. 2
// (best); 0 when the divisor of its band is 0.
double PreflopAdviceScore(float p, double f, float best, float worst);
// The slider value of the forced minimum hand for the player's seat; 0 when
// the option is off.
int ForcedMinimum(const TableModel& m, const Options& o);
// A score at or above the fold line (-0.5 small blind, 0 else) is pulled just
// under it when the forced minimum is above the hand's rank percentage.
double ApplyForcedMinimum(double score, int forced, float handRankPct, bool smallBlind);

// The refresh's branch at HandStage 1: odds from the starting-hand tables,
// chart, hand rank, fair share, advice score (with the forced minimum hands)
// and ComputeAdvice.
void RunPreflopStep(EngineContext& ctx);

// The two branches for RefreshStuff, as the program plugs them in.
RefreshSteps AnalysisSteps();

}  // namespace ts
