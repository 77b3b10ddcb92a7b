#include "options/shortcuts_win.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "options/com_ref_win.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts::options {
namespace {

// A listing that yields only these is no normal file.
constexpr DWORD kNotNormal = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Leaves the process's error mode as it was.
class QuietErrorMode {
 public:
  QuietErrorMode() : old_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~QuietErrorMode() { SetErrorMode(old_); }
  QuietErrorMode(const QuietErrorMode&) = delete;
  QuietErrorMode& operator=(const QuietErrorMode&) = delete;

 private:
  UINT old_;
};

const KNOWNFOLDERID* KnownFolderOf(int32_t index) {
  switch (index) {
    case kFolderDesktop: return &FOLDERID_Desktop;
    case kFolderPrograms: return &FOLDERID_Programs;
    case kFolderStartMenu: return &FOLDERID_StartMenu;
    case kFolderStartUp: return &FOLDERID_Startup;
  }
  return nullptr;
}

bool SaveShortcut(const std::wstring& linkPath, const std::string& name, const std::wstring& targetPath,
                  const std::string& hotKey, const std::wstring& iconLocation,
                  const std::wstring& workingFolder, int16_t windowStyle) {
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.PutVoid())))
    return false;
  link->SetShowCmd(windowStyle);
  link->SetHotkey(ParseHotKey(hotKey));
  link->SetPath(targetPath.c_str());
  link->SetIconLocation(iconLocation.c_str(), 0);
  link->SetDescription(Widen1252(name).c_str());
  link->SetWorkingDirectory(workingFolder.c_str());
  ComRef<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  return SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
}

}  // namespace

std::wstring GetSpecialFolder(int32_t index) {
  const KNOWNFOLDERID* id = KnownFolderOf(index);
  if (!id) return {};
  UniqueCoTaskString path;
  // The path may be filled in even when the shell reports a failure (Wine
  // does so for a folder that is missing): only the result counts.
  if (SHGetKnownFolderPath(*id, KF_FLAG_DEFAULT, nullptr, path.Put()) != S_OK || !path.Get())
    return {};
  return path.Get();
}

bool FolderExists(const std::wstring& path) {
  if (path.empty()) return false;
  const DWORD attrs = GetFileAttributesW(path.c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) { return FolderExists(Widen1252(path)); }

bool FileExists(const std::wstring& path) {
  if (path.empty()) return false;
  const std::wstring pattern = path.back() == L'\\' ? path + L"*" : path;
  QuietErrorMode quiet;
  WIN32_FIND_DATAW fd;
  UniqueFindHandle find(FindFirstFileW(pattern.c_str(), &fd));
  if (!find) return false;
  do {
    if ((fd.dwFileAttributes & kNotNormal) == 0) return true;
  } while (FindNextFileW(find.Get(), &fd));
  return false;
}

bool FileExists(const std::string& path) { return FileExists(Widen1252(path)); }

bool CreateShortcut(int32_t index, const std::string& name, const std::wstring& targetPath,
                    const std::string& hotKey, const std::wstring& iconLocation,
                    const std::wstring& workingFolder, const std::string& subfolder,
                    int16_t windowStyle) {
  std::wstring folder = GetSpecialFolder(index);
  // Without its folder the link would land at the root of the current drive.
  if (folder.empty()) return false;
  if (!subfolder.empty()) {
    folder += L"\\" + Widen1252(subfolder);
    // A folder that is already there stays as it is; a failure shows in the save.
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryW(folder.c_str(), nullptr);
  }
  return SaveShortcut(folder + L"\\" + Widen1252(name) + L".lnk", name, targetPath, hotKey, iconLocation,
                      workingFolder, windowStyle);
}

}  // namespace ts::options
