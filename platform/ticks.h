#pragma once
#include <cstdint>

namespace ts {

// Tick counts are 32-bit milliseconds that wrap after about 49.7 days. Compare
// them only through their difference, which stays right across the wrap as
// long as the two ticks lie less than 24.8 days apart.
using Tick = uint32_t;

// Orders two stamps: positive when `later` is the newer one.
inline int32_t TickDiff(Tick later, Tick earlier) {
  return static_cast<int32_t>(later - earlier);
}
inline bool TickNewer(Tick a, Tick b) { return TickDiff(a, b) > 0; }

// The age of something stamped at `then`, measured at `now`: the unsigned
// difference, right for any age below 49.7 days. The one rule for "is this
// cache stale": a signed difference would take a stamp 25 days old for one
// from the future, and so keep a stale cache for ever.
inline uint32_t TickAge(Tick now, Tick then) { return now - then; }

}  // namespace ts
