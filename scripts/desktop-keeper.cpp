// Keeps one Wine desktop of a test run in use from the run's start to its end
// (scripts/lib.sh, ts_wine_keep_desktop).
//
// Wine starts a desktop's process (explorer.exe /desktop, the owner of the
// desktop window) the first time a program of the prefix asks for the desktop
// window, and ends it about a second after the last program using the desktop
// has ended. A desktop process keeps the Unix standard error of the program
// that started it, so one started by a test holds that test's output. This
// program asks for the desktop window, which starts the desktop process with
// this program's output, and then stays a user of the desktop, with a window
// of its own, until the run ends every process of the prefix. It shows
// nothing: its window is message-only, so no test that lists, activates or
// photographs windows ever meets it.
//
// It prints "ready" once the desktop window exists, and exits with status 1
// when it cannot get one.
#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK KeeperProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int main() {
  if (GetDesktopWindow() == nullptr) {
    std::fprintf(stderr, "desktop-keeper: no desktop window (error %lu)\n", GetLastError());
    return 1;
  }
  WNDCLASSW kind{};
  kind.lpfnWndProc = KeeperProc;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.lpszClassName = L"TsDesktopKeeper";
  if (RegisterClassW(&kind) == 0 ||
      CreateWindowExW(0, kind.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, kind.hInstance,
                      nullptr) == nullptr) {
    std::fprintf(stderr, "desktop-keeper: no window (error %lu)\n", GetLastError());
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  // Nothing posts to this thread: it waits here until the run ends the prefix.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
