#pragma once
// Pot odds and the advice text from the advice score.
#include "engine/engine_context.h"

namespace ts {

void UpdatePotOdds(EngineContext& ctx);
void ComputeAdvice(EngineContext& ctx);

}  // namespace ts
