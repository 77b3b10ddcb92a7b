// The real message box and input box. The input box is a small window of our
// own, laid out like the old runtime's: prompt at the top left, OK and Cancel
// on the right, the answer field across the bottom.
#include <windows.h>

#include <vector>

#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/text1252_win.h"

namespace ts::detail {
namespace {

constexpr int kEditId = 100;
constexpr wchar_t kInputClass[] = L"TsInputBox";

struct InputState {
  HWND edit = nullptr;
  bool done = false;
  bool ok = false;
  std::string text;
};

LRESULT CALLBACK InputProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  auto* st = reinterpret_cast<InputState*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  switch (msg) {
    case WM_COMMAND:
      if (!st) break;
      if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
        st->ok = LOWORD(wp) == IDOK;
        if (st->ok) st->text = WindowText1252(st->edit);
        st->done = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      if (st) st->done = true;
      return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

void RegisterInputClass() {
  static bool done = false;
  if (done) return;
  WNDCLASSW wc{};
  wc.lpfnWndProc = InputProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kInputClass;
  RegisterClassW(&wc);
  done = true;
}

}  // namespace

int ShowSystemMessageBox(const DialogRequest& request, void* owner) {
  UINT flags = static_cast<UINT>(request.style) | MB_SETFOREGROUND;
  if (!owner) flags |= MB_TASKMODAL;
  return MessageBoxW(static_cast<HWND>(owner), Widen1252(request.prompt).c_str(),
                     Widen1252(request.title).c_str(), flags);
}

DialogReply ShowSystemInputBox(const DialogRequest& request, void* owner) {
  RegisterInputClass();
  HINSTANCE inst = GetModuleHandleW(nullptr);
  const int cw = 360, ch = 150;
  RECT r{0, 0, cw, ch};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME);
  const int ww = r.right - r.left, wh = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - ww) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - wh) / 3;
  UniqueWindow window(CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, kInputClass,
                           Widen1252(request.title).c_str(), style, x, y, ww, wh,
                           static_cast<HWND>(owner), nullptr, inst, nullptr));
  if (!window) return {kCancel, {}};
  const HWND w = window.Get();
  InputState st;
  SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&st));
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  auto child = [&](const wchar_t* cls, const std::wstring& text, DWORD s, int cx, int cy, int cwid,
                   int chei, int id, DWORD ex = 0) {
    HWND c = CreateWindowExW(ex, cls, text.c_str(), WS_CHILD | WS_VISIBLE | s, cx, cy, cwid, chei, w,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return c;
  };
  child(L"STATIC", Widen1252(request.prompt), SS_LEFT | SS_NOPREFIX, 10, 10, 250, 90, -1);
  child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 272, 10, 78, 24, IDOK);
  child(L"BUTTON", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 272, 40, 78, 24, IDCANCEL);
  st.edit = child(L"EDIT", Widen1252(request.defaultText), ES_AUTOHSCROLL | WS_TABSTOP, 10, 112,
                  340, 22, kEditId, WS_EX_CLIENTEDGE);

  // The thread's enabled top-level windows, disabled while the box is up.
  std::vector<HWND> disabled;
  ForEachThreadWindow([&](HWND t) {
    if (IsWindowVisible(t) && IsWindowEnabled(t)) disabled.push_back(t);
  });
  for (HWND d : disabled) {
    if (d != w) EnableWindow(d, FALSE);
  }
  ShowWindow(w, SW_SHOW);
  SetForegroundWindow(w);
  SetFocus(st.edit);
  SendMessageW(st.edit, EM_SETSEL, 0, -1);

  bool quit = false;
  WPARAM quitCode = 0;
  MSG m;
  while (!st.done) {
    BOOL got = GetMessageW(&m, nullptr, 0, 0);
    if (got <= 0) {
      quit = got == 0;
      quitCode = m.wParam;
      break;
    }
    if (!IsDialogMessageW(w, &m)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
  }
  for (HWND d : disabled) {
    if (d != w && IsWindow(d)) EnableWindow(d, TRUE);
  }
  window.Reset();
  if (quit) PostQuitMessage(static_cast<int>(quitCode));  // leave it for the outer loop
  if (!st.ok) return {kCancel, {}};
  return {kOk, st.text};
}

}  // namespace ts::detail
