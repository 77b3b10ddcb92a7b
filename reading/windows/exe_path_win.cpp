#include "reading/windows/exe_path_win.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
// The snapshot's ANSI entry: the program file as the code page stores it.
#undef PROCESSENTRY32
#undef Process32First
#undef Process32Next

#include <cstring>

#include "platform/handles_win.h"
#include "platform/text1252_win.h"
#include "reading/windows/window_helpers.h"

namespace ts {

bool IsWindowsNT() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL ok = GetVersionExA(&v);
#pragma GCC diagnostic pop
  return ok && v.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

namespace {

UniqueProcess OpenProcessForQuery(uint32_t processId) {
  return UniqueProcess(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
}

HMODULE GetFirstModuleHandle(uint32_t processId) {
  UniqueProcess p = OpenProcessForQuery(processId);
  if (!p) return nullptr;
  HMODULE first = nullptr;
  DWORD needed = 0;
  if (!EnumProcessModules(p.Get(), &first, sizeof first, &needed)) first = nullptr;
  return first;
}

class ToolhelpSnapshot : public ProcessSnapshot {
 public:
  ToolhelpSnapshot() : h_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {}
  bool Valid() const override { return static_cast<bool>(h_); }
  bool First(SnapshotProcess& e) override { return Take(Process32First(h_.Get(), Entry()), e); }
  bool Next(SnapshotProcess& e) override { return Take(Process32Next(h_.Get(), Entry()), e); }

 private:
  PROCESSENTRY32* Entry() {
    entry_ = {};
    entry_.dwSize = sizeof entry_;
    return &entry_;
  }
  bool Take(BOOL ok, SnapshotProcess& e) {
    if (!ok) return false;
    e.processId = entry_.th32ProcessID;
    static_assert(sizeof e.exeFile == sizeof entry_.szExeFile);
    memcpy(e.exeFile, entry_.szExeFile, sizeof e.exeFile);
    return true;
  }
  UniqueFileHandle h_;
  PROCESSENTRY32 entry_{};
};

}  // namespace

std::string GetEXEPathByModules(uint32_t processId) {
  if (processId == 0) return "";
  UniqueProcess p = OpenProcessForQuery(processId);
  if (!p) return "";
  HMODULE first = GetFirstModuleHandle(processId);
  // Read wide: a folder name outside the ANSI code page would come back as
  // "?" and could no longer be expanded or matched.
  wchar_t buf[1024];
  const DWORD n = GetModuleFileNameExW(p.Get(), first, buf, 1023);
  if (n == 0) return "";
  std::wstring path(buf, n);
  // A program started by its 8.3 path: its long form is taken here, while
  // the names are still the file system's own.
  if (path.find(L'~') != std::wstring::npos) {
    const DWORD m = GetLongPathNameW(path.c_str(), buf, 1023);
    if (m > 0 && m < 1023) path.assign(buf, m);
  }
  return Narrow1252(path);
}

std::string GetEXEPathBySnapshot(uint32_t processId) {
  ToolhelpSnapshot snap;
  return ExePathFromSnapshot(snap, processId);
}

std::string GetEXEPathFromProcessID(uint32_t processId) {
  return IsWindowsNT() ? GetEXEPathByModules(processId) : GetEXEPathBySnapshot(processId);
}

const std::string& KnownExePath(KnownProcess& known, WindowHandle w, uint32_t processId) {
  if (known.Window != w || known.ProcessId != processId)
    known = {w, processId, GetEXEPathFromProcessID(processId)};
  return known.ExePath;
}

}  // namespace ts
