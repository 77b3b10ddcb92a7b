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
  char buf[1024];
  const DWORD n = GetModuleFileNameExA(p.Get(), first, buf, 1023);
  return n ? std::string(buf, n) : std::string();
}

std::string GetEXEPathBySnapshot(uint32_t processId) {
  ToolhelpSnapshot snap;
  return ExePathFromSnapshot(snap, processId);
}

std::string GetEXEPathFromProcessID(uint32_t processId) {
  return IsWindowsNT() ? GetEXEPathByModules(processId) : GetEXEPathBySnapshot(processId);
}

}  // namespace ts
