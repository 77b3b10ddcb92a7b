#pragma once
// The watcher's scan of the desktop: every top-level window that room
// identification recognises as a table of a known room.
#include <windows.h>

#include <vector>

#include "reading/identify/identify.h"
#include "reading/identify/identify_win.h"
#include "reading/reading_context.h"
#include "watcher/startup.h"

namespace ts {

// Identification as the watcher runs it: its own reading context (the
// identification state and the window code's state) and its own environment
// over that context's windows (watcher mode: only rooms 96 and 70 are
// resized). The watcher's app object owns it.
struct TableScan {
  ReadingContext ctx;
  Win32IdentifyEnv env{ctx.Windows, true};
  std::vector<FoundTable> found;  // filled by one enumeration
};

// Enumerates the top-level windows and returns the tables in enumeration
// order (FoundWindows and FoundTables with each table's name).
std::vector<FoundTable> ScanTopLevelWindows(TableScan& scan);

// Examines one top-level window; lParam is the TableScan. Always TRUE.
BOOL CALLBACK EnumTableWindowsProc(HWND h, LPARAM lParam);

}  // namespace ts
