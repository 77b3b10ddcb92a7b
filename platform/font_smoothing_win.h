#pragma once
// The desktop's font smoothing setting, which decides whether some clients'
// texts can be read at all.
#include <cstdint>

namespace ts {

// 0 font smoothing off or unreadable, 1 standard smoothing, 2 ClearType.
int16_t GetFontSmoothingType();

}  // namespace ts
