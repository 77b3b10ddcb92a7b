#pragma once
// The small Win32 queries that the window helpers and the client finders
// share: handle conversions, a window's class name and its window and client
// rectangles. None of them raises; a failure gives "" or false.
#include <windows.h>

#include <string>

#include "reading/windows/window_helpers.h"

namespace ts::hwnd {

inline HWND H(WindowHandle w) { return reinterpret_cast<HWND>(w); }
inline WindowHandle W(HWND h) { return reinterpret_cast<WindowHandle>(h); }

std::string ClassOf(HWND h);
bool ReadRect(HWND h, WindowRect& out);
bool ReadClientRect(HWND h, WindowRect& out);

}  // namespace ts::hwnd
