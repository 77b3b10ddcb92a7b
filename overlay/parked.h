#pragma once
// Where the overlay puts what it takes out of sight: controls and panels are
// moved far to the right instead of hidden, so that their state (and, for
// the satellites, their window) stays as it was.
#include <cstdint>

namespace ts {

// The left edge, in overlay pixels, of something parked; anything at or
// beyond it is out of sight.
inline constexpr int32_t kParkedLeft = 10000;

}  // namespace ts
