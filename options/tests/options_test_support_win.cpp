/*
 * Gives the options utility's Windows tests private temporary folders, file helpers, the Startup
 * folder's path, shell links read and written through IShellLinkW and IPersistFile, and settings
 * put back after a case. The guard types work in pairs of constructor and destructor: the
 * constructor removes, moves or records the state and the destructor restores it. A case therefore
 * leaves the prefix as it found it, even when an assertion ends it early. Paths are kept narrow in
 * code page 1252 and widened only at each system call. ReadLink and WriteLink use
 * CoCreateInstance, so COM must already be initialised on the calling thread.
 */
#include "options_test_support_win.h"

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <chrono>

#include "options/com_ref_win.h"
#include "platform/app_win.h"
#include "platform/handles_win.h"
#include "platform/settings.h"
#include "platform/text1252_win.h"

namespace ts::options::test {

// The folder lies under the temporary folder in ts_options_tests and carries the process id, so
// parallel test processes do not collide. For example, name "program" in process 412 gives
// "...\ts_options_tests\program_412\". Leftovers from an earlier process with the same id are
// removed first.
TestFolder::TestFolder(const std::string& name) {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::string root = Narrow1252(temp) + "ts_options_tests\\";
  CreateDirectoryW(Widen1252(root).c_str(), nullptr);
  path_ = root + name + "_" + std::to_string(GetCurrentProcessId()) + "\\";
  // RemovePath takes the path without its trailing backslash.
  RemovePath(path_.substr(0, path_.size() - 1));
  CreateDirectoryW(Widen1252(path_).c_str(), nullptr);
}

TestFolder::~TestFolder() { RemovePath(path_.substr(0, path_.size() - 1)); }

bool WriteFileAt(const std::string& path, const std::string& contents, DWORD attributes) {
  // CREATE_ALWAYS replaces any existing file; the share mode 0 lets no one else open it meanwhile.
  UniqueFileHandle f(CreateFileW(Widen1252(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 attributes, nullptr));
  if (!f) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(f.Get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
  // True only when every byte was written.
  return ok && written == contents.size();
}

bool PlaceWatcher(const std::string& folder) {
  // Only the file's name matters; its contents are never run.
  return WriteFileAt(folder + "TS_Watcher.exe", "stands in for the tray watcher");
}

bool PathExists(const std::string& path) {
  return GetFileAttributesW(Widen1252(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Read-only, hidden and system flags are cleared first because DeleteFileW refuses a read-only
// file. A path that is already missing counts as success. Failures on children are not reported on
// their own; the final RemoveDirectoryW fails if anything remains.
bool RemovePath(const std::string& path) {
  const std::wstring wide = Widen1252(path);
  const DWORD attrs = GetFileAttributesW(wide.c_str());
  if (attrs == INVALID_FILE_ATTRIBUTES) return true;
  SetFileAttributesW(wide.c_str(), attrs & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY |
                                                                FILE_ATTRIBUTE_HIDDEN |
                                                                FILE_ATTRIBUTE_SYSTEM));
  if (!(attrs & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(wide.c_str()) != 0;
  WIN32_FIND_DATAW fd;
  if (UniqueFindHandle h{FindFirstFileW((wide + L"\\*").c_str(), &fd)}) {
    do {
      const std::wstring name = fd.cFileName;
      if (name != L"." && name != L"..") RemovePath(path + "\\" + Narrow1252(name));
    } while (FindNextFileW(h.Get(), &fd));
  }
  return RemoveDirectoryW(wide.c_str()) != 0;
}

std::string StartupFolderPath() {
  UniqueCoTaskString p;
  std::string path;
  // KF_FLAG_CREATE makes the shell create the folder when it is missing; the result stays "" on
  // failure.
  if (SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, p.Put()) == S_OK && p)
    path = Narrow1252(p.Get()) + "\\";
  return path;
}

std::string CurrentDriveRoot() {
  wchar_t cwd[MAX_PATH + 1] = {};
  GetCurrentDirectoryW(MAX_PATH, cwd);
  // The first three characters of the current folder: "C:\work" gives "C:\".
  return Narrow1252(cwd).substr(0, 3);
}

StartupLinkGuard::StartupLinkGuard() : path_(StartupFolderPath() + kLinkFile) { RemovePath(path_); }
StartupLinkGuard::~StartupLinkGuard() { RemovePath(path_); }

// The folder is renamed to a sibling ending in ".ts-away", after any old folder of that name has
// been removed so that the move can succeed. ok_ stays false when the folder is unknown or the
// move fails, and then the destructor does nothing.
StartupFolderAway::StartupFolderAway() {
  const std::string folder = StartupFolderPath();
  if (folder.empty()) return;
  folder_ = folder.substr(0, folder.size() - 1);
  away_ = folder_ + ".ts-away";
  RemovePath(away_);
  ok_ = MoveFileW(Widen1252(folder_).c_str(), Widen1252(away_).c_str()) != 0;
}

StartupFolderAway::~StartupFolderAway() {
  if (!ok_) return;
  // Whatever a faulty case may have made in its place goes first.
  RemovePath(folder_);
  MoveFileW(Widen1252(away_).c_str(), Widen1252(folder_).c_str());
}

// Returns nullopt only when the link cannot be created or loaded. A property whose read fails
// keeps its default (-1, 0xFFFF or ""), so a test can tell that it was not read.
std::optional<LinkProperties> ReadLink(const std::string& path) {
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.PutVoid())))
    return std::nullopt;
  ComRef<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid())) ||
      FAILED(file->Load(Widen1252(path).c_str(), STGM_READ)))
    return std::nullopt;
  LinkProperties p;
  wchar_t buf[1024];
  // SLGP_RAWPATH returns the path as stored, without expanding environment strings.
  if (SUCCEEDED(link->GetPath(buf, 1024, nullptr, SLGP_RAWPATH))) p.target = Narrow1252(buf);
  if (SUCCEEDED(link->GetWorkingDirectory(buf, 1024))) p.workingFolder = Narrow1252(buf);
  if (SUCCEEDED(link->GetIconLocation(buf, 1024, &p.iconIndex))) p.iconFile = Narrow1252(buf);
  if (SUCCEEDED(link->GetDescription(buf, 1024))) p.description = Narrow1252(buf);
  if (SUCCEEDED(link->GetArguments(buf, 1024))) p.arguments = Narrow1252(buf);
  link->GetShowCmd(&p.showCommand);
  link->GetHotkey(&p.hotKey);
  return p;
}

