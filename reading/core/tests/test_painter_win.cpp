// A second process for the Windows tests: shows a window titled by its first
// argument at (100, 100), 200 x 150, painted with a fixed pattern, until it is
// closed (or after 60 s).
#include <windows.h>

#include "platform/handles_win.h"

namespace {

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      const ts::PaintDC paint(w);
      const HDC dc = paint.Get();
      auto fill = [&](int l, int t, int r, int b, COLORREF c) {
        RECT rc{l, t, r, b};
        const ts::UniqueBrush br(CreateSolidBrush(c));
        FillRect(dc, &rc, br.Get());
      };
      fill(0, 0, 200, 150, RGB(32, 64, 32));
      fill(10, 10, 20, 20, RGB(255, 0, 0));
      fill(40, 40, 43, 49, RGB(255, 255, 255));   // a white bar of 3 x 9
      fill(45, 40, 48, 49, RGB(255, 255, 255));   // a second one, two columns apart
      fill(199, 149, 200, 150, RGB(0, 0, 255));   // the bottom-right pixel
      return 0;
    }
    case WM_TIMER:
    case WM_CLOSE:
      // The program ends; its window goes with the owner in wWinMain.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR cmd, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = inst;
  wc.lpszClassName = L"TsTestPainter";
  RegisterClassW(&wc);
  const ts::UniqueWindow w(CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, cmd, WS_POPUP | WS_VISIBLE, 100, 100,
                                           200, 150, nullptr, nullptr, inst, nullptr));
  if (!w) return 1;
  SetTimer(w.Get(), 1, 60000, nullptr);
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return 0;
}
