#pragma once
// The one conversion between the portable window handle and HWND.
#include <windows.h>

#include "platform/window_handle.h"

namespace ts {

inline HWND ToHwnd(WindowHandle w) { return reinterpret_cast<HWND>(w); }
inline WindowHandle ToWindowHandle(HWND h) { return reinterpret_cast<WindowHandle>(h); }

}  // namespace ts
