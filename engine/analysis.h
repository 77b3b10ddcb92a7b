#pragma once
// The engine's odds: the pre-flop step (starting-hand tables, hand rank, the
// hand-odds chart, advice score) and the post-flop analysis (exhaustive hand
// rank, Monte Carlo showdown with fold-depth pruning, chart, win and draw-out
// odds, advice score). Both are the branches a refresh takes; the program
// plugs RunPreflopStep and RunPostflopAnalysis into RefreshSteps.
#include <array>
#include <cstdint>
#include <string>

#include "engine/best_hand.h"
#include "engine/engine.h"

namespace ts {

// --- Starting hands and the pre-flop step ---------------------------------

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

// --- Post-flop analysis -----------------------------------------------------

// The post-flop advice score from the win odds and the fair share: p / f - 1
// up to the fair share, then up to 2 when every round was won; 0 when the
// divisor of its band is 0.
double PostflopAdviceScore(float p, double f);

// What one run of the post-flop analysis did, for tests and the benchmark.
struct PostflopReport {
  int32_t Holdings = 0;     // holdings of the exhaustive rank
  int32_t Rounds = 0;       // simulated rounds completed
  int64_t ScorerCalls = 0;  // ScoreHand calls made by the run
  bool Finished = false;    // false when a shutdown ended it during a yield
};

// The refresh's branch at HandStage 2..4. Yields once before the rounds and
// once per round; a pending request ends the rounds after at least ten, and
// a shutdown seen after any yield ends the run without writing anything more.
PostflopReport RunPostflopAnalysis(EngineContext& ctx);

// TopPossibleHand and ComputeHandCategoryFlags over the table model: the
// flags go to CategoryPossible. Returns the best possible opponent hand.
int32_t UpdateCategoryPossible(TableModel& m);

// One card drawn uniformly from the cards of a deck not yet dealt (dealt[c]
// false), marked dealt; remaining is the number of such cards and goes down
// by one. 0 when no card is left. The showdown display deals from its own
// deck this way; the simulation uses a faster deck with the same draw.
CardCode DealRandomCard(std::array<bool, 53>& dealt, int16_t& remaining, RandomSource& random);
// The model's simulation deck (SimDeckDealt, SimDeckRemaining).
CardCode DealRandomCard(TableModel& m, RandomSource& random);

// Which of the remaining cards a draw takes: an integer uniform in
// 1..remaining from one random number in [0, 1), never past the end.
int DrawPosition(float rnd, int remaining);

// The two branches for RefreshStuff, as the program plugs them in.
RefreshSteps AnalysisSteps();

// --- Top-holdings list ------------------------------------------------------

// A holding that beats entry 25 goes in below the entries of equal strength.
void InsertHolding(TopHandList& list, CardCode c1, CardCode c2, float strength);
// The player's own hand goes in above the entries of equal strength, when it
// is at least as strong as entry 25.
void InsertOwnHand(TopHandList& list, CardCode c1, CardCode c2, float strength);

// HandRankPct for a rank among total hands: share not better than the
// player's, in percent rounded to one decimal (halves to even).
float HandRankPercent(int32_t rank, int32_t total);
// The percentage as the windows show it: "65.3", "100".
std::string HandRankPercentText(float pct, char decimalSeparator);
// The three lines of the top-hands window: rank, "/ total", "(pct%)".
std::string MyRankText(int32_t rank, int32_t total, const std::string& pctText);

// Rounds to a whole number, halves to the even number.
int32_t RoundHalfEven(double v);

// A chance in whole percent, halves to even: "37%".
std::string PercentText(float p);

}  // namespace ts
