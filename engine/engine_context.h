#pragma once
// The engine's state and seams as one engine call sees them. The program
// builds one EngineContext from its one instance of each state struct and
// passes it to every engine call; tests build their own.
#include <functional>

#include "engine/engine_view.h"
#include "engine/hole_tables.h"
#include "engine/options.h"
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

}  // namespace ts
