#pragma once
// A window handle as portable code keeps it; the Win32 edge converts with
// platform/window_handle_win.h.
#include <cstdint>

namespace ts {

using WindowHandle = std::uintptr_t;

}  // namespace ts
