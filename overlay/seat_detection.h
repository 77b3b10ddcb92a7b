#pragma once
// What the attach's seat detection gives besides the seat count and layout it
// writes into the reading context's Room, and the seam tests put their own
// detection in through.
#include <functional>
#include <string>

#include "reading/windows/window_helpers.h"

namespace ts {

// The status texts that replace the pot and call readings.
struct SeatDetection {
  std::string PotOverrideText;
  std::string CallOverrideText;
};
// The seat detection of a freshly identified table (info, override text);
// tests put their own in place of the real detection.
using DetectSeatsFn = std::function<SeatDetection(WindowInfo& info, const std::string& text)>;
// Keeps the seat count that room identification put into the Room.
inline SeatDetection KeepIdentifiedSeats(WindowInfo&, const std::string&) { return {}; }

}  // namespace ts
