#pragma once
// The engine's odds in one include: the pre-flop step, the post-flop analysis
// and the top-holdings list. Prefer the header of what a file uses; this
// gathers them.
#include "engine/best_hand.h"
#include "engine/postflop.h"
#include "engine/preflop.h"
#include "engine/top_holdings.h"
