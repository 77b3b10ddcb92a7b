/*
 * Gives every window of ours one registered class whose procedure forwards each message to the
 * WindowHandler stored in the window's user data. CreateWindowExW receives that handler as its
 * creation parameter, and the procedure stores it on WM_NCCREATE. HandlerOf reads it back only for
 * windows of this class. ForgetHandler clears it, so later messages fall through to
 * DefWindowProcW.
 */
#include "platform/window_win.h"

namespace ts {
namespace {

constexpr wchar_t kClass[] = L"TsWindow";

// Messages that arrive before WM_NCCREATE, or after ForgetHandler, find no handler and get the
// default processing.
LRESULT CALLBACK HandledWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    // Stored before the lookup below, so the handler also sees WM_NCCREATE itself.
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* handler = reinterpret_cast<WindowHandler*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  if (!handler) return DefWindowProcW(w, msg, wp, lp);
  return handler->OnWindowMessage(w, msg, wp, lp);
}

}  // namespace

const wchar_t* HandledWindowClass() {
  // The static initialiser registers the class once; a failed registration is ignored and the name
  // is still returned.
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HandledWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's icon (resource 1) for the forms' captions and task-bar
    // buttons; windows without a caption never show it.
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    wc.lpszClassName = kClass;
    return RegisterClassW(&wc) != 0;
  }();
  (void)registered;
  return kClass;
}

HWND CreateHandledWindow(const WindowSpec& spec, WindowHandler* handler) {
  return CreateWindowExW(spec.exStyle, HandledWindowClass(), spec.title.c_str(), spec.style, spec.left,
                         spec.top, spec.width, spec.height, spec.parent, nullptr,
                         GetModuleHandleW(nullptr), handler);
}

WindowHandler* HandlerOf(HWND w) {
  if (!w) return nullptr;
  wchar_t cls[16] = {};
  GetClassNameW(w, cls, 16);
  // Checked so that the user data of a foreign window is never taken for a handler.
  if (wcscmp(cls, kClass) != 0) return nullptr;
  return reinterpret_cast<WindowHandler*>(GetWindowLongPtrW(w, GWLP_USERDATA));
}

void ForgetHandler(HWND w) {
  if (w) SetWindowLongPtrW(w, GWLP_USERDATA, 0);
}

}  // namespace ts
