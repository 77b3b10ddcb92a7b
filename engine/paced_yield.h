#pragma once
#include "engine/seams.h"

namespace ts {

// The work a long loop does between two looks at the message queue.
inline constexpr Tick kYieldSliceMs = 2;

// Lets the message loop run once per slice of work instead of once per round
// of a long loop. A round of the simulations takes microseconds, while under
// Wine one look at even an empty queue is a round trip to the server (tens of
// microseconds): yielding every round spent most of a run in the yield. Per
// slice, the windows stay as responsive, and whatever a yield lets in (a newer
// refresh request, a detach, the end of the program) is seen within a slice.
class PacedYield {
 public:
  PacedYield(Clock& clock, Yielder& yield, Tick sliceMs = kYieldSliceMs);
  // Yields now and starts a new slice.
  void Now();
  // Yields when the slice is used up; true when it did.
  bool IfDue();

 private:
  Clock& clock_;
  Yielder& yield_;
  Tick slice_;
  Tick sliceStart_;
};

}  // namespace ts
