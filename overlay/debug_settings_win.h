#pragma once
// The debug settings beside the program: section "Debug" of its "TS.ini",
// read by the start-up (UseDebug) and by the reading loop's debug requests.
#include <string>

namespace ts {

// ReadIniString of section "Debug" in the program folder's "TS.ini" (the
// folder with its trailing backslash); "" when missing.
std::string ReadDebugSetting(const std::wstring& programFolder, const std::string& key);

}  // namespace ts
