// Stands in for Tablesage.exe in the watcher's tests: appends its command
// line to "Tablesage.log" beside itself and, as the overlay would, opens a
// small window titled "Tablesage [h]" (h the top-level window of the handle
// it was given) far from the tables; without an argument the window is its
// attach window. It ends when its table window goes or it is closed.
#include <windows.h>

#include <string>

#include "platform/handles_win.h"
#include "platform/window_handle_win.h"

namespace {

HWND g_table = nullptr;

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      if (g_table && !IsWindow(g_table)) PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      // The program ends; its window goes with the owner in wWinMain.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

void AppendLog(const std::wstring& line) {
  wchar_t self[MAX_PATH * 2];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH * 2);
  std::wstring path(self, n);
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"Tablesage.log";
  ts::UniqueFileHandle f(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_ALWAYS, 0, nullptr));
  if (!f) return;
  const int size = WideCharToMultiByte(CP_ACP, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_ACP, 0, line.c_str(), -1, text.data(), size, nullptr, nullptr);
  text += "\r\n";
  DWORD written = 0;
  WriteFile(f.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR args, int) {
  std::wstring title = L"Tablesage";
  if (args && *args) {
    g_table = ts::ToHwnd(static_cast<ts::WindowHandle>(_wtoi64(args)));
    HWND top = GetAncestor(g_table, GA_ROOT);
    if (top) g_table = top;
    title += L" [" + std::to_wstring(reinterpret_cast<uintptr_t>(g_table)) + L"]";
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.lpszClassName = L"TsStandInOverlay";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&wc);
  const ts::UniqueWindow w(CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, title.c_str(),
                                           WS_POPUP | WS_CAPTION | WS_VISIBLE, 1100, 900, 160, 60, nullptr, nullptr,
                                           instance, nullptr));
  // The start is logged only once the window exists: a test that saw the start
  // in the log and ends then closes the stand-in by its window, and one not
  // yet made would outlive the test (holding its output open).
  AppendLog(GetCommandLineW());
  if (!w) return 1;
  SetTimer(w.Get(), 1, 200, nullptr);
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return 0;
}
