// Stands in for the update program "tsk.exe" in the tests: leaves a marker
// file named after its own executable ("tsk.exe.ran") beside itself, holding
// the command line it was given, and ends.
#include <windows.h>

#include "platform/handles_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 2 - 8);
  if (n == 0) return 1;
  lstrcatW(path, L".ran");
  ts::UniqueFileHandle f(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!f) return 1;
  const wchar_t* cmd = GetCommandLineW();
  DWORD written = 0;
  WriteFile(f.Get(), cmd, static_cast<DWORD>(lstrlenW(cmd) * sizeof(wchar_t)), &written, nullptr);
  return 0;
}
