/*
 * Reads one key of the "Debug" section from TS.ini in the given program folder.
 */
#include "overlay/debug_settings_win.h"

#include "services/registry_win.h"

namespace ts {

std::string ReadDebugSetting(const std::wstring& programFolder, const std::string& key) {
  return ReadIniString("Debug", key, programFolder + L"TS.ini");
}

}  // namespace ts
