#include "engine/paced_yield.h"

namespace ts {

PacedYield::PacedYield(Clock& clock, Yielder& yield, Tick sliceMs)
    : clock_(clock), yield_(yield), slice_(sliceMs), sliceStart_(clock.GetTickCount()) {}

void PacedYield::Now() {
  yield_.DoEvents();
  // The slice starts after the yield: the time the message loop took is not
  // work of the loop's.
  sliceStart_ = clock_.GetTickCount();
}

bool PacedYield::IfDue() {
  if (TickAge(clock_.GetTickCount(), sliceStart_) < slice_) return false;
  Now();
  return true;
}

}  // namespace ts
