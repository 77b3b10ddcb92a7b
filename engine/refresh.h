#pragma once
// The refresh cycle: requests stamped with a wide tick, the 100 ms check that
// serves them, and one refresh (game state, displays, outs, then the pre-flop
// or post-flop branch).
#include <cstdint>

#include "engine/engine_context.h"

namespace ts {

// Sets both stamps to the current tick, so that nothing runs before the first
// request (start-up).
void InitRefreshState(EngineContext& ctx);
// The current tick widened to 64 bits. Needs a reading at least every 49 days;
// the 100 ms refresh timer gives one.
uint64_t WideTick(RefreshState& r, Clock& clock);
// Whether a request newer than the last one served waits to be served.
inline bool RefreshWaiting(const RefreshState& r) { return r.RefreshRequestTick > r.RefreshServedTick; }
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

}  // namespace ts
