// The real message box and input box. The input box is a small window of our
// own, laid out like the old runtime's: prompt at the top left, OK and Cancel
// on the right, the answer field across the bottom.
#include <windows.h>

#include "platform/dialogs.h"
#include "platform/handles_win.h"
#include "platform/modal_win.h"
#include "platform/window_win.h"
#include "platform/text1252_win.h"

namespace ts::detail {
namespace {

constexpr int kEditId = 100;

// OK, Cancel and closing the window all set done, which ends the modal loop. The answer is read at
// OK, while the edit control still exists.
struct InputBox final : WindowHandler {
  HWND edit = nullptr;
  bool done = false;
  bool ok = false;
  std::string text;

  LRESULT OnWindowMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(w, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
      }
      case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
          ok = LOWORD(wp) == IDOK;
          if (ok) text = WindowText1252(edit);
          done = true;
          return 0;
        }
        break;
      case WM_CLOSE:
        // Closing leaves ok false, so it answers as Cancel.
        done = true;
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
  }
};

}  // namespace

int ShowSystemMessageBox(const DialogRequest& request, void* owner) {
  // The style values are passed straight through as MessageBoxW flags, whose button numbers and
  // results match the MsgBoxStyle and MsgBoxResult values. Without an owner the box is task-modal.
  UINT flags = static_cast<UINT>(request.style) | MB_SETFOREGROUND;
  if (!owner) flags |= MB_TASKMODAL;
  return MessageBoxW(static_cast<HWND>(owner), Widen1252(request.prompt).c_str(),
                     Widen1252(request.title).c_str(), flags);
}

DialogReply ShowSystemInputBox(const DialogRequest& request, void* owner) {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  // A 360x150 client area is grown to the full window size. The window is centred horizontally and
  // placed a third of the way down the screen.
  const int cw = 360, ch = 150;
  RECT r{0, 0, cw, ch};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME);
  const int ww = r.right - r.left, wh = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - ww) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - wh) / 3;
  InputBox box;
  UniqueWindow window(CreateHandledWindow({.exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST,
                                           .style = style,
                                           .title = Widen1252(request.title),
                                           .left = x,
                                           .top = y,
                                           .width = ww,
                                           .height = wh,
                                           .parent = static_cast<HWND>(owner)},
                                          &box));
  // If the window can't be created, the answer is Cancel.
  if (!window) return {kCancel, {}};
  const HWND w = window.Get();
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
  box.edit = child(L"EDIT", Widen1252(request.defaultText), ES_AUTOHSCROLL | WS_TABSTOP, 10, 112,
                   340, 22, kEditId, WS_EX_CLIENTEDGE);

  bool answered;
  {
    ModalDisabler others(w);
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);
    SetFocus(box.edit);
    // Selecting the whole default text lets typing replace it.
    SendMessageW(box.edit, EM_SETSEL, 0, -1);
    answered = RunModalLoop([&] { return box.done; }, w);
  }
  // The handler lives on this stack frame, so it is unhooked before the window's destruction
  // messages arrive.
  ForgetHandler(w);
  window.Reset();
  // If the loop ends without an answer, the result is Cancel as well.
  if (!answered || !box.ok) return {kCancel, {}};
  return {kOk, box.text};
}

}  // namespace ts::detail
