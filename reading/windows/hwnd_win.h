#pragma once
// The small Win32 queries that the window helpers and the client finders
// share: a window's class name and its window and client
// rectangles. None of them raises; a failure gives "" or false.
#include <windows.h>

#include <string>

#include "platform/window_handle_win.h"
#include "reading/windows/window_helpers.h"

namespace ts::hwnd {

std::string ClassOf(HWND h);
bool ReadRect(HWND h, WindowRect& out);
bool ReadClientRect(HWND h, WindowRect& out);

}  // namespace ts::hwnd
