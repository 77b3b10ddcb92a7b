#pragma once
#include <cstdint>

#include "platform/ticks.h"

namespace ts {

// The interfaces of the engine's only ways to the outside world besides
// EngineView. The program passes the real ones (engine/system_seams.h: system
// tick count, the message pump, the program's one seeded generator); tests
// pass fakes so that time, re-entrancy and dealing are under their control.

// Millisecond tick count of the system (wraps after about 49.7 days).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Tick GetTickCount() = 0;
};

// Lets the message loop run once (DoEvents). Timer events of the overlay,
// the reading loop and even RequestRefresh may run inside this call.
class Yielder {
 public:
  virtual ~Yielder() = default;
  virtual void DoEvents() = 0;
};

// A uniform random number in [0, 1), single precision, from the program's one
// generator seeded at start-up.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float Rnd() = 0;
};

}  // namespace ts
