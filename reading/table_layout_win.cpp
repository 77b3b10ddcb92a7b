/*
 * Loads the table layout data file on Windows and builds its default path. LoadTableLayoutFile
 * reads the whole file into memory through a wide path and passes the bytes to
 * ParseTableLayoutFile. TableLayoutFilePath joins a folder with kTableLayoutFileName.
 */
#include "reading/table_layout_win.h"

#include <windows.h>

#include "platform/app_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts {

bool LoadTableLayoutFile(const std::wstring& path, TableLayoutSet& out, std::string& error) {
  // Clearing first means that a failed read leaves no entries from an earlier load in out.
  out.Texts.clear();
  const std::string name = Narrow1252(path);
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // Files larger than 1 << 24 bytes (16777216) count as unreadable, so the size cast to DWORD for
  // ReadFile cannot be truncated.
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > (1 << 24)) {
    error = name + ": cannot be read";
    return false;
  }
  std::string content(static_cast<size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  // An empty file skips ReadFile and is parsed as empty content.
  if (!content.empty() &&
      (!ReadFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &got, nullptr) ||
       got != content.size())) {
    error = name + ": cannot be read";
    return false;
  }
  return ParseTableLayoutFile(content, name, out, error);
}

std::wstring TableLayoutFilePath(const std::wstring& programFolder) {
  std::wstring folder = programFolder.empty() ? ProgramFolder() : programFolder;
  // The backslash is added only when it is missing, so "C:\app" and "C:\app\" give the same path.
  // An empty folder becomes "\".
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  const std::string_view name = kTableLayoutFileName;
  return folder + std::wstring(name.begin(), name.end());
}

}  // namespace ts
