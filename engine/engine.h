#pragma once
// The engine's core in one include: the context, the refresh cycle, advice
// and outs. Prefer the header of what a file uses; this gathers them.
#include "engine/advice.h"
#include "engine/engine_context.h"
#include "engine/outs.h"
#include "engine/refresh.h"
