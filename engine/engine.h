#pragma once
#include <functional>

#include "engine/engine_view.h"
#include "engine/hole_tables.h"
#include "engine/seams.h"
#include "engine/table_model.h"

namespace ts {

struct EngineContext;

// The two branches of a refresh, plugged in by the program (and by tests):
// the pre-flop step runs at HandStage 1, the post-flop analysis at 2..4.
struct RefreshSteps {
  std::function<void(EngineContext&)> Preflop;
  std::function<void(EngineContext&)> Postflop;
};

// Everything one engine call works with: the program's one instance of each
// state struct, the view and the injected seams. Built once by the program.
struct EngineContext {
  TableModel& Model;
  Options& Opt;
  RefreshState& Refresh;
  EngineView& View;
  const HoleTables& Tables;
  Clock& Time;
  Yielder& Yield;
  RandomSource& Random;
  RefreshSteps Steps{};
  // The system's decimal separator, for the odds-against texts.
  char DecimalSeparator = '.';
};

// --- Refresh cycle and game state ----------------------------------------

// Sets both stamps to the current tick, so that nothing runs before the first
// request (start-up).
void InitRefreshState(EngineContext& ctx);
// The current tick widened to 64 bits. Needs a reading at least every 49 days;
// the 100 ms refresh timer gives one.
uint64_t WideTick(RefreshState& r, Clock& clock);
// Stamps a request; while a refresh runs also marks it pending.
void RequestRefresh(EngineContext& ctx);
// The 100 ms timer's work: runs RefreshStuff when no refresh runs and a request
// newer than the last one served waits.
void CheckRefresh(EngineContext& ctx);
// One refresh: game state, clearing the displays, outs, then the pre-flop or
// post-flop step. RefreshBusy is cleared on every way out.
void RefreshStuff(EngineContext& ctx);
// HandStage from the cards alone.
void RefreshGameState(TableModel& m);
// HandStage from the cards, then 0 when at most one player is left in the
// hand (SeatedCount and FoldedCount of the last refresh): a hand that is over
// gets no odds and no advice, whoever asks.
void RefreshHandStageOfTable(TableModel& m);
// Fold code of the current betting round from the board alone: 2..5.
int16_t GetBettingRound(const TableModel& m);

// --- Advice and pot odds --------------------------------------------------

void UpdatePotOdds(EngineContext& ctx);
void ComputeAdvice(EngineContext& ctx);

// --- Outs -----------------------------------------------------------------

// The part of a score that says what the hand is made of, kickers left out.
int32_t MadeHandKey(int32_t score);
void CountOuts(EngineContext& ctx);

}  // namespace ts
