#pragma once
// The post-flop analysis: exhaustive hand rank, Monte Carlo showdown with
// fold-depth pruning, chart, win and draw-out odds, advice score.
#include <array>
#include <cstdint>

#include "engine/best_hand.h"
#include "engine/cards.h"
#include "engine/engine_context.h"

namespace ts {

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
// then once per slice of work (engine/paced_yield.h); a pending request ends the rounds after at least ten, and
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

}  // namespace ts