// Sets only the target and the description.
bool WriteLink(const std::string& path, const std::string& target, const std::string& description) {
  ComRef<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.PutVoid())))
    return false;
  link->SetPath(Widen1252(target).c_str());
  link->SetDescription(Widen1252(description).c_str());
  ComRef<IPersistFile> file;
  return SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.PutVoid())) &&
         SUCCEEDED(file->Save(Widen1252(path).c_str(), TRUE));
}

ULONGLONG WriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Widen1252(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  // The two 32-bit halves are combined so that write times compare as plain numbers.
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
         data.ftLastWriteTime.dwLowDateTime;
}

SettingsKept::SettingsKept(std::string app,
                           std::vector<std::pair<std::string, std::string>> sectionKeys)
    : app_(std::move(app)) {
  // A default that no stored value is expected to equal: getting it back means the key was absent.
  constexpr char kAbsent[] = "\x01<absent>";
  for (auto& [section, key] : sectionKeys) {
    const std::string v = GetSetting(app_, section, key, kAbsent);
    kept_.push_back({section, key, v, v != kAbsent});
  }
}

// Values that were absent are deleted, so a case's writes leave nothing behind.
SettingsKept::~SettingsKept() {
  for (const Kept& k : kept_) {
    if (k.present) SaveSetting(app_, k.section, k.key, k.value);
    else DeleteSetting(app_, k.section, k.key);
  }
}

std::string SettingOrNone(const std::string& app, const std::string& key) {
  // Always reads the "Settings" section.
  return GetSetting(app, "Settings", key, "<none>");
}

void Pump(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // Sleep(1) between DoEvents calls keeps the loop from spinning the processor.
  while (std::chrono::steady_clock::now() < end) {
    DoEvents();
    Sleep(1);
  }
}

}  // namespace ts::options::test
