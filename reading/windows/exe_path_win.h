#pragma once
// The executable path of a process, by two roads: on Windows NT from the
// process's first module, on Windows 9x from the process snapshot. None of
// them raises: a failure gives "".
#include <cstdint>
#include <string>

#include "reading/windows/window_helpers.h"

namespace ts {

bool IsWindowsNT();
std::string GetEXEPathFromProcessID(uint32_t processId);
// The two roads, reachable on their own for tests.
std::string GetEXEPathByModules(uint32_t processId);
std::string GetEXEPathBySnapshot(uint32_t processId);
// The executable path of window `w`'s process, kept in `known`: looked up
// only when `known` is of another window or process. A window keeps its
// process for its life, and the lookup is slow (under Wine up to tens of
// milliseconds).
const std::string& KnownExePath(KnownProcess& known, WindowHandle w, uint32_t processId);

}  // namespace ts
