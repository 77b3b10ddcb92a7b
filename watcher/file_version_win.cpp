/*
 * Reads an executable's fixed file version words and turns them into version text and then a key;
 * an unreadable version gives "" for both.
 */
#include "watcher/file_version_win.h"

#include "features/update_win.h"
#include "watcher/version_key.h"

namespace ts {

std::string GetFileVersionText(const std::wstring& path) {
  uint32_t ms = 0, ls = 0;
  if (!ReadFileVersionWords(path, ms, ls)) return "";
  return VersionTextFromWords(ms, ls);
}

std::string GetFileVersionKey(const std::wstring& path) { return VersionKeyFromText(GetFileVersionText(path)); }

}  // namespace ts
