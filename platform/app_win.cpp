#include "platform/app_win.h"

#include <windows.h>

#include <cstdlib>
#include <vector>


namespace ts {
namespace {
std::function<void(int)>& EndHook() {
  static std::function<void(int)> hook;
  return hook;
}
}  // namespace

std::wstring ProgramFolder() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) break;
    buf.resize(buf.size() * 2);
  }
  const std::wstring path = buf.data();
  const size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) return {};
  // "C:\prog.exe" lives in "C:\"; elsewhere the folder has no trailing "\".
  return path.substr(0, slash == 2 ? 3 : slash);
}

void DoEvents() {
  // HIWORD: the kinds of message in the queue right now. Nothing there, nothing to do.
  if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) return;
  MSG m;
  // A bound on the messages handled, so that a handler posting anew cannot keep
  // the caller here for ever.
  for (int i = 0; i < 10000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop must see it too
      return;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

int RunMessageLoop() {
  MSG m;
  for (;;) {
    BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(m.wParam);
    if (got < 0) return -1;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void EndProgram(int exitCode) {
  if (EndHook()) EndHook()(exitCode);
  ExitProcess(static_cast<UINT>(exitCode));
}

void SetEndProgramHook(std::function<void(int)> hook) { EndHook() = std::move(hook); }

}  // namespace ts
