#pragma once
#include <cstdint>

namespace ts {

// Tick counts are 32-bit milliseconds that wrap after about 49.7 days. Compare
// them only through their difference, which stays right across the wrap as
// long as the two ticks lie less than 24.8 days apart.
using Tick = uint32_t;

inline int32_t TickDiff(Tick later, Tick earlier) {
  return static_cast<int32_t>(later - earlier);
}
inline bool TickNewer(Tick a, Tick b) { return TickDiff(a, b) > 0; }

// How long ago `then` was at `now`: the unsigned difference, right across the wrap.
inline uint32_t TickAge(uint32_t now, uint32_t then) { return now - then; }

}  // namespace ts
