#pragma once
// The outs: cards that would improve the player's made hand, by category.
#include <cstdint>

#include "engine/engine_context.h"

namespace ts {

// The part of a score that says what the hand is made of, kickers left out.
int32_t MadeHandKey(int32_t score);
void CountOuts(EngineContext& ctx);

}  // namespace ts
